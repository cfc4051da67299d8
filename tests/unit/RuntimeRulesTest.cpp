// The forms runtime's rules, on two small windows of its own.

#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lindora {
namespace {

// Each rect reads Left, Top, Width, Height: the hit test puts Label1's last twip at 2800 + 1500 -
// 1 = 4299. Image1 and Image2 overlap from 1400 to 1500 to test stacking. Timer2 is listed before
// Timer1 to show that ticks due together go by timer number, not layout order. Timer3's 1 ms lies
// below the runtime's resolution. Image4 can drag but is hidden.
const char* const testWindow = R"({
  "form": "Form1", "caption": "Test", "client": [0, 0, 6000, 6000],
  "elements": [
    {"name": "Command1", "kind": "CommandButton", "rect": [3000, 3000, 900, 300], "caption": "OK"},
    {"name": "Image1", "kind": "Image", "rect": [0, 0, 1500, 1500]},
    {"name": "Image2", "kind": "Image", "rect": [1400, 1400, 1500, 1500], "picture": "small",
     "dragMode": "automatic", "tag": "kamen"},
    {"name": "Label1", "kind": "Label", "rect": [2800, 2800, 1500, 1500], "caption": "under"},
    {"name": "Image3", "kind": "Image", "rect": [4000, 0, 600, 600], "picture": "small", "stretch": true},
    {"name": "Image4", "kind": "Image", "rect": [0, 4000, 900, 900], "visible": false, "dragMode": "automatic"},
    {"name": "Line1", "kind": "Line", "from": [0, 5000], "to": [6000, 5000]}
  ],
  "timers": [
    {"name": "Timer2", "interval": 100, "enabled": true},
    {"name": "Timer1", "interval": 100, "enabled": true},
    {"name": "Timer3", "interval": 1, "enabled": false},
    {"name": "Timer4", "interval": 500, "enabled": false}
  ]
})";

// A second window with one running timer, for ties across forms. Its one image covers the whole
// client area and has no drop handler, so it gives both a click target and a drop that raises
// nothing.
const char* const otherWindow = R"({
  "form": "Form2", "caption": "Other", "client": [0, 0, 3000, 3000],
  "elements": [{"name": "Image1", "kind": "Image", "rect": [0, 0, 3000, 3000]}],
  "timers": [{"name": "Timer1", "interval": 100, "enabled": true}]
})";

// Tests call the runtime with these ids. A first reference through form() loads the window and
// runs its Load handler.
constexpr FormId form1{"Form1"};
constexpr FormId form2{"Form2"};

// Keeps every box as "title: prompt" so tests can check what the runtime shows. It needs no real
// dialog.
class RecordingBoxes : public ModalBoxes {
public:
    // Runs inside message(), while the runtime still counts the box as open. A test uses it to try
    // input and time there. An empty function is skipped.
    std::function<void()> whileOpen;
    std::vector<std::string> shown;
    void message(const std::string& title, const std::string& prompt) override
    {
        shown.push_back(title + ": " + prompt);
        if (whileOpen)
            whileOpen();
    }
    // Never calls whileOpen. It always answers "typed", so an input box can be checked after a
    // message box closes.
    std::string input(const std::string& title, const std::string& prompt) override
    {
        shown.push_back(title + ": " + prompt);
        return "typed";
    }
};

class RuntimeRules : public ::testing::Test {
protected:
    // Each catalog line gives a picture's name, type and pixel size. The image-size test shows a
    // pixel counts as 15 twips, so "small" is 300 by 150.
    RuntimeRules()
        : runtime({parseFormLayout(testWindow), parseFormLayout(otherWindow)},
                  PictureCatalog::parse("small jpg 20 10\nlarge jpg 60 50\n"))
    {
        // Set before any window loads, so every box the runtime opens reaches the recorder.
        runtime.setModalBoxes(&boxes);
        // Gives each handler the tests watch a recorder. Form2_Image1_Click stays free for the
        // modal test to bind. Form1_Image1_Click is bound here, so a second bind of it must throw
        // in the handler-name test.
        for (const char* name : {"Form1_Form_Load", "Form1_Image1_Click", "Form1_Image2_Click",
                                 "Form1_Label1_Click", "Form1_Command1_Click",
                                 "Form1_Timer1_Timer", "Form1_Timer2_Timer", "Form1_Timer3_Timer",
                                 "Form1_Timer4_Timer", "Form2_Timer1_Timer", "Form2_Form_Load",
                                 "Form1_Image1_DragDrop", "Form1_Form_KeyPress"}) {
            // Records "name@time" with the runtime's clock at the moment of the event. Load at
            // time 0 thus reads "Form1_Form_Load@0".
            runtime.bind(name, [this, name](Runtime&, const EventArgs& args) {
                events.push_back(std::string(name) + "@" + std::to_string(runtime.now()));
                // Only events that carry a source, such as a drop, add the source element's tag.
                // The layout gives Image2 the tag "kamen".
                if (args.source)
                    sources.push_back(args.source->tag());
            });
        }
    }

    // Calling this loads Form1 on its first use, and that records a Load event. Tests that care
    // call takeEvents() after it.
    Element& element(const char* name) { return runtime.form(form1).element(name); }
    // Returns the events so far and empties the list, so each check sees only what happened since
    // the last one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    // Declared before runtime, so it is built before the runtime that holds its address and
    // destroyed after it.
    RecordingBoxes boxes;
    Runtime runtime;
    std::vector<std::string> events;
    std::vector<std::string> sources;
};

TEST_F(RuntimeRules, FirstReferenceLoadsHiddenStartsDesignTimersThenRunsLoad)
{
    EXPECT_EQ(runtime.loadedForm("Form1"), nullptr);
    Element& image = element("Image1");
    EXPECT_NE(runtime.loadedForm("Form1"), nullptr);
    EXPECT_FALSE(image.form().visible());
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Form_Load@0"});
    EXPECT_TRUE(element("Timer1").enabled());
    EXPECT_FALSE(element("Timer3").enabled());
    element("Image2");
    EXPECT_TRUE(takeEvents().empty()) << "a second reference loads nothing";
}

// Hiding keeps the Left of 777. Unloading drops it, so the next show rebuilds Image1 at its design
// Left of 0 and runs Load again.
TEST_F(RuntimeRules, HideKeepsStateAndUnloadStartsAgainFromDesign)
{
    runtime.show(form1);
    element("Image1").setLeft(777);
    runtime.hide(form1);
    EXPECT_FALSE(runtime.form(form1).visible());
    runtime.show(form1);
    EXPECT_EQ(element("Image1").left(), 777);

    runtime.unload(form1);
    EXPECT_EQ(runtime.loadedForm("Form1"), nullptr);
    takeEvents();
    runtime.show(form1);
    EXPECT_EQ(element("Image1").left(), 0);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Form_Load@0"});
}

// Uses its own runtime so the handler can unload its own window. The two steps after unload
// neither reload the form nor make Image4 visible. Only the later show loads it, once, and Image4
// is hidden as designed.
TEST_F(RuntimeRules, StepsAfterUnloadInTheSameHandlerHaveNoEffect)
{
    Runtime other({parseFormLayout(testWindow)}, PictureCatalog::parse("small jpg 20 10\n"));
    int loads = 0;
    other.bind("Form1_Form_Load", [&](Runtime&, const EventArgs&) { ++loads; });
    other.bind("Form1_Image1_Click", [](Runtime& rt, const EventArgs&) {
        rt.unload(form1);
        rt.form(form1).element("Image4").setVisible(true);
        rt.show(form1);
    });
    other.show(form1);
    other.click(other.form(form1).element("Image1"));
    EXPECT_EQ(other.loadedForm("Form1"), nullptr);
    EXPECT_EQ(loads, 1);
    other.show(form1);
    EXPECT_FALSE(other.form(form1).element("Image4").visible());
    EXPECT_EQ(loads, 2);
}

// Form1 loads at 0 with Timer1 and Timer2 on, so both are due at 100. Timer4 is turned on at 100
// with a 500 ms interval, so it fires at 600. If the second call at 400 restarted it, it would
// fire at 900 instead.
TEST_F(RuntimeRules, TimerRules)
{
    runtime.form(form1);
    takeEvents();
    runtime.advanceBy(99);
    EXPECT_TRUE(takeEvents().empty()) << "the first tick comes one interval after the start";
    runtime.advanceBy(1);
    // Due at the same moment: ascending timer number within the form.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"Form1_Timer1_Timer@100",
                                                      "Form1_Timer2_Timer@100"}));

    element("Timer1").setEnabled(false);
    element("Timer2").setEnabled(false);
    element("Timer4").setEnabled(true);
    runtime.advanceBy(300);
    element("Timer4").setEnabled(true); // already on: changes nothing
    runtime.advanceBy(200);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Timer4_Timer@600"});
    element("Timer4").setEnabled(false);

    element("Timer3").setEnabled(true); // 1 ms: no faster than the resolution
    runtime.hide(form1);                // and on in a hidden form
    runtime.advanceBy(2 * Runtime::TimerResolutionMs);
    const std::int64_t first = 600 + Runtime::TimerResolutionMs;
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{
                                "Form1_Timer3_Timer@" + std::to_string(first),
                                "Form1_Timer3_Timer@" + std::to_string(first + Runtime::TimerResolutionMs)}));
}

// Form2 is loaded first, yet Form1's two timers fire before it at the same moment.
TEST_F(RuntimeRules, TiesAcrossFormsGoByFormNumber)
{
    runtime.form(form2);
    runtime.form(form1);
    takeEvents();
    runtime.advanceBy(100);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"Form1_Timer1_Timer@100",
                                                      "Form1_Timer2_Timer@100",
                                                      "Form2_Timer1_Timer@100"}));
}

// Timer1 was due at 100. After the stall it fires just once, at 1050, and is re-armed from there.
// The next tick is therefore at 1150, not at 1100.
TEST_F(RuntimeRules, RealTimeNeverBurstsAfterAStall)
{
    runtime.form(form1);
    element("Timer2").setEnabled(false);
    takeEvents();
    runtime.catchUpTo(1050);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Timer1_Timer@1050"});
    runtime.catchUpTo(1149);
    EXPECT_TRUE(takeEvents().empty());
    runtime.catchUpTo(1150);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Timer1_Timer@1150"});
}

// Timer3's 1 ms is raised to the resolution, so it is due before Timer4's 40 + 500. After each
// tick it re-arms one resolution later.
TEST_F(RuntimeRules, NextTickDueIsTheEarliestRunningTimerOrNone)
{
    EXPECT_EQ(runtime.nextTickDue(), std::nullopt) << "nothing loaded, nothing due";
    runtime.form(form1);
    EXPECT_EQ(runtime.nextTickDue(), 100);
    element("Timer1").setEnabled(false);
    element("Timer2").setEnabled(false);
    EXPECT_EQ(runtime.nextTickDue(), std::nullopt) << "no timer runs";
    runtime.advanceBy(40);
    element("Timer3").setEnabled(true); // 1 ms, held to the resolution
    element("Timer4").setEnabled(true);
    EXPECT_EQ(runtime.nextTickDue(), 40 + Runtime::TimerResolutionMs);
    runtime.advanceBy(Runtime::TimerResolutionMs);
    EXPECT_EQ(runtime.nextTickDue(), 40 + 2 * Runtime::TimerResolutionMs) << "re-armed after a tick";
    runtime.unload(form1);
    EXPECT_EQ(runtime.nextTickDue(), std::nullopt) << "an unloaded form's timers end";
}

// The click on Form1 and the catch-up to 5000 both happen inside the open box. Neither runs a
// handler nor moves the clock. The runtime adds the title "Lindora" to the prompt.
TEST_F(RuntimeRules, WhileABoxIsOpenNothingElseRunsAndTimeStandsStill)
{
    runtime.bind("Form2_Image1_Click", [](Runtime& rt, const EventArgs&) {
        rt.messageBox("Hello");
    });
    runtime.show(form1);
    runtime.show(form2);
    takeEvents();
    boxes.whileOpen = [&] {
        runtime.click(element("Image1"));
        runtime.catchUpTo(5000);
    };
    runtime.click(runtime.form(form2).element("Image1"));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Lindora: Hello"});
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(runtime.now(), 0);
    EXPECT_FALSE(runtime.modalOpen());
    EXPECT_EQ(runtime.inputBox("Answer?"), "typed");
}

TEST_F(RuntimeRules, HitTestingFollowsStackingOrder)
{
    runtime.show(form1);
    struct Case {
        float x, y;
        const char* expected;
    };
    // The right and bottom edges are exclusive: Label1 spans 2800 to 4299. Hidden elements and
    // lines are never hit.
    const Case cases[] = {
        {1450, 1450, "Image1"},   // Image1 is stored above Image2 where they overlap
        {1600, 1450, "Image2"},   // Image2 alone
        {3100, 3100, "Command1"}, // a windowed element lies above the windowless ones
        {2900, 2900, "Label1"},
        {4100, 100, "Image3"},
        {100, 4100, nullptr},     // hidden
        {100, 5000, nullptr},     // a line takes nothing
        {4299, 4299, "Label1"},
        {4300, 4300, nullptr},    // right of the label's last twip
    };
    for (const Case& c : cases) {
        Element* hit = runtime.form(form1).elementAt(c.x, c.y);
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected ? c.expected : "none")
            << "at " << c.x << ", " << c.y;
    }
}

// An unstretched image takes its picture's pixel size times 15, and a new picture resizes it in
// place. A stretched image keeps its design size of 600.
TEST_F(RuntimeRules, ImageTakesItsPicturesSizeUnlessStretched)
{
    Element& plain = element("Image2");
    EXPECT_EQ(plain.width(), 20 * 15);
    EXPECT_EQ(plain.height(), 10 * 15);
    plain.setPicture("large");
    EXPECT_EQ(plain.width(), 60 * 15);
    EXPECT_EQ(plain.height(), 50 * 15);
    EXPECT_EQ(plain.left(), 1400);
    EXPECT_EQ(plain.top(), 1400);

    Element& stretched = element("Image3");
    stretched.setPicture("large");
    EXPECT_EQ(stretched.width(), 600);
    EXPECT_EQ(stretched.height(), 600);
}

// Only Image2 is visible with automatic drag. The drop goes to the element under the point, with
// the dragged element as its source. It reaches nothing on bare window space or on an element with
// no DragDrop handler.
TEST_F(RuntimeRules, OnlyAVisibleAutomaticImageDragsAndTheDropReachesTheElementBelow)
{
    runtime.show(form1);
    runtime.show(form2);
    EXPECT_TRUE(runtime.canDrag(element("Image2")));
    EXPECT_FALSE(runtime.canDrag(element("Image1"))) << "manual drag";
    EXPECT_FALSE(runtime.canDrag(element("Image4"))) << "hidden";
    EXPECT_FALSE(runtime.canDrag(element("Label1")));
    takeEvents();

    Element& dragged = element("Image2");
    runtime.drop(dragged, runtime.form(form1), 100, 100);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Image1_DragDrop@0"});
    EXPECT_EQ(sources, std::vector<std::string>{"kamen"});
    EXPECT_EQ(dragged.left(), 1400) << "the dragged element never moves";

    runtime.drop(dragged, runtime.form(form1), 5500, 5500); // on the bare window
    runtime.drop(dragged, runtime.form(form2), 100, 100);   // an element with no drop handler
    EXPECT_TRUE(takeEvents().empty());
}

// While the window is out of use, clicks, key presses and drops are all dropped. Putting it back
// in use restores input at once.
TEST_F(RuntimeRules, AFormOutOfUseIgnoresInput)
{
    runtime.show(form1);
    runtime.form(form1).setInUse(false);
    takeEvents();
    runtime.click(element("Image1"));
    runtime.keyPress(runtime.form(form1), 'a');
    runtime.drop(element("Image2"), runtime.form(form1), 100, 100);
    EXPECT_TRUE(takeEvents().empty());
    runtime.form(form1).setInUse(true);
    runtime.keyPress(runtime.form(form1), 'a');
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Form1_Form_KeyPress@0"});
}

// Each name fails for its own reason: an unknown form or element, an event its kind lacks, a form
// event not supported, a name with no underscores, or one bound already.
TEST_F(RuntimeRules, HandlerNamesMustFitTheLayouts)
{
    for (const char* name : {"Form9_Image1_Click", "Form1_Image9_Click", "Form1_Label1_DragDrop",
                             "Form1_Timer1_Click", "Form1_Form_Paint", "Form1Image1Click",
                             "Form1_Image1_Click"}) {
        EXPECT_THROW(runtime.bind(name, [](Runtime&, const EventArgs&) {}), std::exception)
            << name;
    }
}

// end() stops the handler at that point, so Image4 stays hidden.
TEST_F(RuntimeRules, EndStopsTheHandlerAndAllInput)
{
    Runtime other({parseFormLayout(testWindow)}, PictureCatalog::parse("small jpg 20 10\n"));
    other.bind("Form1_Image1_Click", [](Runtime& rt, const EventArgs&) {
        rt.end();
        rt.form(form1).element("Image4").setVisible(true);
    });
    other.show(form1);
    other.click(other.form(form1).element("Image1"));
    EXPECT_TRUE(other.ended());
    EXPECT_FALSE(other.form(form1).element("Image4").visible());
}

// Only Form2 is marked, so its close box unloads it and the program keeps running. Form1's close
// box ends the program.
TEST_F(RuntimeRules, CloseBoxUnloadsOrEnds)
{
    runtime.closeBoxUnloads(form2);
    runtime.show(form1);
    runtime.show(form2);
    runtime.closeBox(runtime.form(form2));
    EXPECT_EQ(runtime.loadedForm("Form2"), nullptr);
    EXPECT_FALSE(runtime.ended());
    runtime.closeBox(runtime.form(form1));
    EXPECT_TRUE(runtime.ended());
}

} // namespace
} // namespace lindora
