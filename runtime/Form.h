#pragma once

#include "Element.h"
#include "Layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lindora {

class Runtime;

// The default instance of one form while it is loaded: its window state and
// its elements in stored order. Built hidden from the layout.
class Form {
public:
    Form(Runtime& runtime, const FormLayout& layout, std::uint64_t instance);

    Runtime& runtime() const { return m_runtime; }
    const FormLayout& layout() const { return m_layout; }
    const std::string& name() const { return m_layout.name; }
    int number() const { return m_number; }

    // Each load makes a new instance; an unloaded one is dead for good and
    // whatever is still written to it changes nothing on the screen.
    std::uint64_t instance() const { return m_instance; }
    bool alive() const { return m_alive; }

    bool visible() const { return m_visible; }
    bool inUse() const { return m_inUse; }
    void setInUse(bool inUse);

    std::optional<Color> backColor() const { return m_backColor; }
    void setBackColor(Color color);
    const std::string& picture() const { return m_picture; }
    void setPicture(const std::string& picture);

    Element& element(std::string_view name);            // throws on an unknown name
    Element* findElement(std::string_view name);
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }

    // The element that takes a click or a drop at (x, y) twips in the given
    // container ("" for the window's own client area): windowed elements first,
    // then windowless ones, each in stored order; hidden ones, lines and timers
    // take nothing.
    Element* elementAt(float x, float y, std::string_view container = {});

    // Bumped on every change that shows, and on every Show that brings the
    // window to the front; the front end redraws or raises when they move.
    std::uint64_t revision() const { return m_revision; }
    std::uint64_t showSerial() const { return m_showSerial; }
    void changed() { ++m_revision; }

private:
    friend class Runtime;

    Runtime& m_runtime;
    const FormLayout& m_layout;
    int m_number = 0;
    std::uint64_t m_instance = 0;
    bool m_alive = true;
    bool m_visible = false;
    bool m_inUse = true;
    std::optional<Color> m_backColor;
    std::string m_picture;
    std::vector<std::unique_ptr<Element>> m_elements;
    std::uint64_t m_revision = 0;
    std::uint64_t m_showSerial = 0;
};

// The number in a name such as "Form12" or "Timer7".
int trailingNumber(std::string_view name);

} // namespace lindora
