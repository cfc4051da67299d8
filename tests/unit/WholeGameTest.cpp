// The whole game on the driven clock, from "NEW" on the main menu to the
// credits' last tick: every scene through its main path, in order.

#include "GameFixture.h"
#include "Journey.h"

namespace lindora::testing {
namespace {

using namespace lindora::forms;

TEST_F(GameTest, WholeGameFromTheMenuToTheCredits)
{
    Player player(game(), boxes);
    const Leg* previous = nullptr;
    for (const Leg& leg : journey()) {
        SCOPED_TRACE(leg.name);
        leg.play(player);
        ASSERT_TRUE(shown(leg.arrival)) << leg.arrival.name;
        if (previous)
            EXPECT_FALSE(shown(previous->arrival)) << previous->arrival.name << " is left";
        expectLines(leg.czech, leg.english);
        previous = &leg;
    }

    // The two message boxes of the bottle choice, and the riddle asked once.
    EXPECT_EQ(boxes.messages, (std::vector<std::string>{"Uf to bylo štěstí.", "Uf it was luck."}));
    EXPECT_EQ(boxes.prompts, std::vector<std::string>{"What can it be? - Co to může být?"});

    // The credits rise for 183 ticks and stop; the game goes on until closed.
    const std::int64_t creditsTick = Runtime::effectiveInterval(10);
    advance(183 * creditsTick);
    EXPECT_FALSE(element(Form3::Timer1).enabled());
    EXPECT_EQ(element(Form3::Image1).top(), 1290);
    EXPECT_FALSE(game().ended());
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);
}

} // namespace
} // namespace lindora::testing
