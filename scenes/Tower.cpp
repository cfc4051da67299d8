// Form22, France: the tower and the brother, who sends the princess to the director.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindTower(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
