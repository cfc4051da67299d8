#pragma once

#include <cstdint>
#include <string>

namespace lindora {
class Element;
class Form;
class Runtime;
} // namespace lindora

namespace lindora::qt {

// Where a piece of input is aimed, held by name and instance rather than by
// pointer: before the input runs, the clock catches up, and a tick on the way
// may unload that very form. A form loaded anew afterwards is another instance,
// and input meant for the old one does not reach it.
struct FormRef {
    std::string form;
    std::uint64_t instance = 0;

    static FormRef of(const Form& form);
    Form* find(const Runtime& runtime) const; // null once that instance is gone
};

struct ElementRef {
    FormRef form;
    std::string element;

    static ElementRef of(const Element& element);
    Element* find(const Runtime& runtime) const;
};

} // namespace lindora::qt
