// Form17, Australia: the kangaroo, the boy, the leaf, the forked stick and the lump.
// The leaf and the lump make the stick a loaded slingshot in the inventory; one
// shot makes the kangaroo drop its bottle of the drink.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

namespace lindora {

using namespace forms;

namespace {

// The three things on the road, each into its own item slot.
struct RoadItem {
    ElementId onRoad;
    int slot;
    const char* tag;
};

constexpr RoadItem rubberLeaf{Form17::Image1, 1, "guma"};
constexpr RoadItem forkedStick{Form17::Image2, 2, "y"};
constexpr RoadItem lump{Form17::Image3, 3, "butr"};

// The slot takes the picture at its own size, not at the size the road shows it.
void take(Runtime& runtime, const RoadItem& item)
{
    Element& slot = itemSlot(runtime, item.slot);
    slot.setPicture(runtime[item.onRoad].picture());
    slot.setVisible(true);
    slot.setTag(item.tag);
    runtime[item.onRoad].setVisible(false);
}

void Form17_Image1_Click(Runtime& runtime) { take(runtime, rubberLeaf); }
void Form17_Image2_Click(Runtime& runtime) { take(runtime, forkedStick); }
void Form17_Image3_Click(Runtime& runtime) { take(runtime, lump); }

void Form17_Image4_Click(Runtime& runtime)
{
    linePair(runtime, "Ošklivý klokane dej mi tu láhev.", "Ugly kangaroo give me that bottle.");
}

// Only the loaded slingshot hits. The road without the kangaroo is smaller than
// the window, so the button face shows along its bottom.
void Form17_Image4_DragDrop(Runtime& runtime, const EventArgs& args)
{
    if (args.source->tag() != "pkp")
        return;
    runtime.form(Form17::form).setPicture(runtime[Form17::Image5].picture());
    linePair(runtime, "Zásah. Ztratil tu láhev s nápojem.", "Hit. It lost that bottle with drink.");
    runtime[Form17::Image6].setVisible(true);
    itemSlot(runtime, 2).setVisible(false);
}

void Form17_Image6_Click(Runtime& runtime)
{
    linePair(runtime, "A mám další.", "I have next.");
    runtime.show(Form18::form);
    runtime.hide(Form17::form);
}

} // namespace

void bindKangaroo(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form17_Image1_Click);
    BIND_HANDLER(runtime, Form17_Image2_Click);
    BIND_HANDLER(runtime, Form17_Image3_Click);
    BIND_HANDLER(runtime, Form17_Image4_Click);
    BIND_HANDLER(runtime, Form17_Image4_DragDrop);
    BIND_HANDLER(runtime, Form17_Image6_Click);
}

} // namespace lindora
