#pragma once

#include "Color.h"

#include <optional>
#include <string>
#include <vector>

namespace lindora {

enum class ElementKind { Image, Label, TextBox, ListBox, CommandButton, PictureBox, Line, Timer };

// Buttons, text boxes, list boxes and picture boxes are windows of their own:
// they take the focus and lie above every windowless element.
bool isWindowed(ElementKind kind);

enum class CursorKind { Arrow, Look, Take, Talk, Walk, Crosshair };

struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    int charset = 0;
};

struct RectTwips {
    float left = 0, top = 0, width = 0, height = 0;
};

struct ElementLayout {
    std::string name;
    ElementKind kind = ElementKind::Image;
    RectTwips rect;
    bool visible = true;
    std::string picture;
    CursorKind cursor = CursorKind::Arrow;
    std::string tag;
    bool stretch = false;
    bool automaticDrag = false;
    std::string caption;
    std::string text;
    bool multiLine = false;
    int scrollBars = 0; // a text box's: 1 horizontal, 2 vertical, 3 both
    std::optional<Color> backColor;
    std::optional<Color> foreColor;
    FontSpec font;
    int tabIndex = 0;
    std::string container;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a Line's end points
    int interval = 0;                     // a Timer's interval in ms
    bool enabled = true;                  // a Timer's state at design
};

enum class Border { Fixed, Sizable };

struct FormLayout {
    std::string name;
    std::string caption;
    RectTwips client;
    std::optional<Color> backColor;
    std::string picture;
    Border border = Border::Fixed;
    int startUpPosition = 0; // 3: where the window system places a new window
    bool closeBox = true;
    CursorKind cursor = CursorKind::Arrow;
    std::string icon;
    FontSpec font;
    std::vector<ElementLayout> elements; // stored order, then the timers
};

// Reads one layout from its JSON text; throws std::runtime_error on a malformed one.
FormLayout parseFormLayout(const std::string& json);

} // namespace lindora
