// Every caption of every window shows whole in the faces the game bundles: the
// wrapped caption of each label and button fits its rectangle, descenders and
// overhanging letters included.

#include "qt/Canvas.h"
#include "qt/Captions.h"
#include "qt/Fonts.h"
#include "qt/FormWindow.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <functional>

namespace lindora::qt {
namespace {

// A caption as its window lays it out.
struct PlacedCaption {
    std::string name; // FormN.Element
    QString text;
    QFont font;
    QRect room; // the label, or the inside of the button's frame
    std::function<void(QPainter&, const QRect&)> drawIn; // draws the text in a room that size
    QRect laidOut; // what the laid-out text takes; the text is cut where it leaves the room
};

// The pixels the caption inks at least half, drawn on a margin wide enough
// for any overhang, in the room's coordinates.
QRect inkOf(const PlacedCaption& caption)
{
    const int margin = caption.font.pixelSize() * 2;
    QImage image(caption.room.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(caption.font);
    painter.setPen(Qt::black);
    caption.drawIn(painter, QRect(QPoint(margin, margin), caption.room.size()));
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(caption.room.topLeft() - QPoint(margin, margin));
}

std::string describe(const QRect& rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at "
        + std::to_string(rect.x()) + "," + std::to_string(rect.y());
}

class CaptionFitTest : public ::testing::Test {
protected:
    // A label's caption, as its window paints it.
    static PlacedCaption labelCaption(const std::string& name, const ElementLayout& label)
    {
        const QString text = QString::fromStdString(label.caption);
        const QFont font = toQFont(label.font);
        const QRect room(QPoint(0, 0), Canvas::toPixels(label.rect).size());
        return {name, text, font, room,
                [text](QPainter& painter, const QRect& where) {
                    drawLabelCaption(painter, where, text);
                },
                labelCaptionBounds(font, room, text)};
    }

    // A button's caption, as its window wraps it and the style centres it
    // inside the button's frame.
    PlacedCaption buttonCaption(const std::string& name, const FormLayout& form,
                                const ElementLayout& element)
    {
        frontEnd.deliver([&](Runtime& game) { game.show(FormId{form.name}); });
        FormWindow* window = frontEnd.window(form.name);
        auto* button = window
            ? window->findChild<QPushButton*>(QString::fromStdString(element.name))
            : nullptr;
        if (!button)
            throw std::runtime_error("no button " + name);
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                : QStyleOptionButton::None;
        option.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        const QString text = button->text();
        return {name, text, button->font(), room,
                [text](QPainter& painter, const QRect& where) {
                    painter.drawText(where, flags, text);
                },
                QFontMetrics(button->font()).boundingRect(room, flags, text)};
    }

    // No handlers: showing a window runs nothing of the game.
    std::unique_ptr<Runtime> runtime = Runtime::withEmbeddedAssets();
    FrontEnd frontEnd{*runtime};
};

TEST_F(CaptionFitTest, EveryLabelAndButtonCaptionFitsItsRectangleInTheBundledFaces)
{
    std::vector<PlacedCaption> captions;
    for (const FormLayout& form : runtime->layouts()) {
        for (const ElementLayout& element : form.elements) {
            const std::string name = form.name + "." + element.name;
            if (element.kind == ElementKind::Label)
                captions.push_back(labelCaption(name, element));
            else if (element.kind == ElementKind::CommandButton)
                captions.push_back(buttonCaption(name, form, element));
        }
    }
    ASSERT_EQ(captions.size(), 15u + 7u) << "every label and button of the layouts";
    for (const PlacedCaption& caption : captions) {
        const QRect ink = inkOf(caption);
        SCOPED_TRACE(caption.name + " \"" + caption.text.toStdString() + "\" in "
                     + caption.font.family().toStdString() + " "
                     + std::to_string(caption.font.pixelSize()) + " px, room "
                     + describe(caption.room) + ": laid out " + describe(caption.laidOut)
                     + ", ink shown " + describe(ink));
        EXPECT_FALSE(ink.isEmpty()) << "nothing shows";
        EXPECT_TRUE(caption.room.contains(caption.laidOut)) << "the text is cut at the edge";
        EXPECT_TRUE(caption.room.contains(ink)) << "letters reach past the edge";
    }
}

} // namespace
} // namespace lindora::qt
