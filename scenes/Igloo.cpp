// Form12, inside the igloo: the radiator, the television's tank and the Inuit's bottle.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

namespace {

void Form12_Command1_Click(Runtime& runtime)
{
    runtime.show(Form11::form);
    runtime.hide(Form12::form);
}

void Form12_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Mohu si vzít tuto láhev?", "Can I have this bottle?");
    runtime[Form12::Timer1].setEnabled(true);
}

void Form12_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Ano, ale musíte opravit televizi. Chybí jí palivo ze zvláštní rostliny.",
             "Yes, but you must repair television. The fuel from special plant is missing.");
    runtime[Form12::Timer1].setEnabled(false);
}

void Form12_Image2_Click(Runtime& runtime)
{
    linePair(runtime, "Tohle je topení", "This is radiator.");
}

// The frozen flower thaws on the radiator into slime, in the same item slot.
void Form12_Image2_DragDrop(Runtime& runtime, const EventArgs& args)
{
    if (args.source->tag() != "kytka")
        return;
    linePair(runtime, "Vznikl z toho nějaký sliz.", "Some slim arised from that.");
    Element& slime = itemSlot(runtime, 1);
    slime.setPicture(runtime[Form12::Image3].picture());
    slime.setTag("sliz");
}

void Form12_Image4_Click(Runtime& runtime)
{
    linePair(runtime, "Tak tuhle věcičku jsem ještě neviděla.", "So i didn´t see this thing yet.");
}

void Form12_Image4_DragDrop(Runtime& runtime, const EventArgs& args)
{
    if (args.source->tag() != "sliz")
        return;
    runtime[Form12::Image5].setVisible(true);
    linePair(runtime, "Televize funguje. Láhev je moje.", "Television works again. The bottle is my.");
    itemSlot(runtime, 1).setVisible(false);
    runtime[Form12::Timer2].setEnabled(true);
}

// Ticks even when the princess has gone back out meanwhile: the cart scene
// then opens beside the Antarctic.
void Form12_Timer2_Timer(Runtime& runtime)
{
    runtime.hide(Form12::form);
    runtime.show(Form13::form);
    runtime[Form12::Timer2].setEnabled(false);
}

} // namespace

void bindIgloo(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form12_Command1_Click);
    BIND_HANDLER(runtime, Form12_Image1_Click);
    BIND_HANDLER(runtime, Form12_Timer1_Timer);
    BIND_HANDLER(runtime, Form12_Image2_Click);
    BIND_HANDLER(runtime, Form12_Image2_DragDrop);
    BIND_HANDLER(runtime, Form12_Image4_Click);
    BIND_HANDLER(runtime, Form12_Image4_DragDrop);
    BIND_HANDLER(runtime, Form12_Timer2_Timer);
}

} // namespace lindora
