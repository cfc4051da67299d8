// Input that reaches a window while a tick that unloads its form is overdue.
// The front end lets the clock catch up before the input runs, so that tick
// comes first: the form is gone, and the input is dropped. When the tick loads
// the form anew, the input was meant for the old instance and is dropped too.

#include "qt/Canvas.h"
#include "qt/FormWindow.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lindora::qt {
namespace {

// Form1 is the window the input is aimed at; its Timer1 unloads it, the way a
// mini-game's referee leaves the game. Form2 holds an item to drag; its Timer1,
// off at first, unloads Form2 instead, and its Timer2, due at the same moment
// as Form1's, may show Form1 again, loading it anew.
const char* const aimedAt = R"({
  "form": "Form1", "caption": "Aimed at", "client": [1500, 1500, 6000, 4500],
  "elements": [
    {"name": "Image1", "kind": "Image", "rect": [0, 0, 3000, 3000]},
    {"name": "Command1", "kind": "CommandButton", "rect": [3000, 3000, 1500, 600], "caption": "OK"}
  ],
  "timers": [{"name": "Timer1", "interval": 100, "enabled": true}]
})";

const char* const holdsAnItem = R"({
  "form": "Form2", "caption": "Items", "client": [1500, 7500, 6000, 1500],
  "elements": [
    {"name": "Image1", "kind": "Image", "rect": [0, 0, 300, 150], "picture": "small",
     "dragMode": "automatic", "tag": "kamen"}
  ],
  "timers": [
    {"name": "Timer1", "interval": 100, "enabled": false},
    {"name": "Timer2", "interval": 100, "enabled": false}
  ]
})";

constexpr FormId form1{"Form1"};
constexpr FormId form2{"Form2"};
constexpr std::int64_t nsPerMs = 1'000'000;

// Every handler the input could reach; each writes its name into `ran`.
class TwoWindows {
public:
    explicit TwoWindows(bool tickLoadsTheFormAnew)
    {
        for (const char* name : {"Form1_Image1_Click", "Form1_Command1_Click",
                                 "Form1_Image1_DragDrop", "Form1_Form_KeyPress",
                                 "Form1_Form_KeyUp"}) {
            runtime->bind(name, [this, name](Runtime&, const EventArgs&) { ran.push_back(name); });
        }
        runtime->bind("Form1_Timer1_Timer", [this](Runtime& game, const EventArgs&) {
            ran.push_back("Form1_Timer1_Timer");
            game.unload(form1);
        });
        runtime->bind("Form2_Timer2_Timer", [this](Runtime& game, const EventArgs&) {
            ran.push_back("Form2_Timer2_Timer");
            game.show(form1);
        });
        runtime->bind("Form2_Timer1_Timer", [this](Runtime& game, const EventArgs&) {
            ran.push_back("Form2_Timer1_Timer");
            game.unload(form2);
        });
        frontEnd.deliver([tickLoadsTheFormAnew](Runtime& game) {
            game.show(form2);
            game[ElementId{"Form2", "Timer2"}].setEnabled(tickLoadsTheFormAnew);
            game.show(form1);
        });
        frontEnd.startClock();
    }

    FormWindow& window(FormId form) { return *frontEnd.window(std::string(form.name)); }

    // Keys go to the widget with the focus, or to the window when none has it.
    QWidget& keyboard()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? *focus : window(form1);
    }

    // Real time passes with no event handled: the next tick is overdue.
    void letTimePass(std::int64_t ms) { realNs += ms * nsPerMs; }

    void dropItemOnForm1()
    {
        const Element& item = (*runtime)[ElementId{"Form2", "Image1"}];
        std::unique_ptr<QMimeData> data(Canvas::dragData(ElementRef::of(item)));
        const QPoint at(50, 50);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&window(form1), &enter);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&window(form1), &drop);
    }

    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(
        std::vector<FormLayout>{parseFormLayout(aimedAt), parseFormLayout(holdsAnItem)},
        PictureCatalog::parse("small jpg 20 10\n"));
    std::int64_t realNs = 0;
    FrontEnd frontEnd{*runtime, [this] { return realNs; }};
    std::vector<std::string> ran;
};

struct Input {
    const char* name;
    std::function<void(TwoWindows&)> send; // sent after the overdue tick's time
};

const std::vector<Input> inputs{
    {"a click on an image",
     [](TwoWindows& w) { QTest::mouseClick(&w.window(form1), Qt::LeftButton, {}, QPoint(50, 50)); }},
    {"a click on a button",
     [](TwoWindows& w) {
         QTest::mouseClick(w.window(form1).findChild<QPushButton*>("Command1"), Qt::LeftButton);
     }},
    {"a drop", [](TwoWindows& w) { w.dropItemOnForm1(); }},
    {"a key press", [](TwoWindows& w) { QTest::keyPress(&w.keyboard(), Qt::Key_A); }},
    {"a key release", [](TwoWindows& w) { QTest::keyRelease(&w.keyboard(), Qt::Key_A); }},
    {"a key release that waited for the window system's repeat",
     [](TwoWindows& w) {
         constexpr quint32 scanCode = 38;
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, scanCode, 0, 0, "a");
         release.setTimestamp(1000);
         QApplication::sendEvent(&w.keyboard(), &release);
         w.letTimePass(150);
         // A press of another key settles the waiting release at once.
         QTest::keyPress(&w.keyboard(), Qt::Key_B);
     }},
    {"the close box", [](TwoWindows& w) { w.window(form1).close(); }},
};

TEST(InputMeetsUnload, InputForAFormTheOverdueTickUnloadedIsDropped)
{
    for (const bool loadedAnew : {false, true}) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(input.name) + (loadedAnew ? ", form loaded anew" : ""));
            TwoWindows windows(loadedAnew);
            windows.letTimePass(150);
            input.send(windows);
            std::vector<std::string> ticks{"Form1_Timer1_Timer"};
            if (loadedAnew)
                ticks.push_back("Form2_Timer2_Timer");
            EXPECT_EQ(windows.ran, ticks);
            EXPECT_FALSE(windows.runtime->ended()) << "a close box that ends the game was run";
            const Form* form = windows.runtime->loadedForm("Form1");
            EXPECT_EQ(form != nullptr, loadedAnew);
            if (form)
                EXPECT_EQ(windows.frontEnd.window("Form1")->instance(), form->instance());
        }
    }
}

TEST(InputMeetsUnload, ADropWhoseItemTheOverdueTickUnloadedIsDropped)
{
    TwoWindows windows(false);
    windows.frontEnd.deliver([](Runtime& game) {
        game[ElementId{"Form1", "Timer1"}].setEnabled(false);
        game[ElementId{"Form2", "Timer1"}].setEnabled(true);
    });
    windows.letTimePass(150);
    windows.dropItemOnForm1();
    EXPECT_EQ(windows.ran, std::vector<std::string>{"Form2_Timer1_Timer"});
}

// With no tick due, the same input reaches its handlers: the checks above see
// input dropped because of the unload, not because it never arrived.
TEST(InputMeetsUnload, WithNoTickDueTheSameInputArrives)
{
    TwoWindows windows(false);
    std::vector<std::string> expected;
    for (const Input& input : inputs) {
        if (std::string_view(input.name) == "the close box")
            continue;
        windows.frontEnd.deliver([](Runtime& game) {
            game[ElementId{"Form1", "Timer1"}].setEnabled(false);
            game.show(form1);
        });
        windows.ran.clear();
        input.send(windows);
        EXPECT_FALSE(windows.ran.empty()) << input.name << " reached no handler";
    }
    windows.window(form1).close();
    EXPECT_TRUE(windows.runtime->ended()) << "Form1's close box ends the game";
}

} // namespace
} // namespace lindora::qt
