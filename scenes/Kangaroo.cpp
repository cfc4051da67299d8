// Form17, Australia: the kangaroo, the boy, the leaf, the forked stick and the lump.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindKangaroo(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
