// Form15, the pyramid entrance: the sign and the doorway into the tomb.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindPyramidEntrance(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
