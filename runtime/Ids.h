#pragma once

#include <string_view>

namespace lindora {

// A form named at compile time; the generated FormNames.h holds one per layout.
struct FormId {
    std::string_view name;
};

// An element (or timer) of a form, named at compile time.
struct ElementId {
    std::string_view form;
    std::string_view name;
};

} // namespace lindora
