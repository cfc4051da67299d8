// Form16, the tomb: the coffin, the walking mummy, the torch and the gunpowder.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindTomb(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
