// The frog race on the driven clock: the rivals' strides and their pace to the
// finish, the player's keys, the shots, the fly, the judge with its win, loss
// and ties, and a fresh race after a loss.

#include "GameFixture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

// One tick of the runtime's timer resolution, used to step the judge and its win and loss timers.
constexpr int tick = Runtime::TimerResolutionMs;
// The finish line, reached by 312 of the player's 40-unit steps (312 * 40 = 12480), by rivals 1
// and 4 after 618 strides of 20 from 120, and by rival 3 after 624 strides of 20 from 0.
constexpr float finish = 12480;
// The fly's wait in ms, counted from the race's load and again from each catch.
constexpr std::int64_t flyDelay = 20540;

// Picture names the frogs' elements are expected to show for the hop and sit frames.
constexpr const char* rivalSit = "frog_rival_sit";
constexpr const char* rivalHop = "frog_rival_hop";
constexpr const char* playerSit = "frog_player_sit";
constexpr const char* playerHop = "frog_player_hop";

// Binds each rival frog to its hit-point label and its pair of stride timers. Only one timer of
// the pair is on at a time once the rival is under way.
struct Rival {
    ElementId frog;
    ElementId hitPoints;
    ElementId hopTimer;
    ElementId sitTimer;
    float startLeft;
};

// The left-hand column is the design start of each rival, as checked against the loaded form.
constexpr std::array<Rival, 5> rivals{{
    {Form19::Image1, Form19::Label1, Form19::Timer1, Form19::Timer2, 120},
    {Form19::Image2, Form19::Label2, Form19::Timer4, Form19::Timer5, 0},
    {Form19::Image3, Form19::Label3, Form19::Timer6, Form19::Timer7, 0},
    {Form19::Image4, Form19::Label4, Form19::Timer8, Form19::Timer9, 120},
    {Form19::Image5, Form19::Label5, Form19::Timer10, Form19::Timer11, 0},
}};

// The race just shown by the pagoda scene.
class FrogRaceTest : public GameTest {
protected:
    // Arrives at the pagoda scene, hides it and shows the race, then records the load time. All
    // the table times below are offsets from that load time.
    void SetUp() override
    {
        arriveAt(Form18::form);
        game().hide(Form18::form);
        game().show(Form19::form);
        loadedAt = game().now();
    }

    Element& player() { return element(Form19::Image6); }
    Form& race() { return game().form(Form19::form); }

    // Key code 13 is Enter. A press alone changes only the frame, and the frog moves on the
    // release.
    void press() { game().keyPress(race(), 13); }
    void release(int keyCode = 13) { game().keyUp(race(), keyCode, 0); }
    void tapKey(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            press();
            release();
        }
    }
    // Each click on a rival frog is one shot.
    void shoot(const Rival& rival, int times)
    {
        for (int i = 0; i < times; ++i)
            click(rival.frog);
    }
    // Timer12 is switched off so the race cannot be lost while strides are being watched.
    void stopJudge() { element(Form19::Timer12).setEnabled(false); }
    // Switches both stride timers off for every rival, which freezes all five rivals where they
    // stand.
    void stopRivals()
    {
        for (const Rival& rival : rivals) {
            element(rival.hopTimer).setEnabled(false);
            element(rival.sitTimer).setEnabled(false);
        }
    }

    // A win unloads the race and shows Form20.
    bool won() { return !loaded(Form19::form) && shown(Form20::form); }
    // A loss unloads the race, shows the pagoda again and leaves a message box behind. A box is
    // needed, because a hidden race alone does not count as a loss.
    bool lost() { return !loaded(Form19::form) && shown(Form18::form) && !boxes.messages.empty(); }

    std::int64_t loadedAt = 0;
};

// ---- The rivals' strides -------------------------------------------------

struct StrideSeen {
    std::int64_t at; // ms after the load
    float left;
    const char* picture;
};

// Expected timing for one rival. finishStrideAt is the ms after the load at which the stride
// landing on the finish happens.
struct RivalStart {
    int number;
    std::array<StrideSeen, 3> firstStrides;
    int stridesToFinish;
    std::int64_t finishStrideAt;
};

// Rival 1 starts with its hop timer alone; rivals 2 to 5 with both timers on,
// so the shorter interval strides first and the partner keeps its countdown.
constexpr std::array<RivalStart, 5> rivalStarts{{
    {1, {{{80, 140, rivalHop}, {145, 160, rivalSit}, {225, 180, rivalHop}}}, 618, 44805},
    {2, {{{88, 20, rivalSit}, {95, 40, rivalHop}, {183, 60, rivalSit}}}, 624, 57008},
    {3, {{{17, 20, rivalHop}, {68, 40, rivalSit}, {85, 60, rivalHop}}}, 624, 26503},
    {4, {{{55, 140, rivalSit}, {75, 160, rivalHop}, {130, 180, rivalSit}}}, 618, 40115},
    {5, {{{68, 19, rivalSit}, {78, 39, rivalHop}, {146, 58, rivalSit}}}, 640, 46652},
}};

// The judge is stopped so the race stays up for the whole minute and every rival can be seen
// reaching the line.
TEST_F(FrogRaceTest, EachRivalStridesFromItsDesignStartToTheFinishLineExactly)
{
    stopJudge();
    struct Seen {
        std::vector<StrideSeen> strides;
        int strideCount = 0;
        float lastLeft = 0;
        std::int64_t finishedAt = -1;
        int stridesAtFinish = 0;
    };
    std::array<Seen, 5> seen;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        EXPECT_EQ(element(rivals[i].frog).left(), rivals[i].startLeft) << "rival " << i + 1;
        seen[i].lastLeft = rivals[i].startLeft;
    }

    // One millisecond at a time, so that every stride shows on its own.
    for (std::int64_t at = 1; at <= 60000; ++at) {
        advanceTo(loadedAt + at);
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            Element& frog = element(rivals[i].frog);
            Seen& rival = seen[i];
            // A frog whose left is unchanged took no stride in this millisecond.
            if (frog.left() == rival.lastLeft)
                continue;
            rival.lastLeft = frog.left();
            ++rival.strideCount;
            // Only the first three strides are kept. Their picture is left null because this test
            // checks positions and times, not frames.
            if (rival.strides.size() < 3)
                rival.strides.push_back({at, frog.left(), nullptr});
            // Records the first stride at or past the finish only, and requires it to land on the
            // line exactly.
            if (rival.finishedAt < 0 && frog.left() >= finish) {
                rival.finishedAt = at;
                rival.stridesAtFinish = rival.strideCount;
                EXPECT_EQ(frog.left(), finish) << "rival " << i + 1 << " overshoots";
            }
        }
    }

    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const RivalStart& expected = rivalStarts[i];
        SCOPED_TRACE("rival " + std::to_string(expected.number));
        ASSERT_EQ(seen[i].strides.size(), 3u);
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(seen[i].strides[s].at, expected.firstStrides[s].at) << "stride " << s + 1;
            EXPECT_EQ(seen[i].strides[s].left, expected.firstStrides[s].left) << "stride " << s + 1;
        }
        EXPECT_EQ(seen[i].stridesAtFinish, expected.stridesToFinish);
        EXPECT_EQ(seen[i].finishedAt, expected.finishStrideAt);
    }
}

// Checks that at each stride of the table one timer of the pair is on and the other off. The form
// is reloaded for each rival, so each rival's times count from a fresh load.
TEST_F(FrogRaceTest, StridesAlternateHopAndSitFramesWithOneTimerOfEachPairOn)
{
    stopJudge();
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const RivalStart& start = rivalStarts[i];
        for (const StrideSeen& stride : start.firstStrides) {
            advanceTo(loadedAt + stride.at);
            Element& frog = element(rivals[i].frog);
            EXPECT_EQ(frog.left(), stride.left) << "rival " << start.number << " at " << stride.at;
            EXPECT_EQ(frog.picture(), stride.picture) << "rival " << start.number << " at " << stride.at;
            const bool hopOn = element(rivals[i].hopTimer).enabled();
            const bool sitOn = element(rivals[i].sitTimer).enabled();
            EXPECT_NE(hopOn, sitOn) << "rival " << start.number << " at " << stride.at;
        }
        // Back to the load for the next rival's table.
        game().unload(Form19::form);
        game().show(Form19::form);
        loadedAt = game().now();
        // Reshowing the race turns the judge back on, so it must be stopped again.
        stopJudge();
    }
}

TEST_F(FrogRaceTest, RivalFiveTwentyShortHasNotFinishedAndItsNextHopLosesTheRace)
{
    // With every rival frozen, only rival 5's hop timer is switched on below, which isolates its
    // last stride.
    stopRivals();
    Element& rival5 = element(Form19::Image5);
    rival5.setLeft(finish - 20); // after its 639th stride, a sit
    element(Form19::Timer10).setEnabled(true);
    // Four ticks short of the line: the loss timer (Timer14) must still be off and no box open.
    advance(tick * 4);
    EXPECT_FALSE(element(Form19::Timer14).enabled());
    EXPECT_TRUE(boxes.messages.empty());

    // Rival 5's hop comes 78 ms after its timer starts. This 20-unit hop lands on 12480 exactly.
    advance(78 - tick * 4); // the hop
    EXPECT_EQ(rival5.left(), finish);
    advance(tick * 2);
    EXPECT_TRUE(lost());
}

// The fastest rival crosses 26.5 s after the load; the judge's next tick
// switches the loss on, which ticks one period later.
TEST_F(FrogRaceTest, UnhinderedRivalThreeWinsAfterAboutTwentySixAndAHalfSeconds)
{
    // One millisecond before rival 3's finishing stride at 26503.
    advanceTo(loadedAt + 26503 - 1);
    EXPECT_LT(element(Form19::Image3).left(), finish);
    EXPECT_TRUE(shown(Form19::form));

    // The loss's box opens over the race; the race goes only once it is closed.
    bool raceShownUnderTheBox = false;
    bool pagodaShownUnderTheBox = true;
    // Captures which forms are shown while the loss's message box is open.
    boxes.whileOpen = [&] {
        raceShownUnderTheBox = shown(Form19::form);
        pagodaShownUnderTheBox = shown(Form18::form);
    };
    // Two ticks past the crossing cover the judge's tick and the loss's own tick one period later.
    advanceTo(loadedAt + 26503 + 2 * tick);
    boxes.whileOpen = nullptr;
    EXPECT_TRUE(raceShownUnderTheBox);
    EXPECT_FALSE(pagodaShownUnderTheBox);
    EXPECT_TRUE(lost());
    EXPECT_EQ(boxes.messages, std::vector<std::string>{"You have failure-Prohral jsi"});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{"Lindora"});
    EXPECT_FALSE(shown(Form20::form));
}

// ---- The player's keys ---------------------------------------------------

TEST_F(FrogRaceTest, APressShowsTheHopFrameAndEveryReleaseStepsFortyOnTheSitFrame)
{
    // Rivals are frozen so that only the player's keys move anything.
    stopRivals();
    press();
    press(); // held: the press repeats, the frog stays
    EXPECT_EQ(player().picture(), playerHop);
    EXPECT_EQ(player().left(), 0);

    // The release moves the frog 40 and puts back the sit frame.
    release();
    EXPECT_EQ(player().picture(), playerSit);
    EXPECT_EQ(player().left(), 40);

    // A key without a character (an arrow) moves the frog without the hop frame.
    release(39);
    EXPECT_EQ(player().picture(), playerSit);
    EXPECT_EQ(player().left(), 80);
}

// 311 releases put the player at 12440, one step short. The two ticks after it show that the judge
// does not end the race there.
TEST_F(FrogRaceTest, ThreeHundredTwelveReleasesWinTheRace)
{
    tapKey(311);
    EXPECT_EQ(player().left(), finish - 40);
    advance(2 * tick);
    EXPECT_TRUE(shown(Form19::form));

    tapKey();
    // The 312th release lands exactly on 12480.
    EXPECT_EQ(player().left(), finish);
    advance(2 * tick);
    EXPECT_TRUE(won());
    expectLines("Mám další láhev", "I have next bottle.");
    EXPECT_FALSE(shown(Form18::form));
    EXPECT_TRUE(boxes.messages.empty());
}

// ---- Shots -----------------------------------------------------------------

TEST_F(FrogRaceTest, TwentyFiveShotsStopARivalForGoodAndLaterShotsLeaveZero)
{
    // The cases check hit points against shots. Each shot takes 4 from 100 (1 shot leaves 96, 24
    // leave 4), and at 0 the rival stops. Further shots do not push the label below 0.
    struct Case {
        const Rival& rival;
        int shots;
        const char* hitPoints;
        bool stopped;
    };
    const Case cases[] = {
        {rivals[0], 1, "96", false},
        {rivals[1], 24, "4", false},
        {rivals[2], 25, "0", true},
        {rivals[3], 26, "0", true},
        {rivals[4], 40, "0", true},
    };
    stopJudge();
    // 200 ms lets every rival take its first stride, so that a stopped rival can be told apart
    // from one not yet started.
    advanceTo(loadedAt + 200); // every rival under way
    for (const Case& c : cases) {
        shoot(c.rival, c.shots);
        // Every shot also switches the player's frog to the shot frame.
        EXPECT_EQ(player().picture(), "frog_shot");
    }
    std::vector<float> leftAfterShots;
    for (const Case& c : cases)
        leftAfterShots.push_back(element(c.rival.frog).left());

    // A second of waiting: stopped rivals keep their left and show the splat frame, while the
    // others have moved on.
    advance(1000);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.shots) + " shots");
        Element& frog = element(c.rival.frog);
        EXPECT_EQ(element(c.rival.hitPoints).caption(), c.hitPoints);
        EXPECT_EQ(frog.left() == leftAfterShots[i], c.stopped);
        EXPECT_EQ(frog.picture() == std::string("frog_splat"), c.stopped);
        EXPECT_EQ(element(c.rival.hopTimer).enabled() || element(c.rival.sitTimer).enabled(),
                  !c.stopped);
    }
    // The test expects Label6 to read "0" after these shots.
    EXPECT_EQ(element(Form19::Label6).caption(), "0");
}

// Two minutes pass with all five rivals at 0 hit points and no loss. The 312 releases that follow
// still win.
TEST_F(FrogRaceTest, WithEveryRivalStoppedTheRaceIsNeverLost)
{
    for (const Rival& rival : rivals)
        shoot(rival, 25);
    advance(120000);
    EXPECT_TRUE(shown(Form19::form));
    EXPECT_TRUE(boxes.messages.empty());
    tapKey(312);
    advance(2 * tick);
    EXPECT_TRUE(won());
}

// ---- The fly -------------------------------------------------------------

TEST_F(FrogRaceTest, TheFlyComesOutEvery20540MsAfterTheLoadAndAfterEachCatch)
{
    // The judge is stopped so the race lasts past several fly periods.
    stopJudge();
    Element& fly = element(Form19::Image13);
    advanceTo(loadedAt + flyDelay - 1);
    EXPECT_FALSE(fly.visible());
    advanceTo(loadedAt + flyDelay);
    EXPECT_TRUE(fly.visible());

    // It waits until it is caught.
    advance(30000);
    EXPECT_TRUE(fly.visible());
    // Catching the fly changes the player's frame but not its position.
    const float left = player().left();
    click(Form19::Image13);
    EXPECT_FALSE(fly.visible());
    EXPECT_EQ(player().picture(), "frog_catch");
    EXPECT_EQ(player().left(), left);

    // The next fly counts 20540 ms from the catch, not from the load.
    const std::int64_t caughtAt = game().now();
    advanceTo(caughtAt + flyDelay - 1);
    EXPECT_FALSE(fly.visible());
    advanceTo(caughtAt + flyDelay);
    EXPECT_TRUE(fly.visible());
    // The fly comes back at a fixed spot.
    EXPECT_EQ(fly.left(), 7320);
    EXPECT_EQ(fly.top(), 7680);
}

// ---- The judge: ties -----------------------------------------------------

// The win and the loss both tick one period after the judge first switches
// them on; when both are due at once the win, the lower timer, goes first.
TEST_F(FrogRaceTest, ATieGoesToWhicheverOfWinAndLossTheJudgeSwitchedOnFirst)
{
    struct Case {
        const char* name;
        int rivalTicksEarlier; // judge ticks the rival crossed before the player
        bool playerWins;
    };
    const Case cases[] = {
        {"both in one judge tick", 0, true},
        {"rival one tick earlier", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopRivals();
        tapKey(311);
        // The case starts just after a judge tick, so the rival placed on the line next is seen at
        // the judge's following tick.
        advance(tick); // just after a judge tick
        element(Form19::Image2).setLeft(finish);
        // With 0 the player's final release lands in the same judge tick as the rival. With 1 the
        // rival is seen one judge tick earlier, so the loss is switched on first.
        advance(tick * c.rivalTicksEarlier);
        tapKey();
        advance(2 * tick);

        EXPECT_FALSE(loaded(Form19::form));
        EXPECT_EQ(shown(Form20::form), c.playerWins);
        EXPECT_EQ(shown(Form18::form), !c.playerWins);
        EXPECT_EQ(boxes.messages.size(), c.playerWins ? 0u : 1u);

        // The next case starts from a race shown again by the pagoda.
        boxes.messages.clear();
        game().hide(Form20::form);
        game().hide(Form18::form);
        game().show(Form19::form);
    }
}

// ---- A fresh race after a loss ---------------------------------------------

TEST_F(FrogRaceTest, ShownAgainAfterALossTheRaceStartsFromItsDesign)
{
    // Moves the player, stops rival 1, wounds rival 2 and lets the fly out, so that the reshow has
    // state to reset. The loss then comes from the unhindered rival 3 at about 26.5 s.
    tapKey(20);
    shoot(rivals[0], 25);
    shoot(rivals[1], 3);
    advanceTo(loadedAt + flyDelay);
    advanceTo(loadedAt + 27000);
    ASSERT_TRUE(lost());

    advance(5000);
    game().hide(Form18::form);
    game().show(Form19::form);
    const std::int64_t again = game().now();
    EXPECT_EQ(player().left(), 0);
    EXPECT_EQ(player().picture(), playerSit);
    for (const Rival& rival : rivals) {
        EXPECT_EQ(element(rival.frog).left(), rival.startLeft);
        EXPECT_EQ(element(rival.frog).picture(), rivalSit);
        EXPECT_EQ(element(rival.hitPoints).caption(), "100");
    }
    EXPECT_FALSE(element(Form19::Image13).visible());
    // Rival 1 starts with its hop timer alone, so its sit timer (Timer2) is off, while the judge
    // is back on.
    EXPECT_FALSE(element(Form19::Timer2).enabled());
    EXPECT_TRUE(element(Form19::Timer12).enabled());

    // The first stride again lands at 80 ms from the new load.
    advanceTo(again + 80);
    EXPECT_EQ(element(Form19::Image1).left(), 140);
    advanceTo(again + flyDelay);
    EXPECT_TRUE(element(Form19::Image13).visible());
}

} // namespace
} // namespace lindora::testing
