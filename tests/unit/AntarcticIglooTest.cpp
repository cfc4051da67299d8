// The Antarctic and the igloo on the driven clock: from the Antarctic's first
// show to the cart scene, and the slips a player can make on the way.

#include "GameFixture.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr Color cyan{0x00FFFF00u};
constexpr Color black{0x00000000u};

constexpr Item frozenFlower{"kytka", "antarctic_flower", 675, 720};
constexpr Item slime{"sliz", "igloo_slime", 675, 720};

constexpr int replyMs = 3000;
constexpr int cartSceneMs = 4000;

const char* const inuitQuestion[] = {"Mohu jít dál? Je tu strašná zima.",
                                     "Can I get in? Here is terible cold."};
const char* const inuitReply[] = {"Jistě, pojďte dál.", "Of course come in."};
const char* const bottleQuestion[] = {"Mohu si vzít tuto láhev?", "Can I have this bottle?"};
const char* const bottleReply[] = {
    "Ano, ale musíte opravit televizi. Chybí jí palivo ze zvláštní rostliny.",
    "Yes, but you must repair television. The fuel from special plant is missing."};

class AntarcticTest : public GameTest {
protected:
    // The brook leaves the inventory black and empty and shows the Antarctic.
    void arriveFromTheBrook()
    {
        startJourney();
        game().unload(Form5::form);
        game().form(Form9::form).setBackColor(black);
        game().show(Form11::form);
    }

    void takeFlowerAndGoIn()
    {
        arriveFromTheBrook();
        click(Form11::Image1);
        click(Form11::Image3);
    }

    void thawFlower()
    {
        takeFlowerAndGoIn();
        drag(Form9::Image1, Form12::Image2);
    }

    // The slime in the tank; returns when it was poured in.
    std::int64_t repairTelevision()
    {
        thawFlower();
        drag(Form9::Image1, Form12::Image4);
        return game().now();
    }

    // Lines no handler writes, to see whether a handler wrote any.
    void markLines()
    {
        element(Form4::Text2).setText("-");
        element(Form4::Text1).setText("-");
    }

    using GameTest::expectLines;
    void expectLines(const char* const (&pair)[2]) { expectLines(pair[0], pair[1]); }
};

TEST_F(AntarcticTest, WalkthroughFromTheBrookToTheCartScene)
{
    // The Antarctic's Load turns the inventory cyan again.
    arriveFromTheBrook();
    ASSERT_TRUE(shown(Form11::form));
    EXPECT_EQ(inventoryColor(), cyan);
    EXPECT_TRUE(element(Form11::Image1).visible());
    EXPECT_FALSE(element(Form11::Timer1).enabled());
    EXPECT_EQ(loaded(Form12::form), nullptr);
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);

    // The Inuit answers 3000 ms after the question.
    click(Form11::Image2);
    expectLines(inuitQuestion);
    advance(replyMs - 1);
    expectLines(inuitQuestion);
    advance(1);
    expectLines(inuitReply);
    EXPECT_FALSE(element(Form11::Timer1).enabled());

    // In before the flower is taken: the bottle, the radiator and the tank speak.
    click(Form11::Image3);
    EXPECT_FALSE(shown(Form11::form));
    ASSERT_TRUE(shown(Form12::form));
    EXPECT_FALSE(element(Form12::Image5).visible());
    EXPECT_FALSE(element(Form12::Timer1).enabled());
    EXPECT_FALSE(element(Form12::Timer2).enabled());
    click(Form12::Image1);
    expectLines(bottleQuestion);
    advance(replyMs - 1);
    expectLines(bottleQuestion);
    advance(1);
    expectLines(bottleReply);
    EXPECT_FALSE(element(Form12::Timer1).enabled());
    click(Form12::Image2);
    expectLines("Tohle je topení", "This is radiator.");
    click(Form12::Image4);
    expectLines("Tak tuhle věcičku jsem ještě neviděla.",
                          "So i didn´t see this thing yet.");
    expectEmpty(1);

    // Out again, and the frozen flower.
    click(Form12::Command1);
    EXPECT_TRUE(shown(Form11::form));
    EXPECT_FALSE(shown(Form12::form));
    click(Form11::Image1);
    expectLines("Nějaká zmrzlá kytka. Vezmu si jí", "Some iced flower. I´ll take it.");
    expectHolds(1, frozenFlower);
    EXPECT_FALSE(element(Form11::Image1).visible());
    EXPECT_EQ(inventoryColor(), cyan);

    // The radiator thaws it into slime in the same slot.
    click(Form11::Image3);
    ASSERT_TRUE(shown(Form12::form));
    drag(Form9::Image1, Form12::Image2);
    expectLines("Vznikl z toho nějaký sliz.", "Some slim arised from that.");
    expectHolds(1, slime);
    EXPECT_EQ(slot(1).left(), 120);
    EXPECT_EQ(slot(1).top(), 120);

    // The slime in the tank: the television works, the cart scene 4000 ms later.
    drag(Form9::Image1, Form12::Image4);
    const std::int64_t repairedAt = game().now();
    expectLines("Televize funguje. Láhev je moje.",
                          "Television works again. The bottle is my.");
    EXPECT_TRUE(element(Form12::Image5).visible());
    EXPECT_EQ(element(Form12::Image5).width(), 1920);
    EXPECT_EQ(element(Form12::Image5).height(), 1650);
    expectEmpty(1);
    advanceTo(repairedAt + cartSceneMs - 1);
    EXPECT_TRUE(shown(Form12::form));
    EXPECT_EQ(loaded(Form13::form), nullptr);
    advance(1);
    EXPECT_FALSE(shown(Form12::form));
    EXPECT_FALSE(shown(Form11::form));
    EXPECT_TRUE(shown(Form13::form));
    EXPECT_TRUE(element(Form12::Image5).visible());
    for (const ElementId timer : {Form11::Timer1, Form12::Timer1, Form12::Timer2})
        EXPECT_FALSE(element(timer).enabled()) << timer.form << "." << timer.name;
    expectLines("Televize funguje. Láhev je moje.",
                          "Television works again. The bottle is my.");
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);
    EXPECT_EQ(inventoryColor(), cyan);
    EXPECT_TRUE(boxes.messages.empty());
}

// ---- Drops that match nothing ----------------------------------------------------------

struct WrongDrop {
    const char* name;
    bool thawed;       // item slot 1 holds the slime, else the frozen flower
    const char* tag;   // item slot 1's tag at the drop, when not the item's own
    ElementId target;

    friend std::ostream& operator<<(std::ostream& out, const WrongDrop& c) { return out << c.name; }
};

class AntarcticWrongDrop : public AntarcticTest, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(AntarcticWrongDrop, ChangesNothingAndWritesNoLine)
{
    const WrongDrop& c = GetParam();
    if (c.thawed)
        thawFlower();
    else
        takeFlowerAndGoIn();
    Item held = c.thawed ? slime : frozenFlower;
    if (c.tag) {
        slot(1).setTag(c.tag);
        held.tag = c.tag;
    }
    markLines();

    drag(Form9::Image1, c.target);

    expectLines("-", "-");
    expectHolds(1, held);
    EXPECT_FALSE(element(Form12::Image5).visible());
    EXPECT_FALSE(element(Form12::Timer2).enabled());
    advance(10000);
    expectLines("-", "-");
    EXPECT_EQ(loaded(Form13::form), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Igloo, AntarcticWrongDrop,
    ::testing::Values(WrongDrop{"FlowerOnTheTank", false, nullptr, Form12::Image4},
                      WrongDrop{"SlimeOnTheRadiator", true, nullptr, Form12::Image2},
                      WrongDrop{"CapitalKytkaOnTheRadiator", false, "Kytka", Form12::Image2},
                      WrongDrop{"SlizWithABlankOnTheTank", true, "sliz ", Form12::Image4},
                      WrongDrop{"FlowerOnTheBottle", false, nullptr, Form12::Image1},
                      WrongDrop{"FlowerOnTheIglooDoor", false, nullptr, Form11::Image3},
                      WrongDrop{"SlimeOnTheInuitOutside", true, nullptr, Form11::Image2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Questions asked twice, or before walking in or out ---------------------------------

struct Question {
    const char* name;
    bool inside;          // the bottle inside, else the Inuit outside
    int askAgainAfterMs;  // 0: asked once
    bool leaveAfterAsking;

    friend std::ostream& operator<<(std::ostream& out, const Question& c) { return out << c.name; }
};

class AntarcticQuestion : public AntarcticTest, public ::testing::WithParamInterface<Question> {};

// A second click switches on a timer that already runs, and a hidden scene's
// timer still ticks: the reply comes once, 3000 ms after the first question.
TEST_P(AntarcticQuestion, IsAnsweredOnceOnTheFirstQuestionsSchedule)
{
    const Question& c = GetParam();
    arriveFromTheBrook();
    if (c.inside)
        click(Form11::Image3);
    const ElementId asker = c.inside ? Form12::Image1 : Form11::Image2;
    const ElementId door = c.inside ? Form12::Command1 : Form11::Image3;
    const auto& reply = c.inside ? bottleReply : inuitReply;

    const std::int64_t askedAt = game().now();
    click(asker);
    if (c.askAgainAfterMs) {
        advanceTo(askedAt + c.askAgainAfterMs);
        click(asker);
    }
    if (c.leaveAfterAsking)
        click(door);
    markLines();

    advanceTo(askedAt + replyMs - 1);
    expectLines("-", "-");
    advance(1);
    expectLines(reply);
    markLines();
    advance(3 * replyMs);
    expectLines("-", "-");
    EXPECT_EQ(shown(Form11::form), c.inside == c.leaveAfterAsking);
    EXPECT_EQ(shown(Form12::form), c.inside != c.leaveAfterAsking);
}

INSTANTIATE_TEST_SUITE_P(
    Antarctic, AntarcticQuestion,
    ::testing::Values(Question{"InuitTwiceAtOnce", false, 15, false},
                      Question{"InuitTwiceJustBeforeTheReply", false, replyMs - 15, false},
                      Question{"InuitThenInside", false, 0, true},
                      Question{"BottleTwice", true, 1500, false},
                      Question{"BottleThenOutside", true, 0, true},
                      Question{"BottleTwiceThenOutside", true, 2985, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Leaving in the 4000 ms after the repair ---------------------------------------------

struct LeaveAfterRepair {
    const char* name;
    int afterMs;
    bool backInside;  // out and in again
    bool antarcticStaysShown;

    friend std::ostream& operator<<(std::ostream& out, const LeaveAfterRepair& c)
    {
        return out << c.name;
    }
};

class AntarcticLeaveAfterRepair : public AntarcticTest,
                                  public ::testing::WithParamInterface<LeaveAfterRepair> {};

// The hidden igloo's timer still brings the cart scene on time, beside
// whichever scene the princess went to.
TEST_P(AntarcticLeaveAfterRepair, StillShowsTheCartSceneOnTime)
{
    const LeaveAfterRepair& c = GetParam();
    const std::int64_t repairedAt = repairTelevision();
    advanceTo(repairedAt + c.afterMs);
    click(Form12::Command1);
    EXPECT_TRUE(shown(Form11::form));
    EXPECT_FALSE(shown(Form12::form));
    if (c.backInside)
        click(Form11::Image3);

    advanceTo(repairedAt + cartSceneMs - 1);
    EXPECT_EQ(loaded(Form13::form), nullptr);
    advance(1);
    EXPECT_TRUE(shown(Form13::form));
    EXPECT_FALSE(shown(Form12::form));
    EXPECT_EQ(shown(Form11::form), c.antarcticStaysShown);
    EXPECT_FALSE(element(Form12::Timer2).enabled());
    EXPECT_TRUE(element(Form12::Image5).visible());
    expectEmpty(1);
}

INSTANTIATE_TEST_SUITE_P(
    Igloo, AntarcticLeaveAfterRepair,
    ::testing::Values(LeaveAfterRepair{"OutAtOnce", 0, false, true},
                      LeaveAfterRepair{"OutHalfway", 2000, false, true},
                      LeaveAfterRepair{"OutAtTheLastTick", cartSceneMs - 15, false, true},
                      LeaveAfterRepair{"OutAndBackIn", 1000, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lindora::testing
