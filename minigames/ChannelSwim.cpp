// Form21, the swim across the Channel: every key released is a stroke to the
// right; three waves run from right to left, and a wave whose Left is exactly
// the swimmer's pushes her back. Back at the left shore she has lost, at the
// right shore she has won; either way the swim unloads itself.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

constexpr float stroke = 40;
constexpr float pushBack = 40;
constexpr float waveStep = 10;
constexpr float waveWrapAt = 640;   // a wave at or left of this Left starts again
constexpr float waveRestart = 11760;
constexpr float lostAt = 720;       // the swimmer's Left at or below this: lost
constexpr float wonAt = 11720;      // the swimmer's Left at or above this: won

// Each wave step moves the waves in this order.
constexpr ElementId waves[] = {Form21::Image2, Form21::Image3, Form21::Image4};

void stepWaves(Runtime& runtime)
{
    for (const ElementId wave : waves) {
        Element& image = runtime[wave];
        image.setLeft(image.left() - waveStep);
    }
}

void Form21_Form_KeyUp(Runtime& runtime)
{
    Element& swimmer = runtime[Form21::Image1];
    swimmer.setLeft(swimmer.left() + stroke);
}

// The wave step, then the wrap test from the leftmost wave at the start.
void Form21_Timer1_Timer(Runtime& runtime)
{
    stepWaves(runtime);
    for (const ElementId wave : {Form21::Image4, Form21::Image3, Form21::Image2}) {
        Element& image = runtime[wave];
        if (image.left() <= waveWrapAt)
            image.setLeft(waveRestart);
    }
}

// A wave exactly level with the swimmer pushes her back; each wave compares
// with where the waves before it have left her.
void Form21_Timer2_Timer(Runtime& runtime)
{
    for (const ElementId wave : waves) {
        const float waveLeft = runtime[wave].left();
        Element& swimmer = runtime[Form21::Image1];
        if (waveLeft == swimmer.left())
            swimmer.setLeft(swimmer.left() - pushBack);
    }
}

void Form21_Timer3_Timer(Runtime& runtime)
{
    stepWaves(runtime);
}

void Form21_Timer4_Timer(Runtime& runtime)
{
    if (runtime[Form21::Image1].left() <= lostAt) {
        linePair(runtime, "Uf to byla rána.", "Uf,that was blow.");
        runtime.unload(Form21::form);
        runtime.show(Form20::form);
        return;
    }
    if (runtime[Form21::Image1].left() >= wonAt) {
        runtime.unload(Form21::form);
        runtime.show(Form22::form);
        linePair(runtime, "Tak jsem u Eifelovy věže.", "So I´m about Eifel tower.");
    }
}

} // namespace

void bindChannelSwim(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form21_Form_KeyUp);
    BIND_HANDLER(runtime, Form21_Timer1_Timer);
    BIND_HANDLER(runtime, Form21_Timer2_Timer);
    BIND_HANDLER(runtime, Form21_Timer3_Timer);
    BIND_HANDLER(runtime, Form21_Timer4_Timer);
}

} // namespace lindora
