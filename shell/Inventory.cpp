// Form9, the inventory window: four item slots and the combination rules of
// item slot 2.

#include "shell/Inventory.h"

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

#include <array>
#include <stdexcept>

namespace lindora {

using namespace forms;

Element& itemSlot(Runtime& runtime, int number)
{
    static constexpr std::array slots{Form9::Image1, Form9::Image2, Form9::Image3, Form9::Image4};
    if (number < 1 || number > int(slots.size()))
        throw std::out_of_range("no item slot " + std::to_string(number));
    return runtime[slots[number - 1]];
}

namespace {

// The combination rules, tested in this order, each on what the rules before
// it left. Each rule wants another dragged item, so one drop makes one rule.
void Form9_Image2_DragDrop(Runtime& runtime, const EventArgs& args)
{
    const std::string dragged = args.source->tag();
    Element& bottle = itemSlot(runtime, 2);

    if (dragged == "list") { // the leaf into the empty bottle
        czechLine(runtime, "List by tam byl");
        bottle.setTag("ll");
        itemSlot(runtime, 3).setVisible(false);
    }
    if (bottle.tag() == "ll" && dragged == "vetev") { // the branch after it
        itemSlot(runtime, 4).setVisible(false);
        czechLine(runtime, "Teď už jen zalít vodou a říct aknarvom.");
        bottle.setTag("lll");
    }
    if (dragged == "guma") { // the rubber leaf onto the forked stick
        bottle.setPicture(runtime[Form9::Image5].picture());
        bottle.setTag("prak");
        czechLine(runtime, "Vznikla z toho prak.");
        itemSlot(runtime, 1).setVisible(false);
    }
    if (bottle.tag() == "prak" && dragged == "butr") { // the lump into the slingshot
        bottle.setPicture(runtime[Form9::Image6].picture());
        bottle.setTag("pkp");
        czechLine(runtime, "Tak a je nabito.");
        itemSlot(runtime, 3).setVisible(false);
    }
}

} // namespace

void bindInventory(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form9_Image2_DragDrop);
}

} // namespace lindora
