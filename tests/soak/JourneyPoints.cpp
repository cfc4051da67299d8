/*
 * Lists, once for the whole run, the points random play may jump to, and brings a fresh game to
 * one by replaying that many legs of the main path.
 */
#include "JourneyPoints.h"

#include "Journey.h"

namespace lindora::soak {

const std::vector<JourneyPoint>& journeyPoints()
{
    static const std::vector<JourneyPoint> points = [] {
        std::vector<JourneyPoint> all{{"main menu", 0}};
        const auto& legs = testing::journey();
        for (std::size_t leg = 0; leg < legs.size(); ++leg)
            all.push_back({std::string(legs[leg].arrival.name) + " after " + legs[leg].name, leg + 1});
        return all;
    }();
    return points;
}

void arrive(Runtime& game, const JourneyPoint& point)
{
    testing::ScriptedBoxes boxes;
    game.setModalBoxes(&boxes);
    testing::Player player(game, boxes);
    testing::playJourney(player, point.legs);
}

} // namespace lindora::soak
