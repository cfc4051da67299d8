// Form20, England: the cathedral and its man, who sends the princess across the Channel.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindCathedral(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
