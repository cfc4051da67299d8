/*
 * Drives the ending room on the test clock and checks its hand-over to the credits. Exactly 10000
 * ms after the room is shown, Form3 appears while Form4, Form9 and Form24 stay loaded but hidden,
 * and Form24's Timer1 is switched off. The credits image then rises 50 per tick from a top of
 * 10440, and comes to rest at 1290 with its timer off. After that, neither a second showing of the
 * room nor an hour of clicks restarts anything or ends the game.
 */
#include "GameFixture.h"

#include <cstdint>

namespace {

using namespace lindora::forms;
using lindora::Runtime;

// The credits scroll ticks as fast as the clock allows.
const std::int64_t creditsTick = Runtime::effectiveInterval(10);

class EndingTest : public lindora::testing::GameTest {
protected:
    // Each test starts from the ending room just shown, so every advance() counts from that room's
    // load.
    EndingTest()
    {
        startJourney(); // the dialogue panel and the inventory window are up
        game().show(Form24::form);
    }

    // From the ending room's load to the credits window's.
    void toCredits() { advance(10000); }
    float creditsTop() { return element(Form3::Image1).top(); }
};

TEST_F(EndingTest, EndingRoomGivesWayToTheCreditsAfterTenSeconds)
{
    advance(9999);
    EXPECT_TRUE(shown(Form24::form));
    EXPECT_TRUE(shown(Form4::form));
    EXPECT_TRUE(shown(Form9::form));
    EXPECT_FALSE(loaded(Form3::form));

    advance(1);
    EXPECT_TRUE(shown(Form3::form));
    for (auto form : {Form4::form, Form9::form, Form24::form}) {
        ASSERT_TRUE(loaded(form)) << form.name << " stays loaded";
        EXPECT_FALSE(shown(form)) << form.name;
    }
    EXPECT_FALSE(element(Form24::Timer1).enabled());
}

TEST_F(EndingTest, CreditsRiseFor183TicksThenStopForGood)
{
    toCredits();
    // The credits start at a top of 10440 and rise 50 per tick, so after 182 ticks the top is
    // 10440 - 182 * 50 = 1340.
    EXPECT_EQ(creditsTop(), 10440);
    EXPECT_TRUE(element(Form3::Timer1).enabled());

    advance(182 * creditsTick);
    EXPECT_EQ(creditsTop(), 1340);
    EXPECT_TRUE(element(Form3::Timer1).enabled()) << "1340 is above the resting line";

    // The 183rd tick brings the top to 1290 and switches Timer1 off, and the ten-minute wait after
    // it checks that the image never moves again.
    advance(creditsTick);
    EXPECT_EQ(creditsTop(), 1290);
    EXPECT_FALSE(element(Form3::Timer1).enabled());
    EXPECT_EQ(element(Form3::Image1).left(), 0);

    advance(600000);
    EXPECT_EQ(creditsTop(), 1290);
    EXPECT_EQ(element(Form3::Image1).left(), 0);
}

TEST_F(EndingTest, EndingRoomShownAgainAfterTheCreditsStartsNothing)
{
    toCredits();
    advance(183 * creditsTick);

    // Because Form24's Timer1 stays off, showing the room again schedules no second hand-over.
    game().show(Form24::form);
    EXPECT_TRUE(shown(Form24::form));
    EXPECT_FALSE(element(Form24::Timer1).enabled());

    advance(60000);
    EXPECT_TRUE(shown(Form24::form)) << "nothing hides it a second time";
    EXPECT_TRUE(shown(Form3::form));
    EXPECT_FALSE(element(Form3::Timer1).enabled());
    EXPECT_EQ(creditsTop(), 1290);
}

TEST_F(EndingTest, NothingEndsTheGameByItself)
{
    toCredits();
    advance(3600000);
    click(Form24::Label1);
    click(Form3::Image1);
    advance(60000);

    EXPECT_FALSE(game().ended());
    EXPECT_TRUE(shown(Form3::form));
    EXPECT_EQ(creditsTop(), 1290);
    for (auto form : {Form4::form, Form9::form, Form24::form})
        EXPECT_TRUE(loaded(form)) << form.name;
}

} // namespace
