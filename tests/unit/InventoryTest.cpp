/*
 * Checks the inventory window's item-combination rules by dropping one item slot onto another and
 * reading slot 2's Tag, picture and size, all four slots' visibility and the Czech line. Each
 * parameterised case fills the four slots with a visibility and a Tag, writes a known line pair,
 * and then performs its drops in order. The table covers two chains: list then vetev turn lahev
 * into ll and then lll, and guma then butr turn y into prak and then pkp. It also covers exact
 * matching of tags, hidden slots, and drops that do not land on slot 2. Two further tests cover
 * the window's first showing and drops on its background.
 */
#include "GameFixture.h"

#include "shell/DialoguePanel.h"
#include "shell/Inventory.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace lindora::forms;
using lindora::Element;
using lindora::ElementId;
using lindora::Runtime;

// Item slot number n maps to slotIds[n - 1].
constexpr std::array<ElementId, 4> slotIds{Form9::Image1, Form9::Image2, Form9::Image3,
                                           Form9::Image4};

// A known pair written before the drops, so any line a rule writes shows up as a change.
constexpr const char* englishBefore = "The English line of the last pair.";
constexpr const char* czechBefore = "Česká věta posledního páru.";

// An item slot before the drops: shown or hidden (empty), and its Tag.
struct SlotState {
    bool visible;
    const char* tag;
};
// A visible slot with this Tag.
constexpr SlotState held(const char* tag) { return {true, tag}; }
// A hidden slot that still carries an old Tag, used to prove hidden slots take no drop.
constexpr SlotState emptyWith(const char* tag) { return {false, tag}; }
constexpr SlotState empty = emptyWith("");
using Slots = std::array<SlotState, 4>;

// The look slot 2 is expected to take afterwards: kept, or copied from Form9's Image5 (slingshot)
// or Image6 (loaded slingshot).
enum class Look { Unchanged, Slingshot, LoadedSlingshot };

// Slot numbers are 1-based. The target defaults to 2, the slot every rule combines onto.
struct Drop {
    int dragged; // item slot number
    int target = 2;
};

// One drop scenario. A null czechAfter means the Czech line must still be czechBefore.
struct CombinationCase {
    const char* name;
    Slots before;
    std::vector<Drop> drops;
    const char* slot2Tag;              // afterwards
    std::array<bool, 4> visibleAfter;  // slots 1 to 4
    Look slot2Look;
    const char* czechAfter;            // null: no Czech line written
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const CombinationCase& c) { return out << c.name; }

// Case LeafRetagsWhateverSlot2Holds shows that dropping list does not check slot 2's old Tag. Case
// BranchFirstDoesNothing shows that vetev only works once slot 2 holds ll.
const std::vector<CombinationCase> combinationCases{
    // The bottle chain.
    {"LeafIntoBottle", {{empty, held("lahev"), held("list"), held("vetev")}}, {{3}},
     "ll", {false, true, false, true}, Look::Unchanged, "List by tam byl"},
    {"LeafThenBranch", {{empty, held("lahev"), held("list"), held("vetev")}}, {{3}, {4}},
     "lll", {false, true, false, false}, Look::Unchanged,
     "Teď už jen zalít vodou a říct aknarvom."},
    {"BranchFirstDoesNothing", {{empty, held("lahev"), held("list"), held("vetev")}}, {{4}},
     "lahev", {false, true, true, true}, Look::Unchanged, nullptr},
    {"BranchFirstThenLeafThenBranch", {{empty, held("lahev"), held("list"), held("vetev")}}, {{4}, {3}, {4}},
     "lll", {false, true, false, false}, Look::Unchanged,
     "Teď už jen zalít vodou a říct aknarvom."},
    {"BranchOnFinishedBottleDoesNothing", {{empty, held("lll"), empty, held("vetev")}}, {{4}},
     "lll", {false, true, false, true}, Look::Unchanged, nullptr},
    {"LeafRetagsWhateverSlot2Holds", {{empty, held("y"), held("list"), empty}}, {{3}},
     "ll", {false, true, false, false}, Look::Unchanged, "List by tam byl"},

    // The slingshot chain.
    {"RubberLeafOntoForkedStick", {{held("guma"), held("y"), held("butr"), empty}}, {{1}},
     "prak", {false, true, true, false}, Look::Slingshot, "Vznikla z toho prak."},
    {"RubberLeafThenLump", {{held("guma"), held("y"), held("butr"), empty}}, {{1}, {3}},
     "pkp", {false, true, false, false}, Look::LoadedSlingshot, "Tak a je nabito."},
    {"LumpOnForkedStickDoesNothing", {{held("guma"), held("y"), held("butr"), empty}}, {{3}},
     "y", {true, true, true, false}, Look::Unchanged, nullptr},
    {"LumpFirstThenRubberLeafThenLump", {{held("guma"), held("y"), held("butr"), empty}}, {{3}, {1}, {3}},
     "pkp", {false, true, false, false}, Look::LoadedSlingshot, "Tak a je nabito."},
    // A hidden slot takes no drop, even where its old Tag would fit rule 3.
    {"RubberLeafOnEmptySlot2DoesNothing", {{held("guma"), emptyWith("y"), held("butr"), empty}},
     {{1}}, "y", {true, false, true, false}, Look::Unchanged, nullptr},

    // Exact, case-sensitive tags.
    {"CapitalLeafMatchesNothing", {{empty, held("lahev"), held("List"), empty}}, {{3}},
     "lahev", {false, true, true, false}, Look::Unchanged, nullptr},
    {"LeafWithTrailingBlankMatchesNothing", {{empty, held("lahev"), held("list "), empty}},
     {{3}}, "lahev", {false, true, true, false}, Look::Unchanged, nullptr},
    {"BranchWithCapitalMatchesNothing", {{empty, held("ll"), empty, held("Vetev")}}, {{4}},
     "ll", {false, true, false, true}, Look::Unchanged, nullptr},
    {"RubberLeafInCapitalsMatchesNothing", {{held("GUMA"), held("y"), empty, empty}}, {{1}},
     "y", {true, true, false, false}, Look::Unchanged, nullptr},
    {"LumpWithLeadingBlankMatchesNothing", {{empty, held("prak"), held(" butr"), empty}},
     {{3}}, "prak", {false, true, true, false}, Look::Unchanged, nullptr},
    {"Slot2OnlyMatchesExactly", {{empty, held("Prak"), held("butr"), empty}}, {{3}},
     "Prak", {false, true, true, false}, Look::Unchanged, nullptr},

    // Slot 2 on itself, and drops on the other slots.
    {"BottleOnItself", {{empty, held("lahev"), empty, empty}}, {{2, 2}},
     "lahev", {false, true, false, false}, Look::Unchanged, nullptr},
    {"SlingshotOnItself", {{empty, held("prak"), empty, empty}}, {{2, 2}},
     "prak", {false, true, false, false}, Look::Unchanged, nullptr},
    {"LeafOnBranchSlot", {{empty, held("lahev"), held("list"), held("vetev")}}, {{3, 4}},
     "lahev", {false, true, true, true}, Look::Unchanged, nullptr},
    {"RubberLeafOnLumpSlot", {{held("guma"), held("y"), held("butr"), empty}}, {{1, 3}},
     "y", {true, true, true, false}, Look::Unchanged, nullptr},
    {"LumpOnRubberLeafSlot", {{held("guma"), held("prak"), held("butr"), empty}}, {{3, 1}},
     "prak", {true, true, true, false}, Look::Unchanged, nullptr},
};

class CombinationRulesTest : public lindora::testing::GameTest,
                             public ::testing::WithParamInterface<CombinationCase> {
protected:
    CombinationRulesTest()
    {
        // The inventory must be shown before slots are filled.
        click(Form1::Label5); // the dialogue panel's Load shows the inventory
        lindora::linePair(game(), czechBefore, englishBefore);
    }


    // Sets visibility and Tag of slots 1 to 4 from the case.
    void fill(const Slots& slots)
    {
        for (int number = 1; number <= 4; ++number) {
            slot(number).setVisible(slots[number - 1].visible);
            slot(number).setTag(slots[number - 1].tag);
        }
    }
};

TEST_P(CombinationRulesTest, DropOnItemSlot)
{
    const CombinationCase& c = GetParam();
    ASSERT_TRUE(shown(Form9::form));
    // The forked stick's look (86x112), so that the slingshots' size is a change.
    slot(2).setPicture(element(Form9::Image4).picture());
    // The reference look is taken after the common picture is set, so Look::Unchanged compares
    // against that picture.
    fill(c.before);
    const std::string pictureBefore = slot(2).picture();
    const float widthBefore = slot(2).width();
    const float heightBefore = slot(2).height();

    // Drops are applied in order, so earlier drops change what later ones find.
    for (const Drop& drop : c.drops)
        drag(slotIds[drop.dragged - 1], slotIds[drop.target - 1]);

    EXPECT_EQ(slot(2).tag(), c.slot2Tag);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(slot(number).visible(), c.visibleAfter[number - 1]) << "item slot " << number;

    switch (c.slot2Look) {
    case Look::Unchanged:
        EXPECT_EQ(slot(2).picture(), pictureBefore);
        EXPECT_EQ(slot(2).width(), widthBefore);
        EXPECT_EQ(slot(2).height(), heightBefore);
        break;
    case Look::Slingshot:
    case Look::LoadedSlingshot: {
        const ElementId holder = c.slot2Look == Look::Slingshot ? Form9::Image5 : Form9::Image6;
        EXPECT_EQ(slot(2).picture(), element(holder).picture());
        EXPECT_NE(element(Form9::Image5).picture(), element(Form9::Image6).picture());
        // Both slingshot looks resize slot 2 to 136x112 pixels, given in twips.
        EXPECT_EQ(slot(2).width(), 136 * Runtime::TwipsPerPixel);
        EXPECT_EQ(slot(2).height(), 112 * Runtime::TwipsPerPixel);
        break;
    }
    }
    // The slot grows from where it stood.
    EXPECT_EQ(slot(2).left(), 2400);
    EXPECT_EQ(slot(2).top(), 120);

    // A matching rule writes its Czech line. When no rule matches, the earlier line stays.
    EXPECT_EQ(czech(), c.czechAfter ? c.czechAfter : czechBefore);
    EXPECT_EQ(english(), englishBefore) << "the rules write Czech-only lines";
}

// Each case is named after its name field, which must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Inventory, CombinationRulesTest, ::testing::ValuesIn(combinationCases),
                         [](const auto& info) { return std::string(info.param.name); });

class InventoryTest : public lindora::testing::GameTest {};

// On its first showing through the dialogue panel, every item slot and both slingshot holders are
// hidden.
TEST_F(InventoryTest, ShownByTheDialoguePanelWithEverySlotEmpty)
{
    click(Form1::Label5);
    ASSERT_TRUE(shown(Form9::form));
    for (int number = 1; number <= 4; ++number)
        EXPECT_FALSE(lindora::itemSlot(game(), number).visible()) << "item slot " << number;
    EXPECT_FALSE(element(Form9::Image5).visible());
    EXPECT_FALSE(element(Form9::Image6).visible());
}

// A leaf dropped on the bottle would retag it. Here it is dropped on empty background instead, so
// the Tag, the leaf's visibility and the Czech line must all stay.
TEST_F(InventoryTest, DropsOnTheWindowBackgroundDoNothing)
{
    click(Form1::Label5);
    lindora::linePair(game(), czechBefore, englishBefore);
    Element& leaf = lindora::itemSlot(game(), 3);
    leaf.setVisible(true);
    leaf.setTag("list");
    Element& bottle = lindora::itemSlot(game(), 2);
    bottle.setVisible(true);
    bottle.setTag("lahev");

    // Right of item slot 4: only the window's background.
    game().drop(leaf, game().form(Form9::form), 12000, 1200);

    EXPECT_EQ(bottle.tag(), "lahev");
    EXPECT_TRUE(leaf.visible());
    EXPECT_EQ(czech(), czechBefore);
}

} // namespace
