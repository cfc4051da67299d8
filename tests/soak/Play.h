#pragma once

#include "runtime/Runtime.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lindora::soak {

// Random play, one event at a time, with its checks after every event: what
// the two ways of playing (straight into the runtime, or through the windows)
// share.
class Play {
public:
    explicit Play(std::uint64_t seed) : m_random(seed) {}
    virtual ~Play() = default;

    // Plays one event, or now and then starts a new game at a random point of
    // the journey, and checks; false once a check has failed.
    bool step();

    std::uint64_t events() const { return m_events; }
    std::uint64_t games() const { return m_games; }
    const std::set<std::string>& formsSeen() const { return m_formsSeen; }
    // What failed, with the events that led to it.
    const std::string& failure() const { return m_failure; }

protected:
    virtual Runtime& game() = 0;
    virtual void newGame(std::size_t journeyPoint) = 0;
    virtual void beforeEvent() {}
    virtual void play() = 0;
    // After an event of the game under way; a new game is checked by its next one.
    virtual void check() = 0;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // One of the events, each as often as its share of a thousand.
    template <typename Self> using Event = std::pair<int, void (Self::*)()>;
    template <typename Self, std::size_t Count>
    void playOneOf(Self& self, const Event<Self> (&events)[Count])
    {
        int roll = below(1000);
        for (const auto& [share, event] : events) {
            if (roll < share)
                return (self.*event)();
            roll -= share;
        }
    }
    // From 1 ms to 5 s, spread evenly over the orders of magnitude.
    std::int64_t randomWhile();
    // Mostly the window in front, as a player plays; now and then any visible one.
    Form* randomVisibleForm(const Runtime& game);
    // Mostly a visible element that can take a click or a drop, now and then any.
    Element* randomElement(Form& form);
    // A fresh game, played along the main path to a point of the journey.
    std::unique_ptr<Runtime> gameAt(std::size_t journeyPoint);
    // Moves with every change that shows in any loaded window.
    static std::uint64_t revisions(const Runtime& game);
    // What the player can pick up and drag: the visible automatic-drag images.
    static std::vector<Element*> draggableItems(const Runtime& game);
    // Any text a player could type into the input box, and some no keyboard gives.
    std::string randomAnswer();

    void checkAWindowIsVisible(const Runtime& game);
    void noteFormsSeen(const Runtime& game);

    void note(std::string event);
    void fail(const std::string& what);

    std::mt19937_64 m_random;
    std::uint64_t m_events = 0;
    std::uint64_t m_games = 0;
    std::set<std::string> m_formsSeen;
    std::string m_failure;

private:
    std::deque<std::string> m_trace;
};

} // namespace lindora::soak
