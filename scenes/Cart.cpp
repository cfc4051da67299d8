// Form13, the cart scene: the face behind the rocks that points to the pyramids.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

void Form13_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nějaký vozík.", "Some cart.");
}

void Form13_Image2_Click(Runtime& runtime)
{
    linePair(runtime, "Nevíte kde tady sehnat kouzelný nápoj?",
             "Don´t you know where I can get magic drink?");
    // The answer comes on Timer1's next tick rather than at once, so the question and the reply
    // show as two separate lines.
    runtime[Form13::Timer1].setEnabled(true);
}

void Form13_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Slyšel jsme o legendárním pití v pyramidách.",
             "I heard about a legendary drink in pyramids.");
    // Hiding the form does not stop its timers, so Timer1 is switched off here; left running, it
    // would repeat the line and show Form14 again on every tick.
    runtime.hide(Form13::form);
    runtime.show(Form14::form);
    runtime[Form13::Timer1].setEnabled(false);
}

} // namespace

void bindCart(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form13_Image1_Click);
    BIND_HANDLER(runtime, Form13_Image2_Click);
    BIND_HANDLER(runtime, Form13_Timer1_Timer);
}

} // namespace lindora
