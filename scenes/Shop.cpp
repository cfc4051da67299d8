// Form8, the shop: a rock tips the beggar's bowl, the spilled coin buys the
// recipe and an empty bottle from the seller.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

namespace {

void Form8_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nemáte nějaký kouzelný nápoj?", "Don´t you have some magic drink?");
    // The seller's reply waits for Timer1's next tick, so the question and the answer show as two
    // lines; Timer1 switches itself off after speaking once.
    runtime[Form8::Timer1].setEnabled(true);
}

void Form8_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Ne, ale můžu vám prodat recept a přidám vám 1 prázdnou láhev.",
             "No, but I can sell you pressciption and i get you one empty bottle.");
    runtime[Form8::Timer1].setEnabled(false);
}

void Form8_Image2_Click(Runtime& runtime)
{
    linePair(runtime, "Nemáš nějaký drobný?", "Have you any small money?");
}

void Form8_Image3_Click(Runtime& runtime)
{
    runtime[Form8::Image3].setVisible(false);
    linePair(runtime, "Nějaký kámen by se mohl hodit.", "Some rock could be handy.");
    // No picture is set here, so the slot keeps whatever picture it already has; the "kamen" tag
    // is what the drop on the bowl checks.
    itemSlot(runtime, 1).setVisible(true);
    itemSlot(runtime, 1).setTag("kamen");
}

void Form8_Image4_Click(Runtime& runtime)
{
    linePair(runtime, "Nesahej na to, ty zlodějko!!!", "Don´t touch it, you thief!!!");
}

// Whatever lands on the bowl spills the coins; only the rock tips it over.
void Form8_Image4_DragDrop(Runtime& runtime, const EventArgs& args)
{
    // Any item dropped on the bowl spills the coins and reveals Image5, but only "kamen" swaps the
    // bowl's picture to Image6; Timer2 later sets it to Image7.
    if (args.source->tag() == "kamen")
        runtime[Form8::Image4].setPicture(runtime[Form8::Image6].picture());
    linePair(runtime, "Jejda, moje mince se rozsypaly.", "Oops, my money are spilled.");
    runtime[Form8::Timer2].setEnabled(true);
    runtime[Form8::Image5].setVisible(true);
    // Slot 1 is hidden whatever was dropped, even when the dragged item came from another slot.
    itemSlot(runtime, 1).setVisible(false);
}

void Form8_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "Musim je opět zvednout.", "I must it lift again.");
    runtime[Form8::Image4].setPicture(runtime[Form8::Image7].picture());
    runtime[Form8::Timer2].setEnabled(false);
}

void Form8_Image5_Click(Runtime& runtime)
{
    linePair(runtime, "Našla jsem minci. Teď si můžu koupit recept.",
             "I found coin. Now I can buy pressciption.");
    // The "mince" tag is the one Form8_Image1_DragDrop requires before the sale goes ahead.
    itemSlot(runtime, 2).setVisible(true);
    runtime[Form8::Image5].setVisible(false);
    itemSlot(runtime, 2).setTag("mince");
}

// The seller takes the coin. Any other item stays with the princess: taking it
// here would lose the empty bottle, and with it the rest of the journey.
void Form8_Image1_DragDrop(Runtime& runtime, const EventArgs& args)
{
    // Anything but the coin returns before Timer3 starts, so no recipe or bottle is handed over.
    if (args.source->tag() != "mince")
        return;
    runtime[Form8::Timer3].setEnabled(true);
    itemSlot(runtime, 2).setVisible(false);
}

void Form8_Timer3_Timer(Runtime& runtime)
{
    linePair(runtime, "Tak tady je ten recept a ta lahev.",
             "So here is the pressciption and that bottle.");
    passOn(runtime, Form8::Timer3, Form8::Timer4);
    // The recipe and the bottle reuse slots 1 and 2, which held the rock and the coin; the Brook
    // later uses up "recept" from slot 1 only while that tag is still there.
    Element& recipe = itemSlot(runtime, 1);
    recipe.setVisible(true);
    recipe.setPicture(runtime[Form8::Image8].picture());
    recipe.setTag("recept");
    Element& bottle = itemSlot(runtime, 2);
    bottle.setPicture(runtime[Form8::Image9].picture());
    bottle.setTag("lahev");
    bottle.setVisible(true);
    // Form9's background turns black here; the Antarctic's load sets it back to cyan.
    runtime.form(Form9::form).setBackColor(Color{0});
}

void Form8_Timer4_Timer(Runtime& runtime)
{
    linePair(runtime, "Tak tady se píše, jeďte do země fotbalu. Tím asi myslí Brazílii.",
             "So here is writing, go to the country of fotball. It thinks Brazil.");
    // Timer4 ends the chain, so it switches itself off before the shop is hidden and the brook is
    // shown.
    runtime[Form8::Timer4].setEnabled(false);
    runtime.hide(Form8::form);
    runtime.show(Form10::form);
}

} // namespace

// bind throws on a name that does not fit a layout, so each handler name must match a Form8
// element and its event kind.
void bindShop(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form8_Image1_Click);
    BIND_HANDLER(runtime, Form8_Image1_DragDrop);
    BIND_HANDLER(runtime, Form8_Image2_Click);
    BIND_HANDLER(runtime, Form8_Image3_Click);
    BIND_HANDLER(runtime, Form8_Image4_Click);
    BIND_HANDLER(runtime, Form8_Image4_DragDrop);
    BIND_HANDLER(runtime, Form8_Image5_Click);
    BIND_HANDLER(runtime, Form8_Timer1_Timer);
    BIND_HANDLER(runtime, Form8_Timer2_Timer);
    BIND_HANDLER(runtime, Form8_Timer3_Timer);
    BIND_HANDLER(runtime, Form8_Timer4_Timer);
}

} // namespace lindora
