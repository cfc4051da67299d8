// Form19, the frog race: five rival frogs stride across the field on their own,
// every key released moves the player's frog one step, a click shoots a rival,
// and the judge watches the finish line.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

#include <array>
#include <charconv>
#include <string>

namespace lindora {

using namespace forms;

namespace {

// Each key release moves the player's frog by this; a rival moves 20 per tick of its timers, so 40
// over one hop and one sit (39 for the fifth rival).
constexpr float playerStep = 40;
// The judge in Timer12 tests Left with >=, so a frog landing exactly on this counts as over the
// line.
constexpr float finishLeft = 12480;
constexpr double damagePerShot = 4;

// One stride of a rival: its frame, its step, and the timer that takes over.
struct Stride {
    ElementId frog;
    ElementId frame;
    float step;
    // The timer running this stride, switched off once the frog has moved; partner is the other
    // half of the rival's cycle and is switched on.
    ElementId own;
    ElementId partner;
};

// Each rival alternates a hop and a sit stride whose timers hand over to each other; only the
// fifth rival's sit step differs, 19 instead of 20.
constexpr Stride rival1Hop{Form19::Image1, Form19::Image14, 20, Form19::Timer1, Form19::Timer2};
constexpr Stride rival1Sit{Form19::Image1, Form19::Image18, 20, Form19::Timer2, Form19::Timer1};
constexpr Stride rival2Hop{Form19::Image2, Form19::Image15, 20, Form19::Timer4, Form19::Timer5};
constexpr Stride rival2Sit{Form19::Image2, Form19::Image20, 20, Form19::Timer5, Form19::Timer4};
constexpr Stride rival3Hop{Form19::Image3, Form19::Image16, 20, Form19::Timer6, Form19::Timer7};
constexpr Stride rival3Sit{Form19::Image3, Form19::Image19, 20, Form19::Timer7, Form19::Timer6};
constexpr Stride rival4Hop{Form19::Image4, Form19::Image17, 20, Form19::Timer8, Form19::Timer9};
constexpr Stride rival4Sit{Form19::Image4, Form19::Image21, 20, Form19::Timer9, Form19::Timer8};
constexpr Stride rival5Hop{Form19::Image5, Form19::Image10, 20, Form19::Timer10, Form19::Timer11};
constexpr Stride rival5Sit{Form19::Image5, Form19::Image22, 19, Form19::Timer11, Form19::Timer10};

// The partner timer is enabled before its own is disabled, so after each tick the other half of
// the pair carries the rival on.
void stride(Runtime& runtime, const Stride& stride)
{
    Element& frog = runtime[stride.frog];
    frog.setPicture(runtime[stride.frame].picture());
    frog.setLeft(frog.left() + stride.step);
    runtime[stride.partner].setEnabled(true);
    runtime[stride.own].setEnabled(false);
}

// A rival the player can shoot: its hit points and the two timers that stop
// for good with the last of them.
struct Target {
    ElementId frog;
    ElementId hitPoints;
    ElementId hopTimer;
    ElementId sitTimer;
};

// Each target names the same frog and timers as that rival's strides, so emptying its hit points
// halts its hop-and-sit cycle for good.
constexpr Target rival1{Form19::Image1, Form19::Label1, Form19::Timer1, Form19::Timer2};
constexpr Target rival2{Form19::Image2, Form19::Label2, Form19::Timer4, Form19::Timer5};
constexpr Target rival3{Form19::Image3, Form19::Label3, Form19::Timer6, Form19::Timer7};
constexpr Target rival4{Form19::Image4, Form19::Label4, Form19::Timer8, Form19::Timer9};
constexpr Target rival5{Form19::Image5, Form19::Label5, Form19::Timer10, Form19::Timer11};

// Hit points are the label's caption, read and written as a number each time.
double hitPoints(const Element& label)
{
    const std::string& caption = label.caption();
    // A caption that doesn't parse leaves value at 0, so it reads as no hit points; from_chars
    // stops at the first character outside the number, so "7 hp" reads as 7.
    double value = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

void setHitPoints(Element& label, double value)
{
    // to_chars writes the shortest text that reads back as the same double, e.g. 8 becomes "8";
    // the buffer isn't null-terminated, so written.ptr marks the end.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    label.setCaption(std::string(text.data(), written.ptr));
}

void shoot(Runtime& runtime, const Target& target)
{
    // Every shot gives the player's frog Image12's picture, whether or not the rival falls.
    runtime[Form19::Image6].setPicture(runtime[Form19::Image12].picture());
    Element& label = runtime[target.hitPoints];
    // E.g. a caption of 12 reads 8, then 4, then 0 over three shots; the third stops the rival.
    setHitPoints(label, hitPoints(label) - damagePerShot);
    // Each test reads the caption back, and only exactly 0 stops the rival.
    if (hitPoints(label) == 0)
        runtime[target.frog].setPicture(runtime[Form19::Image23].picture());
    if (hitPoints(label) == 0)
        runtime[target.hopTimer].setEnabled(false);
    if (hitPoints(label) == 0)
        runtime[target.sitTimer].setEnabled(false);
    // The clamp runs after the three tests for 0, so a shot that takes the value below zero stops
    // nothing on that click.
    if (hitPoints(label) < 0)
        setHitPoints(label, 0);
}

// A key going down shows Image7's picture; the frog moves only on release, then with Image8's
// picture.
void Form19_Form_KeyPress(Runtime& runtime)
{
    runtime[Form19::Image6].setPicture(runtime[Form19::Image7].picture());
}

void Form19_Form_KeyUp(Runtime& runtime)
{
    Element& player = runtime[Form19::Image6];
    player.setPicture(runtime[Form19::Image8].picture());
    player.setLeft(player.left() + playerStep);
}

void Form19_Timer1_Timer(Runtime& runtime) { stride(runtime, rival1Hop); }
void Form19_Timer2_Timer(Runtime& runtime) { stride(runtime, rival1Sit); }
void Form19_Timer4_Timer(Runtime& runtime) { stride(runtime, rival2Hop); }
void Form19_Timer5_Timer(Runtime& runtime) { stride(runtime, rival2Sit); }
void Form19_Timer6_Timer(Runtime& runtime) { stride(runtime, rival3Hop); }
void Form19_Timer7_Timer(Runtime& runtime) { stride(runtime, rival3Sit); }
void Form19_Timer8_Timer(Runtime& runtime) { stride(runtime, rival4Hop); }
void Form19_Timer9_Timer(Runtime& runtime) { stride(runtime, rival4Sit); }
void Form19_Timer10_Timer(Runtime& runtime) { stride(runtime, rival5Hop); }
void Form19_Timer11_Timer(Runtime& runtime) { stride(runtime, rival5Sit); }

void Form19_Image1_Click(Runtime& runtime) { shoot(runtime, rival1); }
void Form19_Image2_Click(Runtime& runtime) { shoot(runtime, rival2); }
void Form19_Image3_Click(Runtime& runtime) { shoot(runtime, rival3); }
void Form19_Image4_Click(Runtime& runtime) { shoot(runtime, rival4); }
void Form19_Image5_Click(Runtime& runtime) { shoot(runtime, rival5); }

// Timer3 and Image13 alternate: this tick shows Image13 and stops Timer3, and a click on Image13
// hides it and restarts Timer3, so it reappears one interval after each click.
void Form19_Timer3_Timer(Runtime& runtime)
{
    runtime[Form19::Image13].setVisible(true);
    runtime[Form19::Timer3].setEnabled(false);
}

void Form19_Image13_Click(Runtime& runtime)
{
    runtime[Form19::Image13].setVisible(false);
    runtime[Form19::Image6].setPicture(runtime[Form19::Image11].picture());
    runtime[Form19::Timer3].setEnabled(true);
}

// The judge never stops at the first frog over the line: every frog past it
// switches the win or the loss on, again and again until one of them ticks.
void Form19_Timer12_Timer(Runtime& runtime)
{
    // The player and the rivals are tested in the same tick with no else, so both outcome timers
    // can be enabled at once.
    if (runtime[Form19::Image6].left() >= finishLeft)
        runtime[Form19::Timer13].setEnabled(true);
    for (const ElementId rival : {Form19::Image1, Form19::Image2, Form19::Image3, Form19::Image4,
                                  Form19::Image5}) {
        if (runtime[rival].left() >= finishLeft)
            runtime[Form19::Timer14].setEnabled(true);
    }
}

// The win leaves for Form20; Timer12 is not switched off here, unlike in the loss.
void Form19_Timer13_Timer(Runtime& runtime)
{
    linePair(runtime, "Mám další láhev", "I have next bottle.");
    runtime.hide(Form19::form);
    runtime.unload(Form19::form);
    runtime.show(Form20::form);
}

void Form19_Timer14_Timer(Runtime& runtime)
{
    // The judge is stopped first, so it can't enable Timer14 again while the message box is up.
    runtime[Form19::Timer12].setEnabled(false);
    runtime.messageBox("You have failure-Prohral jsi");
    runtime.unload(Form19::form);
    runtime.show(Form18::form);
}

} // namespace

void bindFrogRace(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form19_Form_KeyPress);
    BIND_HANDLER(runtime, Form19_Form_KeyUp);
    // Timer3 is not among the strides: it drives Image13's cycle and is bound further down.
    BIND_HANDLER(runtime, Form19_Timer1_Timer);
    BIND_HANDLER(runtime, Form19_Timer2_Timer);
    BIND_HANDLER(runtime, Form19_Timer4_Timer);
    BIND_HANDLER(runtime, Form19_Timer5_Timer);
    BIND_HANDLER(runtime, Form19_Timer6_Timer);
    BIND_HANDLER(runtime, Form19_Timer7_Timer);
    BIND_HANDLER(runtime, Form19_Timer8_Timer);
    BIND_HANDLER(runtime, Form19_Timer9_Timer);
    BIND_HANDLER(runtime, Form19_Timer10_Timer);
    BIND_HANDLER(runtime, Form19_Timer11_Timer);
    BIND_HANDLER(runtime, Form19_Image1_Click);
    BIND_HANDLER(runtime, Form19_Image2_Click);
    BIND_HANDLER(runtime, Form19_Image3_Click);
    BIND_HANDLER(runtime, Form19_Image4_Click);
    BIND_HANDLER(runtime, Form19_Image5_Click);
    BIND_HANDLER(runtime, Form19_Timer3_Timer);
    BIND_HANDLER(runtime, Form19_Image13_Click);
    BIND_HANDLER(runtime, Form19_Timer12_Timer);
    BIND_HANDLER(runtime, Form19_Timer13_Timer);
    BIND_HANDLER(runtime, Form19_Timer14_Timer);
}

} // namespace lindora
