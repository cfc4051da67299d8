/*
 * Builds one Element per ElementLayout, in layout order, and answers name lookups and hit tests
 * over them. Each element keeps a reference to its Form, so a Form must stay at one address; the
 * runtime holds each Form through a unique_ptr.
 */
#include "Form.h"

#include <stdexcept>

namespace lindora {

int trailingNumber(std::string_view name)
{
    std::size_t start = name.size();
    // Walks back over the trailing digits: "Timer12" starts the number at index 5 and gives 12. A
    // name with no trailing digits gives 0.
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    int number = 0;
    for (std::size_t i = start; i < name.size(); ++i)
        number = number * 10 + (name[i] - '0');
    return number;
}

Form::Form(Runtime& runtime, const FormLayout& layout, std::uint64_t instance)
    : m_runtime(runtime)
    , m_layout(layout)
    , m_number(trailingNumber(layout.name))
    , m_instance(instance)
    , m_backColor(layout.backColor)
    , m_picture(layout.picture)
{
    m_elements.reserve(layout.elements.size());
    for (const ElementLayout& design : layout.elements)
        m_elements.push_back(std::make_unique<Element>(*this, design));
}

void Form::setInUse(bool inUse)
{
    // Being in use does not show, so there is no revision bump.
    m_inUse = inUse;
}

void Form::setBackColor(Color color)
{
    m_backColor = color;
    changed();
}

void Form::setPicture(const std::string& picture)
{
    m_picture = picture;
    changed();
}

Element* Form::findElement(std::string_view name)
{
    for (const auto& element : m_elements) {
        // The match is exact and case-sensitive; when a name appears twice, the first element
        // wins.
        if (element->name() == name)
            return element.get();
    }
    return nullptr;
}

Element& Form::element(std::string_view name)
{
    if (Element* element = findElement(name))
        return *element;
    throw std::out_of_range(m_layout.name + " has no element " + std::string(name));
}

Element* Form::elementAt(float x, float y, std::string_view container)
{
    // Two passes: a windowed element beats every windowless one wherever it sits in the list.
    // Within a pass, the first containing element in stored order wins.
    for (const bool windowed : {true, false}) {
        for (const auto& element : m_elements) {
            const ElementKind kind = element->kind();
            if (isWindowed(kind) != windowed || kind == ElementKind::Line
                || kind == ElementKind::Timer || !element->visible()
                || element->container() != container)
                continue;
            if (element->contains(x, y))
                return element.get();
        }
    }
    return nullptr;
}

} // namespace lindora
