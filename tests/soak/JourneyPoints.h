#pragma once

#include <string_view>
#include <vector>

namespace lindora {
class Runtime;
}

namespace lindora::soak {

// A point along the journey that random play jumps to: a fresh game at the
// main menu is brought to where the player stands there, with the scene shown
// and the items held there.
struct JourneyPoint {
    std::string_view name;
    void (*arrive)(Runtime& game);
};

// One line per point, in the order of the journey.
const std::vector<JourneyPoint>& journeyPoints();

} // namespace lindora::soak
