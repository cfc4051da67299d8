// America on the driven clock: from the new-game click through the city map,
// the road crossing, the street, the shop and the brook to the Antarctic, and
// the slips a player can make on the way.

#include "GameFixture.h"
#include "shell/Inventory.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr int tick = Runtime::TimerResolutionMs;

constexpr Color cyan{0x00FFFF00u};
constexpr Color black{0x00000000u};

constexpr Item rock{"kamen", "rock", 585, 600};
constexpr Item coin{"mince", "coin", 675, 465};
constexpr Item recipe{"recept", "shop_recipe", 1650, 1650};
constexpr Item emptyBottle{"lahev", "shop_bottle_empty", 1650, 1650};
constexpr Item leaf{"list", "leaf", 1440, 1455};
constexpr Item branch{"vetev", "branch", 1290, 1680};

// When to press "Up-Nahoru", in referee ticks since the crossing loaded; each
// press comes right after that tick. The lane-4 long vehicle covers the
// figure's column from the start until its 80th tick and the lane-2 car
// reaches it at tick 26, so the figure hurries to row 3 (whose car comes only
// at tick 95) and waits there; from tick 85 it goes up a row a tick while the
// lane-5 vehicle is away (it wraps at tick 41 and is back over the column at
// tick 130). The goal test holds at tick 89.
constexpr std::array upPresses{0, 1, 2, 85, 86, 87, 88};
constexpr int goalTick = 89;

enum class ShopStage { RockTaken, CoinTaken, Sold };

class AmericaTest : public GameTest {
protected:
    // From the city map's click on, with the crossing just loaded.
    void crossRoad()
    {
        ASSERT_TRUE(shown(Form6::form));
        const std::int64_t loadedAt = game().now();
        for (const int after : upPresses) {
            advanceTo(loadedAt + std::int64_t(after) * tick);
            ASSERT_TRUE(shown(Form6::form)) << "hit before the press after tick " << after;
            click(Form6::Command4);
        }
        advanceTo(loadedAt + std::int64_t(goalTick) * tick);
    }

    void reachCrossing()
    {
        startJourney();
        click(Form5::Image1);
    }

    void reachShop()
    {
        reachCrossing();
        crossRoad();
        click(Form7::Image2);
        advance(tick + 5000);
        ASSERT_TRUE(shown(Form8::form));
    }

    void reachShopStage(ShopStage stage)
    {
        reachShop();
        click(Form8::Image3);
        if (stage == ShopStage::RockTaken)
            return;
        drag(Form9::Image1, Form8::Image4);
        advance(4000); // the bowl is upright again
        click(Form8::Image5);
        if (stage == ShopStage::CoinTaken)
            return;
        buy();
    }

    // The coin on the seller; the sale comes at the next tick.
    void buy()
    {
        drag(Form9::Image2, Form8::Image1);
        advance(tick);
        soldAt = game().now();
    }

    // From any stage of the shop to the brook scene's first second.
    void finishShop(ShopStage stage)
    {
        if (stage == ShopStage::RockTaken) {
            drag(Form9::Image1, Form8::Image4);
            advance(4000);
            click(Form8::Image5);
        }
        if (stage != ShopStage::Sold)
            buy();
        advanceTo(soldAt + 3000);
        ASSERT_TRUE(shown(Form10::form));
    }

    void reachBrook()
    {
        reachShopStage(ShopStage::Sold);
        finishShop(ShopStage::Sold);
    }

    // The tree's leaf and branch into the bottle: the bottle with leaf and branch.
    void mixBottle()
    {
        click(Form10::Image1);
        drag(Form9::Image3, Form9::Image2);
        drag(Form9::Image4, Form9::Image2);
    }

    void brewFirstBottle()
    {
        drag(Form9::Image2, Form10::Image2);
        advance(3000 + 4000);
    }

    std::int64_t soldAt = 0;
};

TEST_F(AmericaTest, WalkthroughFromNewGameToTheAntarctic)
{
    // The intro, then the city map with both boxes emptied.
    click(Form1::Label5);
    EXPECT_TRUE(shown(Form4::form));
    EXPECT_TRUE(shown(Form9::form));
    EXPECT_EQ(inventoryColor(), cyan);
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);
    advance(31999);
    EXPECT_EQ(loaded(Form5::form), nullptr);
    EXPECT_EQ(english(), "At all the world. You´ll get to every place sorting out magic riddle.");
    advance(1);
    ASSERT_TRUE(shown(Form5::form));
    expectLines("", "");

    // The city map.
    click(Form5::Image1);
    expectLines("Nejbližší obchod je támhle naproti. Tak jdeme.",
                "The nearest shop is over there. Let´s go.");
    EXPECT_EQ(loaded(Form5::form), nullptr);
    ASSERT_TRUE(shown(Form6::form));
    EXPECT_EQ(element(Form6::Image1).left(), 4680);
    EXPECT_EQ(element(Form6::Image1).top(), 5760);

    // The road crossing, won without a hit.
    const std::int64_t crossingLoaded = game().now();
    crossRoad();
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(game().now() - crossingLoaded, goalTick * tick);
    expectLines("Uf, to bylo štěstí.", "Uf, it was luck.");
    EXPECT_EQ(loaded(Form6::form), nullptr);
    ASSERT_TRUE(shown(Form7::form));

    // The street: the sign, then the passer-by's question and his answer.
    click(Form7::Image1);
    expectLines("Je zavřeno", "It´s closed.");
    click(Form7::Image2);
    advance(tick - 1);
    expectLines("Je zavřeno", "It´s closed.");
    advance(1);
    expectLines("Nevíte o nějakém kouzelném nápoji?", "Don´t you know about some magic drink?");
    advance(4999);
    EXPECT_TRUE(shown(Form7::form));
    EXPECT_EQ(loaded(Form8::form), nullptr);
    advance(1);
    expectLines("Nejlepší nápoje prodávají u Sochy svobody.",
                "The best drin you can buy about Statue of Liberty.");
    EXPECT_FALSE(shown(Form7::form));
    EXPECT_NE(loaded(Form7::form), nullptr);
    ASSERT_TRUE(shown(Form8::form));

    // The shop: the rock.
    EXPECT_EQ(inventoryColor(), cyan);
    click(Form8::Image3);
    EXPECT_FALSE(element(Form8::Image3).visible());
    expectLines("Nějaký kámen by se mohl hodit.", "Some rock could be handy.");
    expectHolds(1, rock);
    expectEmpty(2);

    // The rock on the bowl: the bowl tips, the coin spills.
    drag(Form9::Image1, Form8::Image4);
    expectLines("Jejda, moje mince se rozsypaly.", "Oops, my money are spilled.");
    EXPECT_EQ(element(Form8::Image4).picture(), "shop_bowl_tipped");
    EXPECT_EQ(element(Form8::Image4).width(), 1680);
    EXPECT_TRUE(element(Form8::Image5).visible());
    expectEmpty(1);
    advance(3999);
    EXPECT_EQ(element(Form8::Image4).picture(), "shop_bowl_tipped");
    advance(1);
    expectLines("Musim je opět zvednout.", "I must it lift again.");
    EXPECT_EQ(element(Form8::Image4).picture(), "shop_bowl_upright");
    EXPECT_EQ(element(Form8::Image4).width(), 1620);
    EXPECT_EQ(element(Form8::Image4).height(), 1665);
    EXPECT_TRUE(element(Form8::Image5).visible()); // the coin stays on the floor

    // The coin.
    click(Form8::Image5);
    expectLines("Našla jsem minci. Teď si můžu koupit recept.",
                "I found coin. Now I can buy pressciption.");
    EXPECT_FALSE(element(Form8::Image5).visible());
    expectHolds(2, coin);
    expectEmpty(1);
    EXPECT_EQ(inventoryColor(), cyan);

    // The coin on the seller, and the sale at the next tick.
    drag(Form9::Image2, Form8::Image1);
    expectEmpty(2);
    advance(tick - 1);
    expectLines("Našla jsem minci. Teď si můžu koupit recept.",
                "I found coin. Now I can buy pressciption.");
    advance(1);
    expectLines("Tak tady je ten recept a ta lahev.", "So here is the pressciption and that bottle.");
    expectHolds(1, recipe);
    expectHolds(2, emptyBottle);
    EXPECT_EQ(inventoryColor(), black);

    // The recipe read aloud 3000 ms later, and the brook.
    advance(2999);
    EXPECT_TRUE(shown(Form8::form));
    advance(1);
    expectLines("Tak tady se píše, jeďte do země fotbalu. Tím asi myslí Brazílii.",
                "So here is writing, go to the country of fotball. It thinks Brazil.");
    EXPECT_FALSE(shown(Form8::form));
    ASSERT_TRUE(shown(Form10::form));
    EXPECT_EQ(inventoryColor(), black);

    // The brook: the rest of the recipe one second after the scene loads.
    advance(999);
    EXPECT_EQ(czech(), "Tak tady se píše, jeďte do země fotbalu. Tím asi myslí Brazílii.");
    advance(1);
    const std::string recipeRest =
        "So here is : Found a leave from local green plant then water it and shake it. "
        "Then say magic formula navrom.";
    expectLines("Dál tu stojí : Najďete list z místní zelené rostliny pak zalíjte vodou a "
                "promíchejte. Potom řekněte magickou formuli aknarvom.",
                recipeRest);

    // The tree: a Czech line only, the leaf and the branch.
    click(Form10::Image1);
    expectLines("Tak mám list. a vezmu si i větev", recipeRest);
    expectHolds(3, leaf);
    expectHolds(4, branch);
    EXPECT_FALSE(element(Form10::Image1).visible());
    EXPECT_TRUE(element(Form10::Label1).visible());
    EXPECT_TRUE(element(Form10::Label2).visible());

    // Leaf, then branch, into the bottle.
    drag(Form9::Image3, Form9::Image2);
    expectLines("List by tam byl", recipeRest);
    expectHolds(2, Item{"ll", emptyBottle.picture, emptyBottle.width, emptyBottle.height});
    expectEmpty(3);
    drag(Form9::Image4, Form9::Image2);
    expectLines("Teď už jen zalít vodou a říct aknarvom.", recipeRest);
    expectHolds(2, Item{"lll", emptyBottle.picture, emptyBottle.width, emptyBottle.height});
    expectEmpty(4);
    expectHolds(1, recipe);

    // The bottle on the brook, the formula, the first bottle.
    drag(Form9::Image2, Form10::Image2);
    expectLines("Tak jsem to zalila vodou.", "So I watered it.");
    advance(2999);
    expectLines("Tak jsem to zalila vodou.", "So I watered it.");
    advance(1);
    expectLines("AKNAVROM", "NAVROM");
    advance(3999);
    EXPECT_TRUE(shown(Form10::form));
    EXPECT_EQ(loaded(Form11::form), nullptr);
    EXPECT_EQ(inventoryColor(), black);
    advance(1);
    expectLines("Tak a je to. První je hotová teď zbylých šest.",
                "So it is. First is finish now left-over six.");
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);
    EXPECT_FALSE(shown(Form10::form));
    EXPECT_TRUE(shown(Form11::form));
    EXPECT_TRUE(boxes.messages.empty());

    // Both America scenes are left behind hidden, with no timer still running.
    for (const ElementId timer : {Form7::Timer1, Form7::Timer2, Form8::Timer1, Form8::Timer2,
                                  Form8::Timer3, Form8::Timer4, Form10::Timer1, Form10::Timer2,
                                  Form10::Timer3})
        EXPECT_FALSE(element(timer).enabled()) << timer.form << "." << timer.name;
}

// ---- The city map after a collision ------------------------------------------------

struct Collision {
    const char* name;
    int ups;       // clicks on "Up-Nahoru" between two ticks
    int afterTick; // ... right after this referee tick
    int hitTick;   // the referee tick that finds the hit

    friend std::ostream& operator<<(std::ostream& out, const Collision& c) { return out << c.name; }
};

class AmericaCollision : public AmericaTest, public ::testing::WithParamInterface<Collision> {};

TEST_P(AmericaCollision, BringsBackAFreshCityMapWithEmptyBoxes)
{
    const Collision& c = GetParam();
    startJourney();
    const std::uint64_t firstMap = loaded(Form5::form)->instance();
    click(Form5::Image1);
    const std::int64_t loadedAt = game().now();

    advanceTo(loadedAt + std::int64_t(c.afterTick) * tick);
    for (int i = 0; i < c.ups; ++i)
        click(Form6::Command4);
    advanceTo(loadedAt + std::int64_t(c.hitTick - 1) * tick);
    ASSERT_TRUE(shown(Form6::form));
    EXPECT_TRUE(boxes.messages.empty());
    advance(tick);

    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0], "ONE DAY LAYTER:O JEDEN DEN POZDEĚJI");
    EXPECT_EQ(loaded(Form6::form), nullptr);
    ASSERT_TRUE(shown(Form5::form));
    EXPECT_NE(loaded(Form5::form)->instance(), firstMap);
    EXPECT_TRUE(loaded(Form5::form)->inUse());
    expectLines("", "");

    // The map leads into a fresh crossing, which can be won.
    click(Form5::Image1);
    expectLines("Nejbližší obchod je támhle naproti. Tak jdeme.",
                "The nearest shop is over there. Let´s go.");
    EXPECT_EQ(loaded(Form5::form), nullptr);
    crossRoad();
    EXPECT_TRUE(shown(Form7::form));
    EXPECT_EQ(boxes.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    America, AmericaCollision,
    ::testing::Values(Collision{"StraightIntoLane4", 4, 0, 1},
                      Collision{"WaitingInLane2", 2, 0, 26},
                      Collision{"WaitingInLane3", 3, 0, 95},
                      Collision{"IntoLane5AsItComesBack", 5, 129, 130}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The passer-by asked twice ----------------------------------------------------------

class AmericaPasserBy : public AmericaTest, public ::testing::WithParamInterface<int> {};

// A second click switches on timers that already run: the answer still comes
// 5000 ms after the first question, once.
TEST_P(AmericaPasserBy, AskedTwiceAnswersOnTheFirstQuestionsSchedule)
{
    const int secondClick = GetParam();
    reachCrossing();
    crossRoad();
    const std::int64_t firstClick = game().now();
    click(Form7::Image2);
    advanceTo(firstClick + secondClick);
    click(Form7::Image1); // the sign, so that a question written again shows
    click(Form7::Image2);

    advanceTo(firstClick + tick + 4999);
    EXPECT_TRUE(shown(Form7::form));
    EXPECT_EQ(loaded(Form8::form), nullptr);
    expectLines("Nevíte o nějakém kouzelném nápoji?", "Don´t you know about some magic drink?");
    advance(1);
    expectLines("Nejlepší nápoje prodávají u Sochy svobody.",
                "The best drin you can buy about Statue of Liberty.");
    EXPECT_FALSE(shown(Form7::form));
    EXPECT_TRUE(shown(Form8::form));

    advance(10000);
    expectLines("Nejlepší nápoje prodávají u Sochy svobody.",
                "The best drin you can buy about Statue of Liberty.");
    EXPECT_FALSE(element(Form7::Timer1).enabled());
    EXPECT_FALSE(element(Form7::Timer2).enabled());
    EXPECT_FALSE(shown(Form7::form));
}

// Ms after the first click: before the question, at it, between, just before the answer.
INSTANTIATE_TEST_SUITE_P(America, AmericaPasserBy, ::testing::Values(0, 15, 2500, 4985));

// ---- Wrong drops in the shop ---------------------------------------------------------------

struct ShopDrop {
    const char* name;
    ShopStage stage;
    ElementId dragged;

    friend std::ostream& operator<<(std::ostream& out, const ShopDrop& c) { return out << c.name; }
};

class AmericaBowlDrop : public AmericaTest, public ::testing::WithParamInterface<ShopDrop> {};

// Anything dropped on the bowl spills the coins, but only the rock tips it.
TEST_P(AmericaBowlDrop, AnyOtherItemLeavesTheBowlUprightAndStillSpills)
{
    const ShopDrop& d = GetParam();
    reachShopStage(d.stage);
    const std::string tagBefore = element(d.dragged).tag();

    drag(d.dragged, Form8::Image4);

    EXPECT_EQ(element(Form8::Image4).picture(), "shop_bowl_upright");
    EXPECT_EQ(element(Form8::Image4).width(), 1620);
    expectLines("Jejda, moje mince se rozsypaly.", "Oops, my money are spilled.");
    EXPECT_TRUE(element(Form8::Image5).visible());
    expectEmpty(1);
    if (d.dragged.name != Form9::Image1.name) {
        EXPECT_TRUE(element(d.dragged).visible());
        EXPECT_EQ(element(d.dragged).tag(), tagBefore);
    }

    // The shop goes on to the brook with the bottle in item slot 2.
    if (d.stage == ShopStage::CoinTaken) {
        click(Form8::Image5); // taken again: the same coin
        expectHolds(2, coin);
    }
    finishShop(d.stage);
    expectHolds(2, emptyBottle);
}

INSTANTIATE_TEST_SUITE_P(
    America, AmericaBowlDrop,
    ::testing::Values(ShopDrop{"Coin", ShopStage::CoinTaken, Form9::Image2},
                      ShopDrop{"RecipeAfterTheSale", ShopStage::Sold, Form9::Image1},
                      ShopDrop{"EmptyBottleAfterTheSale", ShopStage::Sold, Form9::Image2}),
    [](const auto& info) { return std::string(info.param.name); });

class AmericaSellerDrop : public AmericaTest, public ::testing::WithParamInterface<ShopDrop> {};

// Only the coin buys; any other item dropped on the seller stays where it is,
// so the empty bottle is not lost and the journey goes on.
TEST_P(AmericaSellerDrop, AnyOtherItemIsKeptAndTheJourneyGoesOn)
{
    const ShopDrop& d = GetParam();
    reachShopStage(d.stage);
    const std::string czechBefore = czech();
    const bool slot1Before = slot(1).visible();
    const bool slot2Before = slot(2).visible();
    const std::string tag1Before = slot(1).tag();
    const std::string tag2Before = slot(2).tag();
    const std::optional<Color> colorBefore = inventoryColor();

    drag(d.dragged, Form8::Image1);
    advance(tick);

    EXPECT_EQ(czech(), czechBefore);
    EXPECT_EQ(slot(1).visible(), slot1Before);
    EXPECT_EQ(slot(2).visible(), slot2Before);
    EXPECT_EQ(slot(1).tag(), tag1Before);
    EXPECT_EQ(slot(2).tag(), tag2Before);
    EXPECT_EQ(inventoryColor(), colorBefore);
    EXPECT_FALSE(element(Form8::Timer3).enabled());
    if (d.stage == ShopStage::Sold)
        expectHolds(2, emptyBottle);

    finishShop(d.stage);
    expectHolds(2, emptyBottle);
    advance(1000);
    mixBottle();
    brewFirstBottle();
    EXPECT_TRUE(shown(Form11::form));
    EXPECT_EQ(czech(), "Tak a je to. První je hotová teď zbylých šest.");
}

INSTANTIATE_TEST_SUITE_P(
    America, AmericaSellerDrop,
    ::testing::Values(ShopDrop{"RockBeforeTheCoin", ShopStage::RockTaken, Form9::Image1},
                      ShopDrop{"RecipeAfterTheSale", ShopStage::Sold, Form9::Image1},
                      ShopDrop{"EmptyBottleAfterTheSale", ShopStage::Sold, Form9::Image2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The hidden shop's timers -------------------------------------------------------------

enum class LastAct { AskSeller, RecipeOnBowl };

struct LateLine {
    const char* name;
    int afterSale; // ms after the sale, within the 3000 ms before the shop is left
    LastAct act;
    int delay;     // ms from the act to the line
    const char* czech;
    const char* english;

    friend std::ostream& operator<<(std::ostream& out, const LateLine& c) { return out << c.name; }
};

class AmericaHiddenShop : public AmericaTest, public ::testing::WithParamInterface<LateLine> {};

// The shop is only hidden, so a timer switched on in its last seconds still
// writes its line pair while the brook scene is shown.
TEST_P(AmericaHiddenShop, StillWritesItsLinePairOverTheBrook)
{
    const LateLine& l = GetParam();
    reachShopStage(ShopStage::Sold);
    advanceTo(soldAt + l.afterSale);
    const std::int64_t actedAt = game().now();
    if (l.act == LastAct::AskSeller)
        click(Form8::Image1);
    else
        drag(Form9::Image1, Form8::Image4);

    advanceTo(actedAt + l.delay - 1);
    ASSERT_TRUE(shown(Form10::form));
    EXPECT_NE(czech(), l.czech);
    advance(1);
    expectLines(l.czech, l.english);
    EXPECT_FALSE(shown(Form8::form));
    EXPECT_TRUE(shown(Form10::form));
}

INSTANTIATE_TEST_SUITE_P(
    America, AmericaHiddenShop,
    ::testing::Values(
        LateLine{"SellerAskedAtTheSale", 0, LastAct::AskSeller, 5000,
                 "Ne, ale můžu vám prodat recept a přidám vám 1 prázdnou láhev.",
                 "No, but I can sell you pressciption and i get you one empty bottle."},
        LateLine{"SellerAskedJustBeforeLeaving", 2985, LastAct::AskSeller, 5000,
                 "Ne, ale můžu vám prodat recept a přidám vám 1 prázdnou láhev.",
                 "No, but I can sell you pressciption and i get you one empty bottle."},
        LateLine{"RecipeDroppedOnTheBowl", 1000, LastAct::RecipeOnBowl, 4000,
                 "Musim je opět zvednout.", "I must it lift again."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Wrong drops on the brook ---------------------------------------------------------------

struct BrookDrop {
    const char* name;
    bool leafInBottle;
    ElementId dragged;

    friend std::ostream& operator<<(std::ostream& out, const BrookDrop& c) { return out << c.name; }
};

class AmericaBrookDrop : public AmericaTest, public ::testing::WithParamInterface<BrookDrop> {};

// Only the bottle with leaf and branch waters; anything else does nothing,
// and the bottle can still be made and brewed afterwards.
TEST_P(AmericaBrookDrop, OnlyTheBottleWithLeafAndBranchWaters)
{
    const BrookDrop& d = GetParam();
    reachBrook();
    advance(1000);
    click(Form10::Image1);
    if (d.leafInBottle)
        drag(Form9::Image3, Form9::Image2);
    const std::string czechBefore = czech();
    const std::string englishBefore = english();

    drag(d.dragged, Form10::Image2);

    expectLines(czechBefore, englishBefore);
    EXPECT_FALSE(element(Form10::Timer2).enabled());
    advance(8000);
    expectLines(czechBefore, englishBefore);
    EXPECT_TRUE(shown(Form10::form));
    EXPECT_EQ(loaded(Form11::form), nullptr);
    expectHolds(1, recipe);
    EXPECT_TRUE(slot(2).visible());

    if (!d.leafInBottle)
        drag(Form9::Image3, Form9::Image2);
    drag(Form9::Image4, Form9::Image2);
    ASSERT_EQ(slot(2).tag(), "lll");
    brewFirstBottle();
    EXPECT_TRUE(shown(Form11::form));
}

INSTANTIATE_TEST_SUITE_P(
    America, AmericaBrookDrop,
    ::testing::Values(BrookDrop{"EmptyBottle", false, Form9::Image2},
                      BrookDrop{"BottleWithLeaf", true, Form9::Image2},
                      BrookDrop{"Leaf", false, Form9::Image3},
                      BrookDrop{"Branch", true, Form9::Image4},
                      BrookDrop{"Recipe", false, Form9::Image1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The bottle watered twice ------------------------------------------------------

// A second drop between the formula and the first bottle runs the chain again:
// its lines come once more over the Antarctic and show it again, but the
// frozen flower taken meanwhile stays in slot 1, or the igloo could never be
// mended.
TEST_F(AmericaTest, BottleWateredTwiceKeepsTheFlowerTakenMeanwhile)
{
    reachBrook();
    mixBottle();
    drag(Form9::Image2, Form10::Image2);
    advance(5000);
    drag(Form9::Image2, Form10::Image2); // the formula is said again at 8000
    advance(2000);
    ASSERT_TRUE(shown(Form11::form));
    click(Form11::Image1);
    click(Form11::Image3); // into the igloo
    const Item frozenFlower{"kytka", "antarctic_flower", 675, 720};
    expectHolds(1, frozenFlower);

    advance(4999);
    EXPECT_EQ(czech(), "AKNAVROM");
    advance(1); // the second run's last link, 4000 ms after the formula
    expectLines("Tak a je to. První je hotová teď zbylých šest.",
                "So it is. First is finish now left-over six.");
    EXPECT_TRUE(shown(Form11::form));
    expectHolds(1, frozenFlower);
    expectEmpty(2);

    drag(Form9::Image1, Form12::Image2);
    drag(Form9::Image1, Form12::Image4);
    advance(4000);
    EXPECT_TRUE(shown(Form13::form));
}

} // namespace
} // namespace lindora::testing
