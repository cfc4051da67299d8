// Form14, the sphinx and its riddle.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindSphinx(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
