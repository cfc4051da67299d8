#pragma once

#include "runtime/ModalBoxes.h"
#include "runtime/Runtime.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace lindora::soak {

// Plays the game with random input on the driven clock: clicks and drops on
// any element of any visible window, keys, close boxes, clock advances from
// 1 ms to 5 s, any text in the input box, and jumps to points of the journey.
// After every event it checks that no exception escaped, that a window is
// visible while the game runs, and that no carried item left its slot but by
// an intended use. The first failure stops it.
class RandomPlay : private ModalBoxes {
public:
    explicit RandomPlay(std::uint64_t seed);

    // Plays one event and checks; false once a check has failed.
    bool step();

    std::uint64_t events() const { return m_events; }
    std::uint64_t games() const { return m_games; }
    const std::set<std::string>& formsSeen() const { return m_formsSeen; }
    // What failed, with the events that led to it.
    const std::string& failure() const { return m_failure; }

private:
    struct SlotState {
        bool visible;
        std::string tag;
    };
    enum class Cause { Click, Drop, Clock, Other };

    void message(const std::string& title, const std::string& prompt) override;
    std::string input(const std::string& title, const std::string& prompt) override;

    void newGame(std::size_t journeyPoint);
    void play();
    void click();
    void drop();
    void key();
    void closeBox();
    void advanceClock();
    void tryInputWhileABoxIsOpen();

    Form* randomVisibleForm();
    Element* randomElement(Form& form);
    std::string randomAnswer();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void check(const std::array<SlotState, 4>& before);
    std::array<SlotState, 4> slots();
    bool intended(int slot, const SlotState& before, const SlotState& after) const;
    void fail(const std::string& what);
    void note(std::string event);

    std::mt19937_64 m_random;
    std::unique_ptr<Runtime> m_game;
    std::uint64_t m_events = 0;
    std::uint64_t m_games = 0;
    Cause m_cause = Cause::Other;
    std::string m_causeElement; // "Form8.Image4"
    std::set<std::string> m_formsSeen;
    std::deque<std::string> m_trace;
    std::string m_failure;
};

} // namespace lindora::soak
