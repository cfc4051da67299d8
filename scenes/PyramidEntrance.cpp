// Form15, the pyramid entrance: the sign and the doorway into the tomb.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

void Form15_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nebezpečí", "Dangers");
}

// The tomb is loaded afresh here after every throw-out, its mummy walking from the load.
void Form15_Image2_Click(Runtime& runtime)
{
    runtime.show(Form16::form);
    runtime.hide(Form15::form);
}

} // namespace

void bindPyramidEntrance(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form15_Image1_Click);
    BIND_HANDLER(runtime, Form15_Image2_Click);
}

} // namespace lindora
