// Form13, the cart scene: the face behind the rocks that points to the pyramids.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

void bindCart(Runtime& runtime)
{
    (void)runtime;
}

} // namespace lindora
