// Form7, the street: the closed shop and the passer-by who sends the princess on.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"

namespace lindora {

using namespace forms;

namespace {

// The closed shop door only speaks; it changes no state.
void Form7_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Je zavřeno", "It´s closed.");
}

// Clicking the passer-by starts the exchange on the timers: Timer1 asks, then passes to Timer2,
// which answers.
void Form7_Image2_Click(Runtime& runtime)
{
    runtime[Form7::Timer1].setEnabled(true);
}

void Form7_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Nevíte o nějakém kouzelném nápoji?",
             "Don´t you know about some magic drink?");
    passOn(runtime, Form7::Timer1, Form7::Timer2);
}

void Form7_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "Nejlepší nápoje prodávají u Sochy svobody.",
             "The best drin you can buy about Statue of Liberty.");
    // Timer2 goes off before the street hides, so the answer is written once. The shop then opens
    // with this line still in the panel.
    runtime[Form7::Timer2].setEnabled(false);
    runtime.hide(Form7::form);
    runtime.show(Form8::form);
}

} // namespace

void bindStreet(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form7_Image1_Click);
    BIND_HANDLER(runtime, Form7_Image2_Click);
    BIND_HANDLER(runtime, Form7_Timer1_Timer);
    BIND_HANDLER(runtime, Form7_Timer2_Timer);
}

} // namespace lindora
