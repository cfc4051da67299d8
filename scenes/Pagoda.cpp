// Form18, Asia: the pagoda and its man, who sends the princess to the frog race.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/TimerChain.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

// Every click asks again; a click after the first answer starts a second run
// of the chain beside the first, which ends by showing the race once more.
void Form18_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nevíte, kde mohu sehnat kouzelný nápoj?",
             "Don´t you know where can I get a magic drink?");
    runtime[Form18::Timer1].setEnabled(true);
}

void Form18_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Musíte závodit s našima žabkama. Kdo vyhraje, ten získa lahev s nápojem.",
             "You must race with our frogs. Who wins that will get bottle with drink.");
    passOn(runtime, Form18::Timer1, Form18::Timer2);
}

void Form18_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "Musíte mačkat enter pro běh a střílet po ostatních žabách myší.",
             "You must push Enter for run and shoot for either frogs by mouse.");
    passOn(runtime, Form18::Timer2, Form18::Timer3);
}

void Form18_Timer3_Timer(Runtime& runtime)
{
    runtime.hide(Form18::form);
    runtime.show(Form19::form);
    runtime[Form18::Timer3].setEnabled(false);
}

} // namespace

void bindPagoda(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form18_Image1_Click);
    BIND_HANDLER(runtime, Form18_Timer1_Timer);
    BIND_HANDLER(runtime, Form18_Timer2_Timer);
    BIND_HANDLER(runtime, Form18_Timer3_Timer);
}

} // namespace lindora
