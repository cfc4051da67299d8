// Form23, the director's office: seven covered bottles, one of them said to be
// the real drink. The office trembles until the princess picks a bottle; any
// bottle is accepted, the narration follows and the ending room takes over.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"

namespace lindora {

using namespace forms;

namespace {

constexpr float trembleStep = 50;

// The seven bottles, in the order every step over all of them takes.
constexpr ElementId bottles[] = {Form23::Image2, Form23::Image3, Form23::Image4, Form23::Image5,
                                 Form23::Image6, Form23::Image7, Form23::Image8};

void Form23_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Pane řediteli, asi víte, proč přicházím.",
             "Director, you know, why I´m comming.");
    passOn(runtime, Form23::Timer1, Form23::Timer2);
}

void Form23_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Jedna z těchto lahví je pravá morvanka. Vybírejte zodpovědně. Můžete volit jenom "
             "jednou.",
             "One from that bottles is right Morvan. Chose responsible. You can chosse only one.");
    passOn(runtime, Form23::Timer2, Form23::Timer3);
}

// One half of the trembling: the office and its bottles shift by `offset`,
// and the other half's timer takes over.
void tremble(Runtime& runtime, float offset, ElementId stopping, ElementId starting)
{
    Element& office = runtime[Form23::Image1];
    office.setLeft(office.left() + offset);
    passOn(runtime, stopping, starting);
    for (const ElementId bottle : bottles) {
        Element& image = runtime[bottle];
        image.setLeft(image.left() + offset);
    }
}

void Form23_Timer3_Timer(Runtime& runtime)
{
    tremble(runtime, +trembleStep, Form23::Timer3, Form23::Timer4);
}

void Form23_Timer4_Timer(Runtime& runtime)
{
    tremble(runtime, -trembleStep, Form23::Timer4, Form23::Timer3);
}

// Whichever bottle she picks is the right one.
void chooseBottle(Runtime& runtime, ElementId bottle)
{
    runtime[bottle].setPicture(runtime[Form23::Image9].picture());
    runtime.messageBox("Uf to bylo štěstí.");
    runtime.messageBox("Uf it was luck.");
    // The trembling stops wherever it stands, and the narration begins.
    runtime[Form23::Timer3].setEnabled(false);
    runtime[Form23::Timer4].setEnabled(false);
    runtime[Form23::Timer5].setEnabled(true);
    runtime[bottle].setVisible(false);
}

void Form23_Image2_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image2); }
void Form23_Image3_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image3); }
void Form23_Image4_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image4); }
void Form23_Image5_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image5); }
void Form23_Image6_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image6); }
void Form23_Image7_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image7); }
void Form23_Image8_Click(Runtime& runtime) { chooseBottle(runtime, Form23::Image8); }

void Form23_Timer5_Timer(Runtime& runtime)
{
    czechLine(runtime, "A tak se naše princezna vydala na cestu zpět. Mezitím se stala zajímavá "
                       "událost. Podívejme se na ni.");
    passOn(runtime, Form23::Timer5, Form23::Timer6);
    for (const ElementId bottle : bottles)
        runtime[bottle].setPicture(runtime[Form23::Image9].picture());
}

void Form23_Timer6_Timer(Runtime& runtime)
{
    czechLine(runtime, "Potom co se tolik snažila jsme jí to nemohli pokazit.");
    passOn(runtime, Form23::Timer6, Form23::Timer7);
}

void Form23_Timer7_Timer(Runtime& runtime)
{
    runtime.hide(Form23::form);
    runtime.show(Form24::form);
    runtime[Form23::Timer7].setEnabled(false);
}

} // namespace

void bindBottleChoice(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form23_Timer1_Timer);
    BIND_HANDLER(runtime, Form23_Timer2_Timer);
    BIND_HANDLER(runtime, Form23_Timer3_Timer);
    BIND_HANDLER(runtime, Form23_Timer4_Timer);
    BIND_HANDLER(runtime, Form23_Image2_Click);
    BIND_HANDLER(runtime, Form23_Image3_Click);
    BIND_HANDLER(runtime, Form23_Image4_Click);
    BIND_HANDLER(runtime, Form23_Image5_Click);
    BIND_HANDLER(runtime, Form23_Image6_Click);
    BIND_HANDLER(runtime, Form23_Image7_Click);
    BIND_HANDLER(runtime, Form23_Image8_Click);
    BIND_HANDLER(runtime, Form23_Timer5_Timer);
    BIND_HANDLER(runtime, Form23_Timer6_Timer);
    BIND_HANDLER(runtime, Form23_Timer7_Timer);
}

} // namespace lindora
