#pragma once

#include "Play.h"
#include "runtime/ModalBoxes.h"
#include "runtime/Runtime.h"

#include <array>
#include <memory>
#include <string>

namespace lindora::soak {

// Plays the game with random input on the driven clock: clicks and drops on
// any element of any visible window, keys, close boxes, clock advances from
// 1 ms to 5 s, any text in the input box, and jumps to points of the journey.
// After every event it checks that no exception escaped, that a window is
// visible while the game runs, and that no carried item left its slot but by
// an intended use. The first failure stops it.
class RandomPlay : public Play, private ModalBoxes {
public:
    explicit RandomPlay(std::uint64_t seed);

private:
    struct SlotState {
        bool visible;
        std::string tag;
    };
    enum class Cause { Click, Drop, Clock, Other };

    void message(const std::string& title, const std::string& prompt) override;
    std::string input(const std::string& title, const std::string& prompt) override;

    Runtime& game() override { return *m_game; }
    void newGame(std::size_t journeyPoint) override;
    void beforeEvent() override;
    void play() override;
    void click();
    void drop();
    void key();
    void closeBox();
    void advanceClock();
    void tryInputWhileABoxIsOpen();

    void check() override;
    std::array<SlotState, 4> itemSlots();
    bool intended(int slot, const SlotState& before, const SlotState& after) const;

    std::unique_ptr<Runtime> m_game;
    Cause m_cause = Cause::Other;
    std::string m_causeElement; // "Form8.Image4"
    std::array<SlotState, 4> m_slotsBefore{};
};

} // namespace lindora::soak
