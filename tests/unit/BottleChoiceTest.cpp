// The bottle choice: the greeting and the rule, the trembling office, the same
// way on for each of the seven bottles, and the narration and the ending room
// counted from the closing of the second message box.

#include "GameFixture.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr int period = Runtime::TimerResolutionMs;

const std::string greetingCzech = "Pane řediteli, asi víte, proč přicházím.";
const std::string greetingEnglish = "Director, you know, why I´m comming.";
const std::string ruleCzech =
    "Jedna z těchto lahví je pravá morvanka. Vybírejte zodpovědně. Můžete volit jenom jednou.";
const std::string ruleEnglish =
    "One from that bottles is right Morvan. Chose responsible. You can chosse only one.";
const std::string narration1 = "A tak se naše princezna vydala na cestu zpět. Mezitím se stala "
                               "zajímavá událost. Podívejme se na ni.";
const std::string narration2 = "Potom co se tolik snažila jsme jí to nemohli pokazit.";
const std::vector<std::string> luck = {"Uf to bylo štěstí.", "Uf it was luck."};

struct Bottle {
    ElementId image;
    float left, top;

    friend std::ostream& operator<<(std::ostream& out, const Bottle& b) { return out << b.image.name; }
};

const Bottle bottles[] = {
    {Form23::Image2, 2400, 3360}, {Form23::Image3, 3240, 3240}, {Form23::Image4, 4080, 3120},
    {Form23::Image5, 4920, 3000}, {Form23::Image6, 6720, 4560}, {Form23::Image7, 5880, 4560},
    {Form23::Image8, 7560, 4560},
};

// The office, freshly shown (and so loaded) by the tower's last link.
class BottleChoiceTest : public GameTest {
protected:
    void SetUp() override
    {
        runtime->setModalBoxes(&watched);
        arriveAt(Form23::form);
        ASSERT_TRUE(shown(Form23::form));
        shownAt = game().now();
    }

    void at(std::int64_t ms) { advanceTo(shownAt + ms); }

    // The office and every bottle still at design + offset, Tops untouched.
    void expectOffset(float offset)
    {
        EXPECT_EQ(element(Form23::Image1).left(), 0 + offset);
        EXPECT_EQ(element(Form23::Image1).top(), 0);
        for (const Bottle& bottle : bottles) {
            EXPECT_EQ(element(bottle.image).left(), bottle.left + offset) << bottle;
            EXPECT_EQ(element(bottle.image).top(), bottle.top) << bottle;
        }
        EXPECT_EQ(element(Form23::Image9).left(), 6840);
    }

    bool trembling()
    {
        return element(Form23::Timer3).enabled() || element(Form23::Timer4).enabled();
    }

    ScriptedBoxes watched;
    std::int64_t shownAt = 0;
};

TEST_F(BottleChoiceTest, GreetingAndRuleOnePeriodApartThenTheTrembling)
{
    at(period);
    expectLines(greetingCzech, greetingEnglish);
    at(2 * period);
    expectLines(ruleCzech, ruleEnglish);
    EXPECT_FALSE(element(Form23::Timer1).enabled());
    EXPECT_FALSE(element(Form23::Timer2).enabled());

    at(2 * period + 199);
    expectOffset(0);
    at(2 * period + 200);
    expectOffset(50);
}

// Each step adds or takes 50 twips; a thousand steps later every element is
// exactly where it started or exactly 50 twips right of it.
TEST_F(BottleChoiceTest, TremblesAsAPingPongPairThatNeverDrifts)
{
    at(2 * period);
    for (int step = 1; step <= 1000; ++step) {
        advance(200);
        SCOPED_TRACE(step);
        expectOffset(step % 2 == 1 ? 50 : 0);
        ASSERT_EQ(element(Form23::Timer4).enabled(), step % 2 == 1);
        ASSERT_EQ(element(Form23::Timer3).enabled(), step % 2 == 0);
    }
    expectLines(ruleCzech, ruleEnglish);
}

// ---- The choice: the same way on for every bottle --------------------------------

class BottleChoicePath : public BottleChoiceTest, public ::testing::WithParamInterface<Bottle> {};

TEST_P(BottleChoicePath, LuckTwiceThenNarrationThenTheEndingRoom)
{
    const Bottle& chosen = GetParam();
    Element& bottle = element(chosen.image);
    const ElementId other = chosen.image.name == Form23::Image2.name ? Form23::Image3 : Form23::Image2;

    at(300); // stepped forward at 230, back at 430
    const std::int64_t clickedAt = game().now();
    struct WhileOpen {
        std::string picture;
        bool visible;
        float officeLeft;
    };
    std::vector<WhileOpen> seen;
    watched.whileOpen = [&] {
        seen.push_back({bottle.picture(), bottle.visible(), element(Form23::Image1).left()});
        click(other); // no other bottle takes a click while a box is open
    };

    click(chosen.image);
    watched.whileOpen = nullptr;

    EXPECT_EQ(watched.messages, luck);
    EXPECT_EQ(watched.titles, std::vector<std::string>(2, "Lindora"));
    ASSERT_EQ(seen.size(), 2u);
    for (const WhileOpen& open : seen) {
        EXPECT_EQ(open.picture, "bottle_labelled");
        EXPECT_TRUE(open.visible);
        EXPECT_EQ(open.officeLeft, 50);
    }
    EXPECT_FALSE(bottle.visible());
    EXPECT_FALSE(trembling());
    EXPECT_EQ(element(other).picture(), "bottle_covered");

    // From the closing of the second box: 2 s, 8 s, 13 s.
    advanceTo(clickedAt + 1999);
    expectLines(ruleCzech, ruleEnglish);
    advanceTo(clickedAt + 2000);
    expectLines(narration1, ruleEnglish);
    for (const Bottle& each : bottles)
        EXPECT_EQ(element(each.image).picture(), "bottle_labelled") << each;
    EXPECT_FALSE(bottle.visible());
    EXPECT_TRUE(element(other).visible());

    advanceTo(clickedAt + 7999);
    expectLines(narration1, ruleEnglish);
    advanceTo(clickedAt + 8000);
    expectLines(narration2, ruleEnglish);

    advanceTo(clickedAt + 12999);
    EXPECT_TRUE(shown(Form23::form));
    EXPECT_FALSE(shown(Form24::form));
    advanceTo(clickedAt + 13000);
    EXPECT_FALSE(shown(Form23::form));
    EXPECT_TRUE(shown(Form24::form));
    EXPECT_TRUE(shown(Form4::form));
    for (const auto& each : game().form(Form23::form).elements()) {
        if (each->kind() == ElementKind::Timer)
            EXPECT_FALSE(each->enabled()) << each->name();
    }
    // The office stays where the last step of the trembling left it.
    expectOffset(50);
}

INSTANTIATE_TEST_SUITE_P(BottleChoice, BottleChoicePath, ::testing::ValuesIn(bottles),
                         [](const auto& info) { return std::string(info.param.image.name); });

// ---- When the click comes ---------------------------------------------------------

TEST_F(BottleChoiceTest, TheOfficeStaysAtTheOffsetOfTheLastStep)
{
    struct Case {
        std::int64_t clickAt;
        float offset;
    };
    // At 300 the step forward of 230 holds; at 500 the step back of 430.
    for (const Case c : {Case{300, 50}, Case{500, 0}}) {
        SCOPED_TRACE(c.clickAt);
        if (c.clickAt < game().now() - shownAt) {
            game().unload(Form23::form);
            game().show(Form23::form);
            shownAt = game().now();
        }
        at(c.clickAt);
        click(Form23::Image5);
        at(c.clickAt + 12000);
        expectOffset(c.offset);
        EXPECT_FALSE(trembling());
    }
}

// Clicked before the rule: the trembling that the click switches off has not
// begun, so the rule starts it afterwards and it never stops, even unseen in
// the hidden office; the narration and the ending room come all the same.
TEST_F(BottleChoiceTest, AClickBeforeTheRuleLeavesTheOfficeTrembling)
{
    click(Form23::Image7);
    EXPECT_EQ(watched.messages, luck);

    at(period);
    expectLines(greetingCzech, greetingEnglish);
    at(2 * period);
    expectLines(ruleCzech, ruleEnglish);
    at(2 * period + 200);
    expectOffset(50);

    at(2000);
    expectLines(narration1, ruleEnglish);
    at(13000);
    EXPECT_FALSE(shown(Form23::form));
    EXPECT_TRUE(shown(Form24::form));
    EXPECT_TRUE(trembling());
    const float left = element(Form23::Image1).left();
    advance(200);
    EXPECT_NE(element(Form23::Image1).left(), left);
}

// A second click while the narration's first timer still counts takes the
// second bottle too, but the chain keeps the first click's schedule.
TEST_F(BottleChoiceTest, ASecondClickKeepsTheFirstSchedule)
{
    at(300);
    click(Form23::Image2);
    at(1300);
    click(Form23::Image8);
    EXPECT_EQ(watched.messages.size(), 4u);
    EXPECT_FALSE(element(Form23::Image2).visible());
    EXPECT_FALSE(element(Form23::Image8).visible());

    at(2300);
    expectLines(narration1, ruleEnglish);
    at(13300);
    EXPECT_TRUE(shown(Form24::form));
}


// ---- A second click once the narration has begun: the chain runs again ----------

// What stands at one moment of a re-run, in ms after the first click.
struct ReRunMoment {
    std::int64_t at;
    const std::string* czechLine;
    bool office, room, credits;
};

struct ReRun {
    const char* name;
    std::int64_t secondClickAt; // after the first click
    std::vector<ReRunMoment> moments;

    friend std::ostream& operator<<(std::ostream& out, const ReRun& r) { return out << r.name; }
};

const std::vector<ReRun> reRuns{
    // The re-run ends while the ending room is shown: its Show changes nothing,
    // and the credits come on the ending room's own schedule.
    {"EndsBesideTheEndingRoom",
     9000,
     {{11000, &narration1, true, false, false},
      {13000, &narration1, false, true, false},
      {17000, &narration2, false, true, false},
      {22000, &narration2, false, true, false},
      {23000, &narration2, false, false, true},
      {60000, &narration2, false, false, true}}},
    // The re-run outlasts the ending room: its lines go into the panel beside
    // it, and once the credits are up its Show brings the ending room back to
    // stay, with no second credits.
    {"BringsTheEndingRoomBackAfterTheCredits",
     12000,
     {{13000, &narration2, false, true, false},
      {14000, &narration1, false, true, false},
      {20000, &narration2, false, true, false},
      {23000, &narration2, false, false, true},
      {25000, &narration2, false, true, true},
      {60000, &narration2, false, true, true}}},
};

class BottleChoiceReRun : public BottleChoiceTest, public ::testing::WithParamInterface<ReRun> {};

TEST_P(BottleChoiceReRun, TheOfficeRunsItsChainAgainBesideTheEnding)
{
    const ReRun& reRun = GetParam();
    at(300);
    const std::int64_t clickedAt = game().now();
    click(Form23::Image2);
    advanceTo(clickedAt + reRun.secondClickAt);
    ASSERT_TRUE(shown(Form23::form));
    click(Form23::Image6);
    EXPECT_EQ(watched.messages.size(), 4u);

    for (const ReRunMoment& moment : reRun.moments) {
        advanceTo(clickedAt + moment.at);
        SCOPED_TRACE("at " + std::to_string(moment.at) + " ms");
        expectLines(*moment.czechLine, ruleEnglish);
        EXPECT_EQ(shown(Form23::form), moment.office);
        EXPECT_EQ(shown(Form24::form), moment.room);
        EXPECT_EQ(shown(Form3::form), moment.credits);
        EXPECT_EQ(shown(Form4::form), !moment.credits) << "the panel goes with the credits";
    }
    EXPECT_FALSE(element(Form24::Timer1).enabled());
    EXPECT_FALSE(element(Form3::Timer1).enabled());
    EXPECT_EQ(element(Form3::Image1).top(), 1290) << "the credits rose once";
    for (const auto& each : game().form(Form23::form).elements()) {
        if (each->kind() == ElementKind::Timer)
            EXPECT_FALSE(each->enabled()) << each->name();
    }
    EXPECT_FALSE(element(Form23::Image2).visible());
    EXPECT_FALSE(element(Form23::Image6).visible());
    EXPECT_TRUE(element(Form23::Image3).visible());
}

INSTANTIATE_TEST_SUITE_P(BottleChoice, BottleChoiceReRun, ::testing::ValuesIn(reRuns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lindora::testing
