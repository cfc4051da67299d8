// Form18, Asia: the pagoda and its man, who sends the princess to the frog race.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindPagoda(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
