/*
 * Shared loop of random play: step asks the subclass to prepare, then either jumps to a fresh game
 * at a random journey point or plays one event, turns any escaping exception into a failure,
 * checks only after a played event, and records which windows are visible. Every random choice
 * comes from the one generator seeded in the constructor. note keeps a rolling trace of recent
 * events, and fail copies that trace into the first failure, after which step plays nothing more.
 */
#include "Play.h"

#include "JourneyPoints.h"
#include "shell/GameHandlers.h"

#include <cmath>
#include <exception>

namespace lindora::soak {

namespace {

// Only the latest 40 noted events are kept for a failure report.
constexpr std::size_t traceLength = 40;
// below(300) is zero once per 300 events on average, so a jump comes about that often.
constexpr int eventsPerJump = 300;
constexpr int longestWhileMs = 5000;

} // namespace

bool Play::step()
{
    if (!m_failure.empty())
        return false;
    ++m_events;
    beforeEvent();
    // An ended game can take no more events, so it always jumps.
    const bool jump = game().ended() || below(eventsPerJump) == 0;
    try {
        if (jump)
            newGame(std::size_t(below(int(journeyPoints().size()))));
        else
            play();
    } catch (const std::exception& error) {
        fail(std::string("an exception escaped: ") + error.what());
        return false;
    } catch (...) {
        fail("an exception escaped");
        return false;
    }
    if (!jump)
        check();
    noteFormsSeen(game());
    return m_failure.empty();
}

std::int64_t Play::randomWhile()
{
    // The exponent is uniform on [0, ln 5000 ≈ 8.52], so exp gives 1 to 5000 ms with each decade
    // as likely as the next: an exponent of 4.61 rounds to 100 ms.
    const double exponent = std::uniform_real_distribution<double>(0, std::log(longestWhileMs))(m_random);
    return std::int64_t(std::lround(std::exp(exponent)));
}

Form* Play::randomVisibleForm(const Runtime& game)
{
    std::vector<Form*> visible;
    Form* front = nullptr;
    for (Form* form : game.loadedForms()) {
        if (!form->visible())
            continue;
        visible.push_back(form);
        // The visible window with the highest show serial counts as the one in front.
        if (!front || form->showSerial() > front->showSerial())
            front = form;
    }
    if (visible.empty())
        return nullptr;
    // Three draws in five pick the front window; the rest pick any visible one, the front
    // included.
    return below(5) < 3 ? front : visible[std::size_t(below(int(visible.size())))];
}

Element* Play::randomElement(Form& form)
{
    std::vector<Element*> candidates;
    // One draw in eight takes hidden elements and timers as well.
    const bool anyElement = below(8) == 0;
    for (const auto& element : form.elements()) {
        if (anyElement || (element->visible() && element->kind() != ElementKind::Timer))
            candidates.push_back(element.get());
    }
    return candidates.empty() ? nullptr : candidates[std::size_t(below(int(candidates.size())))];
}

void Play::checkAWindowIsVisible(const Runtime& game)
{
    if (game.ended())
        return;
    for (const Form* form : game.loadedForms()) {
        if (form->visible())
            return;
    }
    fail("no window is visible while the game runs");
}

void Play::noteFormsSeen(const Runtime& game)
{
    for (const Form* form : game.loadedForms()) {
        if (form->visible())
            m_formsSeen.insert(form->name());
    }
}

std::unique_ptr<Runtime> Play::gameAt(std::size_t journeyPoint)
{
    const JourneyPoint& point = journeyPoints().at(journeyPoint);
    note("new game at " + point.name);
    auto game = Runtime::withEmbeddedAssets();
    bindGame(*game);
    startGame(*game);
    arrive(*game, point);
    ++m_games;
    return game;
}

std::uint64_t Play::revisions(const Runtime& game)
{
    std::uint64_t sum = 0;
    for (const Form* form : game.loadedForms())
        sum += form->revision();
    return sum;
}

std::vector<Element*> Play::draggableItems(const Runtime& game)
{
    std::vector<Element*> draggable;
    for (Form* form : game.loadedForms()) {
        for (const auto& element : form->elements()) {
            if (game.canDrag(*element))
                draggable.push_back(element.get());
        }
    }
    return draggable;
}

std::string Play::randomAnswer()
{
    switch (below(8)) {
    case 0:
        return {};
    case 1: {
        std::string text(10000, ' ');
        for (char& c : text)
            c = char('a' + below(26));
        return text;
    }
    case 2:
        return "\xff\xfe\xc3\x28\xa0\xa1\xed\xa0\x80"; // no valid UTF-8
    case 3:
        return "Příliš žluťoučký kůň úpěl ďábelské ódy";
    case 4: {
        std::string bytes(std::size_t(below(65)), '\0');
        for (char& c : bytes)
            c = char(below(256));
        return bytes;
    }
    case 5:
        return " \r\n\t ";
    case 6:
        return "man";
    default:
        return "Člověk";
    }
}

void Play::note(std::string event)
{
    m_trace.push_back("game " + std::to_string(m_games) + ", event " + std::to_string(m_events)
                      + ": " + std::move(event));
    // The oldest entries drop first once the trace exceeds 40.
    if (m_trace.size() > traceLength)
        m_trace.pop_front();
}

void Play::fail(const std::string& what)
{
    // Only the first failure is kept, with the trace as it stood then.
    if (!m_failure.empty())
        return;
    m_failure = what + "\nthe events that led to it:\n";
    for (const std::string& event : m_trace)
        m_failure += "  " + event + "\n";
}

} // namespace lindora::soak
