#pragma once

#include "Layout.h"

#include <cstdint>
#include <string>

namespace lindora {

class Form;

// One element of a loaded form: its design properties from the layout and what
// the handlers change at run time. Every write that shows marks the form changed.
class Element {
public:
    Element(Form& form, const ElementLayout& design);

    Form& form() const { return m_form; }
    const std::string& name() const { return m_design.name; }
    ElementKind kind() const { return m_design.kind; }
    const ElementLayout& design() const { return m_design; }

    // Position and size in twips, held exactly as written.
    float left() const { return m_rect.left; }
    float top() const { return m_rect.top; }
    float width() const { return m_rect.width; }
    float height() const { return m_rect.height; }
    const RectTwips& rect() const { return m_rect; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    bool contains(float x, float y) const;

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    const std::string& tag() const { return m_tag; }
    void setTag(const std::string& tag);

    // The name of the picture shown, empty for none. An Image without Stretch
    // takes the picture's size; its top left corner stays where it is.
    const std::string& picture() const { return m_picture; }
    void setPicture(const std::string& picture);

    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& caption);
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    bool stretch() const { return m_design.stretch; }
    bool automaticDrag() const { return m_design.automaticDrag; }
    CursorKind cursor() const { return m_design.cursor; }
    const std::string& container() const { return m_design.container; }

    // Timers. Switching on a running timer changes nothing; the first tick
    // comes one interval after the switch-on.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_design.interval; }
    std::int64_t nextTick() const { return m_nextTick; }

private:
    friend class Runtime;
    void changed();

    Form& m_form;
    const ElementLayout& m_design;
    RectTwips m_rect;
    bool m_visible;
    std::string m_tag;
    std::string m_picture;
    std::string m_caption;
    std::string m_text;
    bool m_enabled = false;
    std::int64_t m_nextTick = 0;
};

} // namespace lindora
