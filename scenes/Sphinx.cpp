// Form14, the sphinx and its riddle: the princess's question, the sphinx's
// condition, then the riddle every two seconds until it is answered right.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace lindora {

using namespace forms;

namespace {

// What the player last typed into the riddle's box. The only thing in the game
// kept outside the windows; it lives as long as the sphinx scene.
std::string RiddleAnswer;

// Compared exactly: no trimming, no folding of case or diacritics.
constexpr std::array<std::string_view, 6> acceptedAnswers{
    "Člověk", "Clovek", "člověk", "clovek", "man", "Man"};

void Form14_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "Nevíš kde najdu pyramidy?", "Don´t you know where I find the pyramids?");
    passOn(runtime, Form14::Timer2, Form14::Timer3);
}

void Form14_Timer3_Timer(Runtime& runtime)
{
    linePair(runtime, "Řeknu ti to, ale musíš správně odpovědět na mojí otázku.",
             "I tell it you, but you must answer on my question in right.");
    runtime[Form14::Timer1].setEnabled(true);
    runtime[Form14::Timer3].setEnabled(false);
}

// A wrong answer does nothing: the timer stays on and asks again.
void Form14_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Ráno to chodí po čtyřech, v poledne po dvou a večer po třech. Co je to???",
             "In the morning it walks for four, at noon for two, at the ewening for three. "
             "What is it?");
    RiddleAnswer = runtime.inputBox("What can it be? - Co to může být?");
    const bool right = std::ranges::find(acceptedAnswers, RiddleAnswer) != acceptedAnswers.end();
    if (!right)
        return;
    runtime.hide(Form14::form);
    runtime.show(Form15::form);
    runtime[Form14::Timer1].setEnabled(false);
    linePair(runtime, "A ted kde jsou pyramidy?", "And now where are the pyramids?");
    runtime.unload(Form14::form);
    RiddleAnswer.clear();
}

} // namespace

void bindSphinx(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form14_Timer1_Timer);
    BIND_HANDLER(runtime, Form14_Timer2_Timer);
    BIND_HANDLER(runtime, Form14_Timer3_Timer);
}

} // namespace lindora
