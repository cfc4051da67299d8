#pragma once

#include "FormNames.h"
#include "ScriptedBoxes.h"
#include "runtime/Runtime.h"

#include <cstdint>
#include <vector>

namespace lindora::testing {

// Plays the game as a player would, on the driven clock: clicks, drags from
// one element onto the middle of another, keys, answers in the boxes.
class Player {
public:
    Player(Runtime& runtime, ScriptedBoxes& boxes) : m_runtime(runtime), m_boxes(boxes) {}

    Runtime& game() { return m_runtime; }
    ScriptedBoxes& boxes() { return m_boxes; }

    void click(ElementId id);
    void drag(ElementId source, ElementId target);
    // A key that gives a character, pressed and released `times` in `form`.
    void typeKeys(FormId form, int keyAscii, int times);
    void advance(std::int64_t ms) { m_runtime.advanceBy(ms); }
    void advanceTo(std::int64_t time) { advance(time - m_runtime.now()); }

private:
    Runtime& m_runtime;
    ScriptedBoxes& m_boxes;
};

// One stretch of the game's main path: the steps that lead from the window
// the previous leg showed to the next one, and what the panel says then.
struct Leg {
    const char* name;
    void (*play)(Player&);
    FormId arrival;
    const char* czech;   // the panel's lines right after the arrival
    const char* english;
};

// The whole game, from the main menu's "NEW" to the credits' last tick.
const std::vector<Leg>& journey();

// Plays the journey's legs [0, count) from the main menu.
void playJourney(Player& player, std::size_t count);

} // namespace lindora::testing
