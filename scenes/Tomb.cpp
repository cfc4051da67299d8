// Form16, the tomb: the coffin, the walking mummy, the torch and the gunpowder.
// The mummy's Tag is MummyState: "" untreated, "pm" powdered, "a" burnt (it then
// shows the bottle it leaves).

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

constexpr float mummyStepTwips = 50;
// The mummy at the tomb's door: the princess is thrown out.
constexpr float doorLeftTwips = 2380;

constexpr const char* untreated = "";
constexpr const char* powdered = "pm";
constexpr const char* burnt = "a";

constexpr const char* torchTag = "pochoden";
constexpr const char* gunpowderTag = "prach";

Element& mummy(Runtime& runtime)
{
    return runtime[Form16::Image3];
}

// Also after the burn: the walk starts again and takes the bottle with it.
void Form16_Image1_Click(Runtime& runtime)
{
    runtime[Form16::Image1].setPicture(runtime[Form16::Image2].picture());
    mummy(runtime).setVisible(true);
    runtime[Form16::Timer1].setEnabled(true);
}

// The walk goes on whether the mummy is seen or not, and in the hidden tomb too.
void Form16_Timer1_Timer(Runtime& runtime)
{
    Element& walker = mummy(runtime);
    walker.setLeft(walker.left() - mummyStepTwips);
    if (walker.left() > doorLeftTwips)
        return;
    linePair(runtime, "Uf, to bylo štěstí, málem mě tam zavřela.",
             "Uf, it was luck, it nearly shuted me.");
    runtime.unload(Form16::form);
    runtime.show(Form15::form);
}

void Form16_Image3_DragDrop(Runtime& runtime, const EventArgs& args)
{
    Element& target = mummy(runtime);
    const std::string dragged = args.source->tag();
    if (target.tag() == untreated && dragged == torchTag)
        linePair(runtime, "Neni horlava. Chtelo by to nejaky strelny prach.",
                 "It isn´t combustibl. It wants some gunpowder.");
    if (dragged == gunpowderTag) {
        linePair(runtime, "Teď už by mohla hořet.", "Now it can burn.");
        target.setTag(powdered);
        runtime[Form16::Image5].setVisible(false);
    }
    if (target.tag() == powdered && dragged == torchTag) {
        linePair(runtime, "Ted se rozhorela. Zbyla tu po ní nějaká láhev.",
                 "Now it burned. Some bottle was left here after it.");
        target.setPicture(runtime[Form16::Image6].picture());
        runtime[Form16::Timer1].setEnabled(false);
        target.setTag(burnt);
        runtime[Form16::Image4].setVisible(false);
    }
}

void Form16_Image3_Click(Runtime& runtime)
{
    if (mummy(runtime).tag() != burnt)
        return;
    linePair(runtime, "A mám další láhev.", "And I have next bottle.");
    runtime.show(Form17::form);
    runtime.hide(Form16::form);
}

void Form16_Image4_Click(Runtime& runtime)
{
    linePair(runtime, "Pochodeň", "Burn stick");
}

void Form16_Image5_Click(Runtime& runtime)
{
    linePair(runtime, "Pisek", "Sand");
}

} // namespace

void bindTomb(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form16_Image1_Click);
    BIND_HANDLER(runtime, Form16_Image3_Click);
    BIND_HANDLER(runtime, Form16_Image3_DragDrop);
    BIND_HANDLER(runtime, Form16_Image4_Click);
    BIND_HANDLER(runtime, Form16_Image5_Click);
    BIND_HANDLER(runtime, Form16_Timer1_Timer);
}

} // namespace lindora
