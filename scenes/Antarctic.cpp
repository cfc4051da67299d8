// Form11, the Antarctic: the Inuit before his igloo, the frozen flower and the igloo's door.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

namespace {

// The shop's sale turned the inventory black; here it is cyan again, its own colour.
constexpr Color inventoryCyan{0x00FFFF00u};

void Form11_Form_Load(Runtime& runtime)
{
    runtime.form(Form9::form).setBackColor(inventoryCyan);
}

void Form11_Image1_Click(Runtime& runtime)
{
    Element& flower = itemSlot(runtime, 1);
    flower.setPicture(runtime[Form11::Image1].picture());
    flower.setTag("kytka");
    flower.setVisible(true);
    linePair(runtime, "Nějaká zmrzlá kytka. Vezmu si jí", "Some iced flower. I´ll take it.");
    runtime[Form11::Image1].setVisible(false);
}

void Form11_Image2_Click(Runtime& runtime)
{
    linePair(runtime, "Mohu jít dál? Je tu strašná zima.", "Can I get in? Here is terible cold.");
    runtime[Form11::Timer1].setEnabled(true);
}

void Form11_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Jistě, pojďte dál.", "Of course come in.");
    runtime[Form11::Timer1].setEnabled(false);
}

void Form11_Image3_Click(Runtime& runtime)
{
    runtime.hide(Form11::form);
    runtime.show(Form12::form);
}

} // namespace

void bindAntarctic(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form11_Form_Load);
    BIND_HANDLER(runtime, Form11_Image1_Click);
    BIND_HANDLER(runtime, Form11_Image2_Click);
    BIND_HANDLER(runtime, Form11_Timer1_Timer);
    BIND_HANDLER(runtime, Form11_Image3_Click);
}

} // namespace lindora
