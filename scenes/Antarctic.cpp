// Form11, the Antarctic: the Inuit before his igloo, the frozen flower and the igloo's door.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindAntarctic(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
