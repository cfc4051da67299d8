// Form21, the swim across the Channel.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindChannelSwim(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
