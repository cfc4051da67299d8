// The pyramid entrance and the tomb on the driven clock: the way through to
// Australia, the mummy's walk and the throw-out at the door, a fresh tomb on
// every entry after it, and drops that must change nothing.

#include "GameFixture.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

// One walk tick is 1000 ms of the driven clock. advanceToTick(n) goes to loadedAt + n * 1000.
constexpr std::int64_t walkTickMs = 1000;
// In twips. The expectations below move the mummy 50 twips left per tick: tick 30 gives 5760 -
// 1500 = 4260, and tick 67 gives 5760 - 3350 = 2410.
constexpr float mummyStartLeft = 5760;
constexpr float mummyTop = 1560;
// The tomb is still loaded at tick 67 and unloaded at tick 68, whether or not the coffin was
// opened.
constexpr int throwOutTick = 68;

const std::string throwOutCzech = "Uf, to bylo štěstí, málem mě tam zavřela.";
const std::string throwOutEnglish = "Uf, it was luck, it nearly shuted me.";

// What a drop could change in the tomb, and the panel's two boxes.
struct TombState {
    // The twelve fields are filled positionally by tombState(), so their order here must match the
    // order of the values there.
    std::string mummyState, mummyPicture, coffinPicture, czech, english;
    float mummyLeft, mummyWidth, mummyHeight;
    bool mummyShown, torchShown, gunpowderShown, walking;

    auto key() const
    {
        // std::tie holds references to the fields, and comparing two ties compares them member by
        // member. A field left out of key() would be ignored by operator==.
        return std::tie(mummyState, mummyPicture, coffinPicture, czech, english, mummyLeft,
                        mummyWidth, mummyHeight, mummyShown, torchShown, gunpowderShown, walking);
    }
    bool operator==(const TombState& other) const { return key() == other.key(); }
    friend std::ostream& operator<<(std::ostream& out, const TombState& s)
    {
        // Lets gtest print a readable state when EXPECT_EQ on two snapshots fails.
        return out << "MummyState \"" << s.mummyState << "\", " << s.mummyPicture << " at "
                   << s.mummyLeft << (s.mummyShown ? " shown" : " hidden") << ", coffin "
                   << s.coffinPicture << ", torch " << s.torchShown << ", gunpowder "
                   << s.gunpowderShown << ", walking " << s.walking << ", lines \"" << s.czech
                   << "\" / \"" << s.english << "\"";
    }
};

class PyramidTombTest : public GameTest {
protected:
    void SetUp() override
    {
        // An ASSERT failure inside SetUp stops the test before its body runs.
        arriveAt(Form15::form);
        ASSERT_TRUE(shown(Form15::form));
    }

    Element& mummy() { return element(Form16::Image3); }

    void enterTomb()
    {
        // Every tick is counted from loadedAt. A test that restarts the walk must set loadedAt
        // again, as the coffin-after-the-burn test does.
        click(Form15::Image2);
        loadedAt = game().now();
    }
    void advanceToTick(int tick) { advanceTo(loadedAt + tick * walkTickMs); }

    // A fresh tomb has the coffin closed and the mummy hidden at its start left with an empty tag.
    // The torch ("pochoden") and the gunpowder ("prach") are visible, and Timer1 is already
    // counting.
    void expectFreshTomb()
    {
        ASSERT_TRUE(shown(Form16::form));
        EXPECT_FALSE(shown(Form15::form));
        EXPECT_EQ(element(Form16::Image1).picture(), "tomb_coffin_closed");
        EXPECT_FALSE(mummy().visible());
        EXPECT_EQ(mummy().left(), mummyStartLeft);
        EXPECT_EQ(mummy().tag(), "");
        EXPECT_EQ(mummy().picture(), "tomb_mummy");
        EXPECT_TRUE(element(Form16::Image4).visible());
        EXPECT_EQ(element(Form16::Image4).tag(), "pochoden");
        EXPECT_TRUE(element(Form16::Image5).visible());
        EXPECT_EQ(element(Form16::Image5).tag(), "prach");
        EXPECT_TRUE(element(Form16::Timer1).enabled());
    }

    // Still loaded one tick before the door, gone at the next with the line pair.
    void expectThrowOutAtTick(int tick)
    {
        // Stepping to the tick before and blanking the panel there proves the pair checked at the
        // door is written by the throw-out itself.
        advanceToTick(tick - 1);
        ASSERT_NE(loaded(Form16::form), nullptr) << "thrown out before tick " << tick;
        EXPECT_FALSE(shown(Form15::form));
        clearLines();
        advanceToTick(tick);
        EXPECT_EQ(loaded(Form16::form), nullptr);
        EXPECT_TRUE(shown(Form15::form));
        expectLines(throwOutCzech, throwOutEnglish);
    }

    void clearLines()
    {
        element(Form4::Text2).setText("");
        element(Form4::Text1).setText("");
    }

    TombState tombState()
    {
        // Five strings, three floats, four bools, in TombState's member order.
        return {mummy().tag(), mummy().picture(), element(Form16::Image1).picture(), czech(),
                english(), mummy().left(), mummy().width(), mummy().height(),
                mummy().visible(), element(Form16::Image4).visible(),
                element(Form16::Image5).visible(), element(Form16::Timer1).enabled()};
    }

    std::int64_t loadedAt = 0;
};

TEST_F(PyramidTombTest, FromThePyramidThroughTheTombToAustralia)
{
    // The whole way through: the hint at the door; the tomb entered; the torch and sand named; the
    // coffin opened at tick 10 with the mummy 500 twips in; a click on the unburnt mummy; the
    // gunpowder, then the torch at tick 12. After that, the bottle is taken on to Australia.
    click(Form15::Image1);
    expectLines("Nebezpečí", "Dangers");
    EXPECT_TRUE(shown(Form15::form));

    EXPECT_EQ(loaded(Form16::form), nullptr);
    enterTomb();
    expectFreshTomb();

    click(Form16::Image4);
    expectLines("Pochodeň", "Burn stick");
    click(Form16::Image5);
    expectLines("Pisek", "Sand");

    advanceToTick(10);
    click(Form16::Image1);
    EXPECT_EQ(element(Form16::Image1).picture(), "tomb_coffin_open");
    EXPECT_TRUE(mummy().visible());
    EXPECT_EQ(mummy().left(), mummyStartLeft - 10 * 50);
    click(Form16::Image3); // not burnt yet: nothing
    expectLines("Pisek", "Sand");
    EXPECT_TRUE(shown(Form16::form));

    drag(Form16::Image5, Form16::Image3);
    expectLines("Teď už by mohla hořet.", "Now it can burn.");
    // The gunpowder tags the mummy "pm" and is used up, but the walk goes on.
    EXPECT_EQ(mummy().tag(), "pm");
    EXPECT_FALSE(element(Form16::Image5).visible());
    EXPECT_TRUE(element(Form16::Timer1).enabled());

    advanceToTick(12);
    drag(Form16::Image4, Form16::Image3);
    expectLines("Ted se rozhorela. Zbyla tu po ní nějaká láhev.",
                "Now it burned. Some bottle was left here after it.");
    // The burn turns the mummy into a 1650 by 1650 bottle tagged "a" and stops Timer1. Its left
    // stays where tick 12 put it: 5760 - 600 = 5160.
    EXPECT_EQ(mummy().tag(), "a");
    EXPECT_EQ(mummy().picture(), "tomb_bottle");
    EXPECT_EQ(mummy().width(), 1650);
    EXPECT_EQ(mummy().height(), 1650);
    EXPECT_EQ(mummy().left(), mummyStartLeft - 12 * 50);
    EXPECT_EQ(mummy().top(), mummyTop);
    EXPECT_FALSE(element(Form16::Image4).visible());
    EXPECT_FALSE(element(Form16::Timer1).enabled());

    // The walk has stopped: long past the 68th tick the bottle still stands.
    advanceToTick(200);
    EXPECT_TRUE(shown(Form16::form));
    EXPECT_EQ(mummy().left(), mummyStartLeft - 12 * 50);

    click(Form16::Image3);
    expectLines("A mám další láhev.", "And I have next bottle.");
    EXPECT_TRUE(shown(Form17::form));
    EXPECT_FALSE(shown(Form16::form));
    // The tomb stays loaded but hidden behind Form17.
    EXPECT_NE(loaded(Form16::form), nullptr);
    EXPECT_FALSE(shown(Form15::form));
    // The whole path runs without a single message box.
    EXPECT_TRUE(boxes.messages.empty());
}

// ---- The mummy's walk ----------------------------------------------------------------

struct Walk {
    const char* name;
    std::optional<int> openAtTick;  // the coffin click, right after this tick
    bool openTwice;                 // a second click half a tick later
    // The expected left: at the coffin click when there is one, otherwise at tick 67 while the
    // mummy is still hidden.
    float leftSeen;

    friend std::ostream& operator<<(std::ostream& out, const Walk& w) { return out << w.name; }
};

class MummyWalk : public PyramidTombTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(MummyWalk, ShowsTheMummyWhereItHasGotToAndThrowsOutAtTheDoor)
{
    const Walk& w = GetParam();
    enterTomb();
    if (w.openAtTick) {
        advanceToTick(*w.openAtTick);
        click(Form16::Image1);
        EXPECT_TRUE(mummy().visible());
        // A first click shows the mummy where the hidden walk has brought it.
        EXPECT_EQ(mummy().left(), w.leftSeen);
        if (w.openTwice) {
            // The second click falls half a tick later. One tick after the first click, the mummy
            // must be exactly one 50-twip step on.
            advance(walkTickMs / 2);
            click(Form16::Image1);
            advanceToTick(*w.openAtTick + 1);
            EXPECT_EQ(mummy().left(), w.leftSeen - 50) << "the second click broke the pace";
        }
    } else {
        // Never clicked, the mummy still walks while hidden and reaches 2410 by tick 67.
        advanceToTick(throwOutTick - 1);
        EXPECT_FALSE(mummy().visible());
        EXPECT_EQ(mummy().left(), w.leftSeen);
    }
    expectThrowOutAtTick(throwOutTick);
}

INSTANTIATE_TEST_SUITE_P(
    PyramidTomb, MummyWalk,
    ::testing::Values(Walk{"NeverSeenWithoutAClick", std::nullopt, false, 2410},
                      Walk{"OpenedAtOnce", 0, false, 5760},
                      Walk{"OpenedAfter30Ticks", 30, false, 4260},
                      Walk{"OpenedTwiceKeepsThePace", 30, true, 4260},
                      Walk{"OpenedAfter67TicksOneBeforeTheDoor", 67, false, 2410}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PyramidTombTest, EnteringAgainAfterAThrowOutStartsAfresh)
{
    enterTomb();
    const std::uint64_t firstVisit = loaded(Form16::form)->instance();
    // The gunpowder is on the mummy before the throw-out. It must not carry into the next visit.
    advanceToTick(20);
    click(Form16::Image1);
    drag(Form16::Image5, Form16::Image3);
    ASSERT_EQ(mummy().tag(), "pm");
    expectThrowOutAtTick(throwOutTick);

    // A new instance and a fresh tomb, with the door again 68 ticks from this entry.
    enterTomb();
    EXPECT_NE(loaded(Form16::form)->instance(), firstVisit);
    expectFreshTomb();
    expectThrowOutAtTick(throwOutTick);
}

// ---- Drops ---------------------------------------------------------------------------

TEST_F(PyramidTombTest, TheTorchBeforeTheGunpowderOnlyHints)
{
    enterTomb();
    // The coffin is opened at tick 0. The torch is then dropped twice, to show that the first hint
    // leaves nothing the second could act on.
    click(Form16::Image1);
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        clearLines();
        const TombState before = tombState();
        drag(Form16::Image4, Form16::Image3);
        expectLines("Neni horlava. Chtelo by to nejaky strelny prach.",
                    "It isn´t combustibl. It wants some gunpowder.");
        TombState after = tombState();
        // The snapshot before was taken with blank lines. Blanking the lines afterwards leaves
        // every other field to compare.
        after.czech = after.english = "";
        EXPECT_EQ(after, before);
    }

    // The gunpowder is used up at once, and the torch then burns the mummy.
    drag(Form16::Image5, Form16::Image3);
    // Only after the gunpowder does the same torch drop burn the mummy.
    drag(Form16::Image4, Form16::Image3);
    EXPECT_EQ(mummy().tag(), "a");
    EXPECT_EQ(mummy().picture(), "tomb_bottle");
}

struct StrayDrop {
    const char* name;
    ElementId source;
    // With no target, the source is dropped at twips (4500, 5700) of the tomb window.
    std::optional<ElementId> target; // none: a bare spot of the tomb's floor
    bool powdered;                   // the gunpowder already on the mummy

    friend std::ostream& operator<<(std::ostream& out, const StrayDrop& d) { return out << d.name; }
};

class TombStrayDrop : public PyramidTombTest, public ::testing::WithParamInterface<StrayDrop> {};

// The inventory holds no item here in the game; these slots are filled only to
// show that nothing but the torch and the gunpowder counts on the mummy.
TEST_P(TombStrayDrop, ChangesNothing)
{
    const StrayDrop& d = GetParam();
    // Slot 1 gets "kamen", slot 2 gets "y", and slot 3 stays visible with an empty tag.
    slot(1).setVisible(true);
    slot(1).setTag("kamen");
    slot(2).setVisible(true);
    slot(2).setTag("y");
    slot(3).setVisible(true);
    slot(3).setTag("");
    enterTomb();
    advanceToTick(5);
    click(Form16::Image1);
    if (d.powdered)
        drag(Form16::Image5, Form16::Image3);
    // The snapshot is taken after the optional gunpowder, so the powdered cases compare against
    // the "pm" state.
    const TombState before = tombState();
    const std::string slotTwoTag = slot(2).tag();

    if (d.target)
        drag(d.source, *d.target);
    else
        game().drop(element(d.source), game().form(Form16::form), 4500, 5700); // on the floor

    // Slot 2's tag and the visibility of all three slots are checked as well, which covers the
    // drops aimed at item slot 2.
    EXPECT_EQ(tombState(), before);
    EXPECT_EQ(slot(2).tag(), slotTwoTag);
    EXPECT_TRUE(slot(1).visible());
    EXPECT_TRUE(slot(2).visible());
    EXPECT_TRUE(slot(3).visible());
}

INSTANTIATE_TEST_SUITE_P(
    PyramidTomb, TombStrayDrop,
    ::testing::Values(
        StrayDrop{"TorchOnTheCoffin", Form16::Image4, Form16::Image1, false},
        StrayDrop{"GunpowderOnTheCoffin", Form16::Image5, Form16::Image1, false},
        StrayDrop{"GunpowderOnTheTorch", Form16::Image5, Form16::Image4, false},
        StrayDrop{"TorchOnTheFloor", Form16::Image4, std::nullopt, true},
        StrayDrop{"GunpowderOnTheFloor", Form16::Image5, std::nullopt, false},
        StrayDrop{"TorchOnItemSlot2", Form16::Image4, Form9::Image2, true},
        StrayDrop{"GunpowderOnItemSlot2", Form16::Image5, Form9::Image2, false},
        StrayDrop{"RockOnTheMummy", Form9::Image1, Form16::Image3, false},
        StrayDrop{"RockOnThePowderedMummy", Form9::Image1, Form16::Image3, true},
        StrayDrop{"UntaggedItemOnTheMummy", Form9::Image3, Form16::Image3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The coffin after the burn ----------------------------------------------------------

// The coffin sets the bottle walking; taken in time it still leads to
// Australia, and the hidden tomb throws the princess out all the same later.
TEST_F(PyramidTombTest, TheCoffinAfterTheBurnSetsTheBottleWalking)
{
    // Burnt at tick 0, so the bottle sits at the start left with Timer1 stopped.
    enterTomb();
    click(Form16::Image1);
    drag(Form16::Image5, Form16::Image3);
    drag(Form16::Image4, Form16::Image3);
    ASSERT_EQ(mummy().tag(), "a");

    advanceToTick(10);
    // Ten ticks on, nothing has moved: the burn stopped the walk.
    EXPECT_EQ(mummy().left(), mummyStartLeft);
    click(Form16::Image1);
    // The coffin click starts Timer1 again, now with the bottle in place of the mummy.
    EXPECT_TRUE(element(Form16::Timer1).enabled());
    loadedAt = game().now(); // the walk counts from this click now
    advanceToTick(5);
    // Five ticks after the new start, the bottle is 5 * 50 = 250 twips in.
    EXPECT_EQ(mummy().left(), mummyStartLeft - 5 * 50);

    // A walking bottle still leads on to Australia when clicked.
    click(Form16::Image3);
    expectLines("A mám další láhev.", "And I have next bottle.");
    ASSERT_TRUE(shown(Form17::form));
    EXPECT_FALSE(shown(Form16::form));

    // Counted from the reset loadedAt, the hidden tomb still throws out at tick 68. Form17 stays
    // shown beside the pyramid entrance.
    expectThrowOutAtTick(throwOutTick);
    EXPECT_TRUE(shown(Form17::form));
}

} // namespace
} // namespace lindora::testing
