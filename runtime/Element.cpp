/*
 * Holds one element's run-time state, seeded from its layout, and passes each visible change to
 * the owning form's revision counter through changed(). m_design refers into the runtime's layout,
 * so that layout must outlive the element.
 */
#include "Element.h"

#include "Form.h"
#include "Runtime.h"

namespace lindora {

Element::Element(Form& form, const ElementLayout& design)
    : m_form(form)
    , m_design(design)
    , m_rect(design.rect)
    , m_visible(design.visible)
    , m_tag(design.tag)
    , m_caption(design.caption)
    , m_text(design.text)
{
    // This runs after every member is set, so a design picture resizes an Image exactly as a later
    // write would.
    if (!design.picture.empty())
        setPicture(design.picture);
}

void Element::changed()
{
    m_form.changed();
}

void Element::setLeft(float left)
{
    m_rect.left = left;
    changed();
}

void Element::setTop(float top)
{
    m_rect.top = top;
    changed();
}

void Element::setWidth(float width)
{
    m_rect.width = width;
    changed();
}

void Element::setHeight(float height)
{
    m_rect.height = height;
    changed();
}

bool Element::contains(float x, float y) const
{
    // The test is half-open: with left 100 and width 50, x = 150 is already outside.
    return x >= m_rect.left && x < m_rect.left + m_rect.width && y >= m_rect.top
        && y < m_rect.top + m_rect.height;
}

void Element::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void Element::setTag(const std::string& tag)
{
    // A tag does not show, so the form is not marked changed.
    m_tag = tag;
}

void Element::setPicture(const std::string& picture)
{
    m_picture = picture;
    if (!picture.empty() && !m_design.stretch && m_design.kind == ElementKind::Image) {
        // An unknown picture name throws here, after m_picture has already been written.
        const PictureInfo& info = m_form.runtime().pictures().at(picture);
        m_rect.width = float(info.width * Runtime::TwipsPerPixel);
        m_rect.height = float(info.height * Runtime::TwipsPerPixel);
    }
    changed();
}

void Element::setCaption(const std::string& caption)
{
    m_caption = caption;
    changed();
}

void Element::setText(const std::string& text)
{
    m_text = text;
    changed();
}

void Element::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Switching off keeps the old nextTick; switching on schedules a fresh one. Neither marks the
    // form, since a timer does not show.
    if (enabled)
        m_nextTick = m_form.runtime().now() + Runtime::effectiveInterval(m_design.interval);
}

} // namespace lindora
