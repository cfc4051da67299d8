// Form22, France: the tower and the brother, who sends the princess to the
// director. Nothing here takes input: the chain starts when the scene loads.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/TimerChain.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

void Form22_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Báječně. Jste skvělá. Láhev je vaše.",
             "Wonderful. You are very good. The bottle is yours.");
    passOn(runtime, Form22::Timer1, Form22::Timer2);
}

void Form22_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Děkuji vám. Chybí mi ale ještě jedna lahev. Nevíte, kde ji mohu dostat?",
             "Thank you. But it misses one bottle. Don´t you know where can I get it?");
    passOn(runtime, Form22::Timer2, Form22::Timer3);
}

void Form22_Timer3_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Je mi líto. Já už žádnou nemam. Musíte do Karlových Varů v České republice.",
             "I´m sorry. I have not another. You must to Karlovy Vary in Czech Republic.");
    runtime[Form22::Timer3].setEnabled(false);
    runtime.show(Form23::form);
    runtime.hide(Form22::form);
}

} // namespace

void bindTower(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form22_Timer1_Timer);
    BIND_HANDLER(runtime, Form22_Timer2_Timer);
    BIND_HANDLER(runtime, Form22_Timer3_Timer);
}

} // namespace lindora
