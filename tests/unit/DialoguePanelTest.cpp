/*
 * Tests the dialogue panel through a new game. Clicking the main form's Label5 shows the panel and
 * the inventory window, both boxes empty. The intro's seven timers then write six line pairs, five
 * seconds apart from 2000 ms, each handing on to the next. At 32000 ms Image1 hides and the city
 * map's load empties the boxes. Other tests check that the intro never comes back, that a
 * Czech-only line leaves the English box alone, and that nothing more is written after the end
 * button.
 */
#include "GameFixture.h"

#include "shell/DialoguePanel.h"

#include <array>
#include <cstdint>

namespace {

using namespace lindora::forms;
using lindora::ElementId;

// Kept in chain order, because runningTimers reports by this index and the walkthrough expects
// index step + 1 to be the only one on after pair step.
constexpr std::array<ElementId, 7> introTimers{Form4::Timer1, Form4::Timer2, Form4::Timer3,
                                               Form4::Timer4, Form4::Timer5, Form4::Timer6,
                                               Form4::Timer7};

// Times count from the click, since every test calls newGame before its first advance.
struct IntroStep {
    std::int64_t at; // ms after the new-game click
    const char* english;
    const char* czech;
};

// The six line pairs of the intro; the second and third are written English first.
constexpr std::array<IntroStep, 6> introPairs{{
    {2000, "What´s wrong with you?", "Co je s tebou?"},
    {7000, "Bad luck was transfered to your prince.", "Kletba byla přenesena na tvého prince."},
    {12000, "I wish I´d do something for you.", "Kéž bych tak pro tebe něco mohla udělat."},
    {17000, "You must found 7 bottles magic drink.", "Musíš najit 7 lahví kouzelného nápoje."},
    {22000, "But where?", "Ale kde?"},
    {27000, "At all the world. You´ll get to every place sorting out magic riddle.",
     "Na celém světě. Na každé místo se dostaneš vyřešením magicke hádanky."},
}};

class DialoguePanelTest : public lindora::testing::GameTest {
protected:
    void newGame() { click(Form1::Label5); }

    // Which of the seven intro timers are running, Timer1 first.
    std::array<bool, 7> runningTimers()
    {
        // Value-initialised, so every entry starts false.
        std::array<bool, 7> running{};
        for (std::size_t i = 0; i < introTimers.size(); ++i)
            running[i] = element(introTimers[i]).enabled();
        return running;
    }
};

TEST_F(DialoguePanelTest, LoadingThePanelShowsTheInventoryWindow)
{
    EXPECT_FALSE(loaded(Form4::form));
    EXPECT_FALSE(loaded(Form9::form));

    newGame();

    EXPECT_TRUE(shown(Form4::form));
    EXPECT_TRUE(shown(Form9::form));
    EXPECT_EQ(english(), "");
    EXPECT_EQ(czech(), "");
}

TEST_F(DialoguePanelTest, IntroWritesEachPairOnTimeAndKeepsItUntilTheNext)
{
    newGame();
    std::int64_t elapsed = 0;
    std::string lastEnglish;
    std::string lastCzech;

    for (std::size_t step = 0; step < introPairs.size(); ++step) {
        const IntroStep& pair = introPairs[step];
        SCOPED_TRACE("line pair " + std::to_string(step + 1));

        // Stops one millisecond short of the pair. For the second pair, elapsed is 2000 and the
        // advance is 7000 - 1 - 2000 = 4999, landing at 6999.
        advance(pair.at - 1 - elapsed);
        EXPECT_EQ(english(), lastEnglish) << "a millisecond early";
        EXPECT_EQ(czech(), lastCzech) << "a millisecond early";

        advance(1);
        elapsed = pair.at;
        EXPECT_EQ(english(), pair.english);
        EXPECT_EQ(czech(), pair.czech);

        // The chain link: its own timer off, only the next one on.
        std::array<bool, 7> expected{};
        // After the sixth pair (step 5), Timer7 alone should be running, and the intro's end at
        // 32000 ms hangs on it.
        expected[step + 1] = true;
        EXPECT_EQ(runningTimers(), expected);

        EXPECT_TRUE(element(Form4::Image1).visible());
        EXPECT_FALSE(loaded(Form5::form));
        lastEnglish = pair.english;
        lastCzech = pair.czech;
    }
}

TEST_F(DialoguePanelTest, IntroEndsAtThirtyTwoSecondsWithTheCityMap)
{
    newGame();

    // One millisecond before the end, so the sixth pair and Image1 must still be showing.
    advance(31999);
    EXPECT_TRUE(element(Form4::Image1).visible());
    EXPECT_FALSE(loaded(Form5::form));
    EXPECT_EQ(english(), introPairs.back().english);
    EXPECT_EQ(czech(), introPairs.back().czech);

    advance(1);
    EXPECT_FALSE(element(Form4::Image1).visible());
    EXPECT_TRUE(shown(Form5::form));
    EXPECT_EQ(english(), "") << "the city map's Load empties both boxes";
    EXPECT_EQ(czech(), "");
    EXPECT_EQ(runningTimers(), (std::array<bool, 7>{}));
    EXPECT_TRUE(shown(Form4::form));
    EXPECT_TRUE(shown(Form9::form));
}

TEST_F(DialoguePanelTest, IntroRunsOnlyOnce)
{
    newGame();
    advance(32000);
    // A pair written after the intro must survive two more minutes, which shows that no intro
    // timer fires again to overwrite it.
    lindora::linePair(game(), "Pozdější řádek", "A later line");

    advance(120000);

    EXPECT_EQ(runningTimers(), (std::array<bool, 7>{}));
    EXPECT_FALSE(element(Form4::Image1).visible());
    EXPECT_EQ(english(), "A later line");
    EXPECT_EQ(czech(), "Pozdější řádek");
}

TEST_F(DialoguePanelTest, CzechOnlyLineLeavesTheEnglishBoxAsItWas)
{
    newGame();
    // Lands exactly on the fourth pair's time of 17000 ms.
    advance(17000); // the fourth pair

    lindora::czechLine(game(), "Jen česky");

    EXPECT_EQ(czech(), "Jen česky");
    EXPECT_EQ(english(), "You must found 7 bottles magic drink.");

    // The next pair replaces both boxes whole.
    advance(5000);
    EXPECT_EQ(czech(), "Ale kde?");
    EXPECT_EQ(english(), "But where?");
}

TEST_F(DialoguePanelTest, CzechOnlyLineBeforeAnyPairLeavesTheEnglishBoxEmpty)
{
    newGame();
    // Written before the first pair at 2000 ms, so the English box has never been set.
    lindora::czechLine(game(), "Jen česky");
    EXPECT_EQ(english(), "");
    EXPECT_EQ(czech(), "Jen česky");
}

class EndButtonTest : public DialoguePanelTest,
                      public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(EndButtonTest, EndsTheGameAtAnyMoment)
{
    newGame();
    advance(GetParam());
    // Taken before the click, so that 40000 ms later, well past the intro's last step, the box can
    // be checked for no change.
    const std::string englishBefore = english();
    ASSERT_FALSE(game().ended());

    click(Form4::Command1);

    EXPECT_TRUE(game().ended());
    // Nothing runs after the end: the intro goes no further.
    advance(40000);
    EXPECT_EQ(english(), englishBefore);
}

// The moments straddle the intro's edges: just after the click, either side of the first pair,
// either side of the move to the city map, and long after.
INSTANTIATE_TEST_SUITE_P(DialoguePanel, EndButtonTest,
                         ::testing::Values(0, 1999, 2000, 12000, 31999, 32000, 100000),
                         [](const auto& info) { return "at" + std::to_string(info.param) + "ms"; });

} // namespace
