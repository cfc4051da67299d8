// Form19, the frog race.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindFrogRace(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
