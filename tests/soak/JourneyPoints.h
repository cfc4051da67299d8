#pragma once

#include <string>
#include <vector>

namespace lindora {
class Runtime;
}

namespace lindora::soak {

// A point along the journey that random play jumps to: a fresh game at the
// main menu is played along the main path until that window is shown, with
// the items the player holds there.
struct JourneyPoint {
    std::string name;
    std::size_t legs; // how many legs of the main path lead there
};

// The main menu, then one point per window the main path shows, in order.
const std::vector<JourneyPoint>& journeyPoints();

// Plays a fresh game at its main menu to `point`. The game's own boxes are
// answered as the main path answers them; the caller sets its boxes again.
void arrive(Runtime& game, const JourneyPoint& point);

} // namespace lindora::soak
