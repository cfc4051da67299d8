#pragma once

namespace lindora {

class Element;

// What an event brings its handler: the dragged element of a drop, the drop
// position, the key of a key event.
struct EventArgs {
    Element* source = nullptr;
    float x = 0;
    float y = 0;
    int keyAscii = 0;
    int keyCode = 0;
    int shift = 0;
};

} // namespace lindora
