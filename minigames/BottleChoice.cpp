// Form23, the choice of the right bottle before the director.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindBottleChoice(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
