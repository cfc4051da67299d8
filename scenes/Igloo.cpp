// Form12, inside the igloo: the radiator, the television's tank and the Inuit's bottle.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindIgloo(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
