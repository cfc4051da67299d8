/*
 * Random play straight into the runtime, which also answers the game's message and input boxes.
 * Each event records its cause and the element it acted on; beforeEvent snapshots the four
 * inventory item slots and check compares them afterwards. A slot that lost or changed its item
 * must match an intendedUses entry for that slot, old tag, new tag and cause, or the run fails.
 */
#include "RandomPlay.h"

#include "IntendedUses.h"


namespace lindora::soak {

namespace {

// The window whose Image1 to Image4 hold the carried items, one per slot.
constexpr std::string_view inventory = "Form9";

std::string nameOf(const Element& element)
{
    return element.form().name() + "." + element.name();
}

std::string nameOf(ElementId id)
{
    return std::string(id.form) + "." + std::string(id.name);
}

// An intended use whose element name starts with Timer is matched by a clock advance rather than
// by a click or drop.
bool isTimer(ElementId id)
{
    return id.name.starts_with("Timer");
}

} // namespace

RandomPlay::RandomPlay(std::uint64_t seed)
    : Play(seed)
{
    newGame(0);
}

void RandomPlay::newGame(std::size_t journeyPoint)
{
    m_game = gameAt(journeyPoint);
    // Set after arrive, which answers the main path's boxes with scripted ones; from here on
    // message and input come to this object.
    m_game->setModalBoxes(this);
}

void RandomPlay::beforeEvent()
{
    m_cause = Cause::Other;
    m_causeElement.clear();
    // The slots before the event, which check compares with the slots after it.
    m_slotsBefore = itemSlots();
}

void RandomPlay::play()
{
    // The shares add up to 1000: a roll of 0–369 clicks, 370–629 drops, 630–889 advances the
    // clock, 890–996 presses a key and 997–999 closes a box.
    static constexpr Event<RandomPlay> events[] = {
        {370, &RandomPlay::click},         {260, &RandomPlay::drop},
        {260, &RandomPlay::advanceClock},  {107, &RandomPlay::key},
        {3, &RandomPlay::closeBox},
    };
    playOneOf(*this, events);
}

void RandomPlay::click()
{
    Form* form = randomVisibleForm(*m_game);
    Element* element = form ? randomElement(*form) : nullptr;
    if (!element)
        return;
    note("click " + nameOf(*element));
    m_cause = Cause::Click;
    m_causeElement = nameOf(*element);
    m_game->click(*element);
}

void RandomPlay::drop()
{
    const std::vector<Element*> draggable = draggableItems(*m_game);
    Form* target = randomVisibleForm(*m_game);
    // With nothing to drag or no window to drop on, the event becomes a click.
    if (draggable.empty() || !target) {
        click();
        return;
    }
    Element& source = *draggable[std::size_t(below(int(draggable.size())))];
    auto within = [&](float start, float size) {
        return start + std::uniform_real_distribution<float>(0, std::max(size, 1.0f))(m_random);
    };
    float x = 0;
    float y = 0;
    std::string container;
    // One drop in four lands at any point of the window's client area rather than over a chosen
    // element.
    Element* over = below(4) == 0 ? nullptr : randomElement(*target);
    if (over) {
        x = within(over->left(), over->width());
        y = within(over->top(), over->height());
        container = over->container();
    } else {
        x = within(0, target->layout().client.width);
        y = within(0, target->layout().client.height);
    }
    Element* hit = target->elementAt(x, y, container);
    note("drop " + nameOf(source) + " on " + (hit ? nameOf(*hit) : target->name()));
    m_cause = Cause::Drop;
    // A drop that hits no element leaves the cause element empty, so it matches no intended use.
    m_causeElement = hit ? nameOf(*hit) : std::string();
    m_game->drop(source, *target, x, y, container);
}

void RandomPlay::key()
{
    Form* form = randomVisibleForm(*m_game);
    if (!form)
        return;
    if (below(2) == 0) {
        const int character = 1 + below(255);
        note("key press " + std::to_string(character) + " in " + form->name());
        m_game->keyPress(*form, character);
    } else {
        const int code = below(256);
        note("key up " + std::to_string(code) + " in " + form->name());
        m_game->keyUp(*form, code, below(8));
    }
}

void RandomPlay::closeBox()
{
    if (Form* form = randomVisibleForm(*m_game)) {
        note("close box of " + form->name());
        m_game->closeBox(*form);
    }
}

void RandomPlay::advanceClock()
{
    const std::int64_t ms = randomWhile();
    note("advance " + std::to_string(ms) + " ms");
    m_cause = Cause::Clock;
    m_game->advanceBy(ms);
}

void RandomPlay::message(const std::string&, const std::string& prompt)
{
    note("message box: " + prompt.substr(0, 60));
    tryInputWhileABoxIsOpen();
}

std::string RandomPlay::input(const std::string&, const std::string& prompt)
{
    tryInputWhileABoxIsOpen();
    std::string answer = randomAnswer();
    note("input box: " + prompt.substr(0, 60) + " <- " + std::to_string(answer.size()) + " bytes");
    return answer;
}

// While a box is open, input to any window must change nothing.
void RandomPlay::tryInputWhileABoxIsOpen()
{
    Form* form = randomVisibleForm(*m_game);
    Element* element = form ? randomElement(*form) : nullptr;
    if (!element)
        return;
    // The summed revision of all loaded windows moves with any visible change, so an unequal sum
    // means the click or key press did something.
    const std::uint64_t before = revisions(*m_game);
    m_game->click(*element);
    m_game->keyPress(*form, 'a');
    if (revisions(*m_game) != before)
        fail("a click on " + nameOf(*element) + " ran while a box was open");
}

std::array<RandomPlay::SlotState, 4> RandomPlay::itemSlots()
{
    std::array<SlotState, 4> states{};
    // Looking must not load the inventory: read it only when it is loaded.
    Form* window = m_game ? m_game->loadedForm(inventory) : nullptr;
    // With the inventory not loaded, every slot stays hidden with an empty tag, and check skips
    // it.
    for (int slot = 0; window && slot < 4; ++slot) {
        const Element& held = window->element("Image" + std::to_string(slot + 1));
        states[std::size_t(slot)] = {held.visible(), held.tag()};
    }
    return states;
}

void RandomPlay::check()
{
    const std::array<SlotState, 4>& before = m_slotsBefore;
    checkAWindowIsVisible(*m_game);
    const std::array<SlotState, 4> after = itemSlots();
    for (int slot = 0; slot < 4; ++slot) {
        const SlotState& was = before[std::size_t(slot)];
        const SlotState& is = after[std::size_t(slot)];
        // Slots empty before the event, or still showing the same item, need no use; an item
        // appearing is never a failure.
        if (!was.visible || (is.visible && is.tag == was.tag))
            continue;
        if (!intended(slot + 1, was, is)) {
            fail("item slot " + std::to_string(slot + 1) + ": \"" + was.tag + "\" became "
                 + (is.visible ? "\"" + is.tag + "\"" : "nothing") + ", by no intended use");
        }
    }
}

bool RandomPlay::intended(int slot, const SlotState& before, const SlotState& after) const
{
    // A hidden slot counts as gone, so it matches only uses whose becomes is gone.
    const std::string_view becomes = after.visible ? std::string_view(after.tag) : gone;
    for (const IntendedUse& use : intendedUses()) {
        if (use.slot != slot || use.becomes != becomes
            || (use.tag != anyItem && use.tag != before.tag))
            continue;
        // A timer use accepts any clock advance; any other use needs a click or drop on exactly
        // that element, so key presses and closed boxes never account for a change.
        if (isTimer(use.by) ? m_cause == Cause::Clock
                            : (m_cause == Cause::Click || m_cause == Cause::Drop)
                                  && m_causeElement == nameOf(use.by))
            return true;
    }
    return false;
}

} // namespace lindora::soak
