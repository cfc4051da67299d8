// The swim across the Channel: the order of the four timers within a period,
// the strokes and push-backs that reach the two shores, the waves' wrap, and
// that a hand's steady pace wins at four strokes a second and loses at two.

#include "GameFixture.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr int period = Runtime::TimerResolutionMs;

constexpr float swimmerStart = 840;
constexpr float waveStarts[] = {11160, 10440, 9720}; // Image2, Image3, Image4

// The swim, freshly shown (and so loaded) at the end of the cathedral's chain.
class ChannelSwimTest : public GameTest {
protected:
    void SetUp() override
    {
        arriveAt(Form21::form);
        ASSERT_TRUE(shown(Form21::form));
        loadedAt = game().now();
    }

    Element& swimmer() { return element(Form21::Image1); }
    void strokes(int count)
    {
        for (int i = 0; i < count; ++i)
            game().keyUp(game().form(Form21::form), 13, 0);
    }
    void periods(int count) { advance(std::int64_t(count) * period); }
    bool swimming() { return loaded(Form21::form) != nullptr; }

    void expectLost()
    {
        EXPECT_FALSE(swimming());
        EXPECT_TRUE(shown(Form20::form));
        EXPECT_FALSE(loaded(Form22::form));
        expectLines("Uf to byla rána.", "Uf,that was blow.");
    }
    void expectWon()
    {
        EXPECT_FALSE(swimming());
        EXPECT_TRUE(shown(Form22::form));
        EXPECT_FALSE(shown(Form20::form));
        expectLines("Tak jsem u Eifelovy věže.", "So I´m about Eifel tower.");
    }

    std::int64_t loadedAt = 0;
};

TEST_F(ChannelSwimTest, StartsFromTheDesignStateWithEveryTimerOn)
{
    EXPECT_EQ(swimmer().left(), swimmerStart);
    EXPECT_EQ(element(Form21::Image2).left(), waveStarts[0]);
    EXPECT_EQ(element(Form21::Image3).left(), waveStarts[1]);
    EXPECT_EQ(element(Form21::Image4).left(), waveStarts[2]);
    for (const ElementId timer : {Form21::Timer1, Form21::Timer2, Form21::Timer3, Form21::Timer4})
        EXPECT_TRUE(element(timer).enabled()) << timer.name;
}

// The shores are measured in pixel columns: the left one 0-46, the right one
// 821-859, orange (255, 128, 65) on navy water (1, 0, 128), the whole height.
// JPEG blurs a sharp edge within its 8-pixel block, so every column is told by
// the nearer of the two colours, and away from the edges it holds them closely.
TEST(ChannelSwimBackdrop, ShoresAndWaterInTheirColumnsAndColours)
{
    auto runtime = Runtime::withEmbeddedAssets();
    const PictureInfo* info = runtime->pictures().find(runtime->layout("Form21").picture);
    ASSERT_NE(info, nullptr);
    const QImage backdrop(QString::fromStdString(info->resourcePath()));
    ASSERT_EQ(backdrop.size(), QSize(860, 424));

    const QColor orange(255, 128, 65);
    const QColor navy(1, 0, 128);
    const auto distance = [](QColor a, QColor b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    constexpr int leftShoreEnd = 46, rightShoreStart = 821;
    constexpr int jpegBlock = 8, slack = 4;
    for (const int row : {0, 211, 423}) {
        for (int column = 0; column < 860; ++column) {
            SCOPED_TRACE("column " + std::to_string(column) + " row " + std::to_string(row));
            const bool shore = column <= leftShoreEnd || column >= rightShoreStart;
            const QColor colour = backdrop.pixelColor(column, row);
            const int off = distance(colour, shore ? orange : navy);
            EXPECT_LT(off, distance(colour, shore ? navy : orange));
            const bool nearAnEdge = std::abs(column - leftShoreEnd) <= jpegBlock
                || std::abs(column - rightShoreStart) <= jpegBlock;
            if (!nearAnEdge)
                EXPECT_LE(off, slack);
        }
    }
}

// ---- One period: Timer1, Timer2, Timer3, Timer4 ------------------------------

struct PeriodCase {
    const char* name;
    float swimmer, image2, image3;  // placed before the first period
    float swimmerAfter, image2After; // at the end of it
    bool lost;

    friend std::ostream& operator<<(std::ostream& out, const PeriodCase& c) { return out << c.name; }
};

class ChannelSwimPeriod : public ChannelSwimTest, public ::testing::WithParamInterface<PeriodCase> {};

// Each case tells the order apart: the wave steps of Timer1 and Timer3 lie on
// either side of the push-back test, Timer1 alone wraps, and the end tests
// come last. The first period after the load already keeps this order.
TEST_P(ChannelSwimPeriod, TicksTimer1Timer2Timer3Timer4)
{
    const PeriodCase& c = GetParam();
    swimmer().setLeft(c.swimmer);
    element(Form21::Image2).setLeft(c.image2);
    element(Form21::Image3).setLeft(c.image3);

    periods(1);

    ASSERT_EQ(swimming(), !c.lost);
    if (c.lost) {
        expectLost();
        return;
    }
    EXPECT_EQ(swimmer().left(), c.swimmerAfter);
    EXPECT_EQ(element(Form21::Image2).left(), c.image2After);
}

INSTANTIATE_TEST_SUITE_P(
    ChannelSwim, ChannelSwimPeriod,
    ::testing::Values(
        // Timer1's step brings it to exactly 640: set to 11760 at once, Timer3 steps on.
        PeriodCase{"Timer1WrapsAt640", 840, 650, 10440, 840, 11750, false},
        // Timer3's step brings it to 640: no wrap until Timer1's next tick.
        PeriodCase{"Timer3NeverWraps", 840, 660, 10440, 840, 640, false},
        // Level with her after Timer1's step: pushed back, then Timer3 steps on.
        PeriodCase{"LevelAfterTimer1PushesBack", 840, 850, 10440, 800, 830, false},
        // Level only after Timer3's step: Timer2 has already looked.
        PeriodCase{"LevelAfterTimer3DoesNothing", 840, 860, 10440, 840, 840, false},
        PeriodCase{"TwentyTwipsOffDoesNothing", 840, 870, 10440, 840, 850, false},
        // Two waves in one test: the second compares with where the first left her.
        PeriodCase{"SecondWaveMeetsHerNewPlace", 840, 850, 810, 760, 830, false},
        // The push-back to 720 and the loss in the same period.
        PeriodCase{"PushedToTheShoreLosesAtOnce", 760, 770, 10440, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The two shores ---------------------------------------------------------

TEST_F(ChannelSwimTest, StrokesWinAtExactly11720)
{
    struct Case {
        int strokes;
        bool won;
    };
    // 840 + 272 x 40 = 11720; strokes have no bound, so more win as well.
    for (const Case c : {Case{271, false}, Case{272, true}, Case{300, true}}) {
        SCOPED_TRACE(c.strokes);
        if (!swimming()) {
            game().show(Form21::form);
            game().hide(Form22::form);
        }
        ASSERT_EQ(swimmer().left(), swimmerStart);
        strokes(c.strokes);
        EXPECT_EQ(swimmer().left(), swimmerStart + 40.0f * float(c.strokes));

        periods(1);

        if (c.won) {
            expectWon();
        } else {
            EXPECT_TRUE(swimming());
            game().unload(Form21::form);
        }
    }
}

// One wave placed to meet her carries her back 40 twips every second period:
// three push-backs from the start take her to 720, and the swim is lost.
TEST_F(ChannelSwimTest, ThreePushBacksFromTheStartLose)
{
    element(Form21::Image2).setLeft(swimmerStart + 10);
    const float expected[] = {800, 800, 760, 760};
    for (const float left : expected) {
        periods(1);
        ASSERT_TRUE(swimming());
        EXPECT_EQ(swimmer().left(), left);
    }
    periods(1);
    expectLost();

    // The next visit starts from the design state.
    game().show(Form21::form);
    EXPECT_EQ(swimmer().left(), swimmerStart);
    EXPECT_EQ(element(Form21::Image2).left(), waveStarts[0]);
}

TEST_F(ChannelSwimTest, KeysInAnotherWindowDoNotStroke)
{
    game().keyUp(game().form(Form4::form), 13, 0);
    game().keyUp(game().form(Form9::form), 32, 0);
    EXPECT_EQ(swimmer().left(), swimmerStart);
    game().keyUp(game().form(Form21::form), 65, 1); // any key counts here
    EXPECT_EQ(swimmer().left(), swimmerStart + 40);
}

// ---- The waves' wrap -----------------------------------------------------------

// Every wave starts at a multiple of 40, so on its first pass Timer3 brings it
// to 640 and Timer1 sets it back from 630. From 11760 on it moves in whole
// periods of 20 twips and wraps in Timer1's tick at exactly 640, 556 periods later.
TEST_F(ChannelSwimTest, WavesWrapFrom630OnTheFirstPassThenAtExactly640)
{
    swimmer().setLeft(swimmerStart + 5); // off the waves' 10-twip track: never met

    struct Sighting {
        int period; // at its end
        ElementId wave;
        float left;
    };
    const Sighting sightings[] = {
        {454, Form21::Image4, 640},   {455, Form21::Image4, 11750}, // 630 wrapped, then Timer3
        {490, Form21::Image3, 640},   {491, Form21::Image3, 11750},
        {526, Form21::Image2, 640},   {527, Form21::Image2, 11750},
        {1010, Form21::Image4, 650},  {1011, Form21::Image4, 11750}, // 640 wrapped by Timer1
        {1046, Form21::Image3, 650},  {1047, Form21::Image3, 11750},
        {1082, Form21::Image2, 650},  {1083, Form21::Image2, 11750},
    };
    for (const Sighting& s : sightings) {
        advanceTo(loadedAt + std::int64_t(s.period) * period);
        ASSERT_TRUE(swimming());
        EXPECT_EQ(element(s.wave).left(), s.left) << s.wave.name << " after period " << s.period;
    }
}

// ---- A hand's pace ---------------------------------------------------------------

enum class Outcome { Won, Lost, StillSwimming };

// Strokes at the given gaps (repeated) from `firstStroke` ms after the load,
// for at most `limitMs` of game time.
class ChannelSwimPace : public ChannelSwimTest {
protected:
    Outcome swim(std::int64_t firstStroke, const std::vector<int>& gaps, std::int64_t limitMs)
    {
        advanceTo(loadedAt + firstStroke);
        for (std::size_t i = 0; swimming() && game().now() - loadedAt < limitMs; ++i) {
            strokes(1);
            advance(std::min<std::int64_t>(gaps[i % gaps.size()], loadedAt + limitMs - game().now()));
        }
        if (swimming())
            return Outcome::StillSwimming;
        return shown(Form22::form) ? Outcome::Won : Outcome::Lost;
    }

    void restart()
    {
        game().hide(Form20::form);
        game().hide(Form22::form);
        game().show(Form21::form);
        loadedAt = game().now();
    }
};

TEST_F(ChannelSwimPace, FourStrokesASecondWinInUnderTwoMinutes)
{
    constexpr std::int64_t twoMinutes = 120000;
    for (int firstStroke = 0; firstStroke < 250; firstStroke += 50) {
        SCOPED_TRACE(firstStroke);
        EXPECT_EQ(swim(firstStroke, {250}, twoMinutes), Outcome::Won);
        // ...and with a hand's unevenness
        restart();
        EXPECT_EQ(swim(firstStroke, {240, 260}, twoMinutes), Outcome::Won);
        restart();
    }
}

// Two strokes a second, as a hand keeps them: a little uneven. (Exactly 500 ms
// apart, 33⅓ periods, the strokes fall in step with the waves and the swim can
// drag on for many minutes.)
TEST_F(ChannelSwimPace, TwoStrokesASecondLoseToTheWaves)
{
    constexpr std::int64_t fiveMinutes = 300000;
    for (int firstStroke = 0; firstStroke < 500; firstStroke += 100) {
        SCOPED_TRACE(firstStroke);
        EXPECT_EQ(swim(firstStroke, {490, 510}, fiveMinutes), Outcome::Lost);
        restart();
    }
}

} // namespace
} // namespace lindora::testing
