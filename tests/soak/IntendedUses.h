#pragma once

#include "runtime/Ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace lindora::soak {

// One way a carried item may leave its slot: the item in `slot` (tag, or
// anyItem for whatever the slot holds) becomes `becomes` (gone: hidden) by an
// event on `by`: a drop on or a click of that element, or a tick of that timer.
struct IntendedUse {
    int slot;
    std::string_view tag;
    std::string_view becomes;
    ElementId by;
    std::string_view why;
};

inline constexpr std::string_view anyItem = "*";
inline constexpr std::string_view gone = "";

const std::vector<IntendedUse>& intendedUses();

} // namespace lindora::soak
