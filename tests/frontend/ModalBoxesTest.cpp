// The riddle's input box as a real Qt dialog: what each way of closing it gives
// back, and what the front end is told around it.

#include "qt/QtModalBoxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lindora::qt {
namespace {

const std::string prompt = "What can it be? - Co to může být?";

enum class Close { Ok, Cancel, Escape, CloseBox };

struct Answering {
    const char* name;
    QString typed;
    Close close;
    std::string given;

    friend std::ostream& operator<<(std::ostream& out, const Answering& a) { return out << a.name; }
};

QInputDialog* openInputBox()
{
    return qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
}

// Types text as a keyboard would, Czech letters included.
void typeInto(QWidget& field, const QString& text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&field, &release);
    }
}

// Answers the box that is about to open, once its event loop runs.
void whenOpen(const std::function<void(QInputDialog&)>& answer)
{
    QTimer::singleShot(0, [answer] {
        QInputDialog* dialog = openInputBox();
        ASSERT_NE(dialog, nullptr) << "no input box open";
        answer(*dialog);
    });
}

class ModalBoxesTest : public ::testing::Test {
protected:
    // A test before may have ended the game, which asks the application to
    // quit, and a box would then close as soon as it opens. A short turn of
    // the main loop takes that request away.
    void SetUp() override
    {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

class InputBoxTest : public ModalBoxesTest, public ::testing::WithParamInterface<Answering> {};

TEST_P(InputBoxTest, GivesTheTypedTextOnOkAndNothingOtherwise)
{
    const Answering& answering = GetParam();
    QtModalBoxes boxes({});
    QString title;
    QString label;
    whenOpen([&](QInputDialog& dialog) {
        title = dialog.windowTitle();
        label = dialog.labelText();
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->text().isEmpty()) << "the field starts empty";
        typeInto(*field, answering.typed);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        switch (answering.close) {
        case Close::Ok: buttons->button(QDialogButtonBox::Ok)->click(); break;
        case Close::Cancel: buttons->button(QDialogButtonBox::Cancel)->click(); break;
        case Close::Escape: QTest::keyClick(field, Qt::Key_Escape); break;
        case Close::CloseBox: dialog.close(); break;
        }
    });
    EXPECT_EQ(boxes.input("Lindora", prompt), answering.given);
    EXPECT_EQ(title, "Lindora");
    EXPECT_EQ(label.toStdString(), prompt);
}

INSTANTIATE_TEST_SUITE_P(
    ModalBoxes, InputBoxTest,
    ::testing::Values(Answering{"CzechWordOnOk", QString::fromUtf8("člověk"), Close::Ok, "člověk"},
                      Answering{"BlanksKeptOnOk", " Man ", Close::Ok, " Man "},
                      Answering{"EmptyOnOk", "", Close::Ok, ""},
                      Answering{"CzechWordOnCancel", QString::fromUtf8("člověk"), Close::Cancel, ""},
                      Answering{"WordOnEscape", "man", Close::Escape, ""},
                      Answering{"WordOnTheCloseBox", "man", Close::CloseBox, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalBoxesTest, TakesTenThousandCharactersWhole)
{
    const QString longAnswer = QString(9994, QChar(0x010D)) + QString::fromUtf8("člověk");
    QtModalBoxes boxes({});
    whenOpen([&](QInputDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(longAnswer);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(QString::fromStdString(boxes.input("Lindora", prompt)), longAnswer);
}

// The front end brings its windows up to date before a box opens.
TEST_F(ModalBoxesTest, TellTheFrontEndBeforeOpening)
{
    std::vector<std::string> told;
    QtModalBoxes boxes(
        [&] { told.push_back(QApplication::activeModalWidget() ? "open" : "before"); });
    whenOpen([&](QInputDialog& dialog) {
        told.push_back("shown");
        dialog.close();
    });
    boxes.input("Lindora", prompt);
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    boxes.message("Lindora", "Hello");
    EXPECT_EQ(told, (std::vector<std::string>{"before", "shown", "before"}));
}

} // namespace
} // namespace lindora::qt
