// Form10, the tree by the brook: the leaf and the branch, the watering and the
// magic formula that make the first bottle.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

namespace {

void Form10_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Dál tu stojí : Najďete list z místní zelené rostliny pak zalíjte vodou a "
             "promíchejte. Potom řekněte magickou formuli aknarvom.",
             "So here is : Found a leave from local green plant then water it and shake it. "
             "Then say magic formula navrom.");
    runtime[Form10::Timer1].setEnabled(false);
}

void Form10_Image1_Click(Runtime& runtime)
{
    czechLine(runtime, "Tak mám list. a vezmu si i větev");
    itemSlot(runtime, 3).setVisible(true);
    itemSlot(runtime, 3).setTag("list");
    itemSlot(runtime, 4).setVisible(true);
    itemSlot(runtime, 4).setTag("vetev");
    runtime[Form10::Image1].setVisible(false);
}

void Form10_Image2_Click(Runtime& runtime)
{
    czechLine(runtime, "potok");
}

void Form10_Image2_DragDrop(Runtime& runtime, const EventArgs& args)
{
    if (args.source->tag() != "lll")
        return;
    linePair(runtime, "Tak jsem to zalila vodou.", "So I watered it.");
    runtime[Form10::Timer2].setEnabled(true);
}

void Form10_Timer2_Timer(Runtime& runtime)
{
    linePair(runtime, "AKNAVROM", "NAVROM");
    passOn(runtime, Form10::Timer2, Form10::Timer3);
}

// The recipe and the bottle are used up. A bottle watered twice runs this
// chain a second time, after the Antarctic may have put its frozen flower into
// slot 1: that flower is kept, since nothing could give it again.
void useUp(Runtime& runtime, int slot, const std::string& item)
{
    if (itemSlot(runtime, slot).tag() == item)
        itemSlot(runtime, slot).setVisible(false);
}

void Form10_Timer3_Timer(Runtime& runtime)
{
    linePair(runtime, "Tak a je to. První je hotová teď zbylých šest.",
             "So it is. First is finish now left-over six.");
    useUp(runtime, 1, "recept");
    useUp(runtime, 2, "lll");
    runtime.hide(Form10::form);
    runtime.show(Form11::form);
    runtime[Form10::Timer3].setEnabled(false);
}

} // namespace

void bindBrook(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form10_Timer1_Timer);
    BIND_HANDLER(runtime, Form10_Image1_Click);
    BIND_HANDLER(runtime, Form10_Image2_Click);
    BIND_HANDLER(runtime, Form10_Image2_DragDrop);
    BIND_HANDLER(runtime, Form10_Timer2_Timer);
    BIND_HANDLER(runtime, Form10_Timer3_Timer);
}

} // namespace lindora
