#pragma once

namespace lindora {

class Element;
class Runtime;

// Item slot 1 to 4 of the inventory window (Form9.Image1 to Form9.Image4): hidden
// is empty; visible holds the item its Tag names, shown by its picture.
Element& itemSlot(Runtime& runtime, int number);

} // namespace lindora
