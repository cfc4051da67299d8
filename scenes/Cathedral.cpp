// Form20, England: the cathedral and its man, who sends the princess across the Channel.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/TimerChain.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

// Every click asks again; a click after the answer starts a second run of the
// chain beside the first, which ends by showing the swim once more.
void Form20_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nevíte, kde mohu dostat kouzelný nápoj?",
             "Don´t you know where can I get magic drink? ");
    runtime[Form20::Timer1].setEnabled(true);
}

void Form20_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Vím, stačí přeplavat kanál Le Manche. Moje bratr vám pak dá u Eifelovky Láhev.",
             "I know, it is enough to swim across the chanel La Manche. My brother get you "
             "bottle about Eifel tower.");
    passOn(runtime, Form20::Timer1, Form20::Timer2);
}

void Form20_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "Enter mačkáte pro plavání.", "Push Enter to swimming.");
    runtime.hide(Form20::form);
    runtime.show(Form21::form);
    runtime[Form20::Timer2].setEnabled(false);
}

} // namespace

void bindCathedral(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form20_Image1_Click);
    BIND_HANDLER(runtime, Form20_Timer1_Timer);
    BIND_HANDLER(runtime, Form20_Timer2_Timer);
}

} // namespace lindora
