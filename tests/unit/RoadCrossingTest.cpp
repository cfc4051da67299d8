// The road crossing's rules: the referee's corrections, its hit and goal tests,
// the lanes' wraps, and what a collision and the far side lead to.

#include "GameFixture.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr int tick = Runtime::TimerResolutionMs;

constexpr float startLeft = 4680;
constexpr float startTop = 5760;
constexpr float row1Top = 4920;

struct Vehicle {
    ElementId image;
    ElementId timer;
    float designLeft;
    float top;
};

constexpr std::array<Vehicle, 5> vehicles{{
    {Form6::Image2, Form6::Timer1, 1320, 4920}, // lane 1
    {Form6::Image3, Form6::Timer2, 5400, 4080}, // lane 2
    {Form6::Image4, Form6::Timer3, 2400, 3240}, // lane 3
    {Form6::Image5, Form6::Timer4, 4800, 2400}, // lane 4
    {Form6::Image6, Form6::Timer5, 6840, 1560}, // lane 5
}};

// The crossing, freshly entered from the city map.
class RoadCrossingTest : public GameTest {
protected:
    void SetUp() override
    {
        startJourney();
        click(Form5::Image1);
        ASSERT_TRUE(shown(Form6::form));
    }

    Element& figure() { return element(Form6::Image1); }

    // Leaves only the referee (and the lanes passed in) running.
    void stopTraffic(std::initializer_list<ElementId> keep = {})
    {
        for (const Vehicle& vehicle : vehicles) {
            bool kept = false;
            for (const ElementId& timer : keep)
                kept = kept || timer.name == vehicle.timer.name;
            if (!kept)
                element(vehicle.timer).setEnabled(false);
        }
    }

    // Stops every lane and parks its vehicle far off the figure's columns.
    void clearRoad()
    {
        stopTraffic();
        for (const Vehicle& vehicle : vehicles)
            element(vehicle.image).setLeft(-5000);
    }

    void placeFigure(float left, float top)
    {
        figure().setLeft(left);
        figure().setTop(top);
    }

    bool hit() { return !boxes.messages.empty(); }
};

// ---- The referee's corrections ---------------------------------------------

struct Correction {
    const char* name;
    float left, top;            // written before the ticks
    float afterOneLeft, afterOneTop;
    float afterTwoLeft, afterTwoTop;

    friend std::ostream& operator<<(std::ostream& out, const Correction& c) { return out << c.name; }
};

class RoadCrossingCorrection : public RoadCrossingTest,
                               public ::testing::WithParamInterface<Correction> {};

TEST_P(RoadCrossingCorrection, PutsTheFigureBackOneStepPerTick)
{
    const Correction& c = GetParam();
    stopTraffic();
    placeFigure(c.left, c.top);

    advance(tick);
    EXPECT_EQ(figure().left(), c.afterOneLeft);
    EXPECT_EQ(figure().top(), c.afterOneTop);

    advance(tick);
    EXPECT_EQ(figure().left(), c.afterTwoLeft);
    EXPECT_EQ(figure().top(), c.afterTwoTop);
    EXPECT_FALSE(hit());
    EXPECT_TRUE(shown(Form6::form));
}

INSTANTIATE_TEST_SUITE_P(
    RoadCrossing, RoadCrossingCorrection,
    ::testing::Values(
        // One step out of the field: back by one step, not onto the bound.
        Correction{"LeftOfColumn4080", 3480, startTop, 4080, startTop, 4080, startTop},
        Correction{"RightOfColumn8280", 8880, startTop, 8280, startTop, 8280, startTop},
        Correction{"BelowStartRow", startLeft, 6600, startLeft, 5760, startLeft, 5760},
        // Two steps out (two clicks between ticks): one step back per tick.
        Correction{"TwoStepsLeft", 2880, startTop, 3480, startTop, 4080, startTop},
        Correction{"TwoStepsRight", 9480, startTop, 8880, startTop, 8280, startTop},
        Correction{"TwoStepsDown", startLeft, 7440, startLeft, 6600, startLeft, 5760},
        // The bounds themselves are not strict; a step inside them is left alone.
        Correction{"AtLeftBound", 3720, startTop, 4320, startTop, 4320, startTop},
        Correction{"InsideLeftBound", 3721, startTop, 3721, startTop, 3721, startTop},
        Correction{"AtRightBound", 8520, startTop, 7920, startTop, 7920, startTop},
        Correction{"InsideRightBound", 8519, startTop, 8519, startTop, 8519, startTop},
        Correction{"AtBottomBound", startLeft, 6280, startLeft, 5440, startLeft, 5440},
        Correction{"InsideBottomBound", startLeft, 6279, startLeft, 6279, startLeft, 6279}),
    [](const auto& info) { return std::string(info.param.name); });

// Above the goal row the figure is put back before the hit test: a vehicle
// whose top edge lies on the goal row's bottom edge (540) only touches it,
// one twip higher it hits. Without the correction (Top -960) neither would.
TEST_F(RoadCrossingTest, AboveTheGoalRowIsPutBackToTopMinus120BeforeTheHitTest)
{
    struct Case {
        float vehicleTop;
        bool hits;
    };
    // The hit first: it leads back to the city map, from where the crossing
    // is entered again for the miss, which reaches the far side.
    for (const Case c : {Case{539, true}, Case{540, false}}) {
        SCOPED_TRACE(c.vehicleTop);
        if (!shown(Form6::form))
            click(Form5::Image1);
        ASSERT_TRUE(shown(Form6::form));
        boxes.messages.clear();
        stopTraffic();
        placeFigure(startLeft, -960);
        element(Form6::Image6).setLeft(startLeft);
        element(Form6::Image6).setTop(c.vehicleTop);

        advance(tick);

        EXPECT_EQ(hit(), c.hits);
        EXPECT_EQ(shown(Form7::form), !c.hits); // the goal test follows only a miss
        EXPECT_EQ(shown(Form5::form), c.hits);
        EXPECT_EQ(loaded(Form6::form), nullptr);
    }
}

// ---- Hits ---------------------------------------------------------------------

struct HitCase {
    const char* name;
    float carLeft, carTop;
    bool hits;

    friend std::ostream& operator<<(std::ostream& out, const HitCase& c) { return out << c.name; }
};

class RoadCrossingHit : public RoadCrossingTest, public ::testing::WithParamInterface<HitCase> {};

// The figure stands in row 1 at Left 4080 (465 by 660); the lane-1 car
// (1335 by 615) is moved around it. Touching edges do not hit.
TEST_P(RoadCrossingHit, NeedsAStrictOverlapOnBothAxes)
{
    const HitCase& c = GetParam();
    stopTraffic();
    placeFigure(4080, row1Top);
    element(Form6::Image2).setLeft(c.carLeft);
    element(Form6::Image2).setTop(c.carTop);

    advance(tick);

    EXPECT_EQ(hit(), c.hits);
    if (c.hits) {
        EXPECT_EQ(loaded(Form6::form), nullptr);
        EXPECT_TRUE(shown(Form5::form));
    } else {
        EXPECT_TRUE(shown(Form6::form));
        EXPECT_EQ(figure().left(), 4080);
        EXPECT_EQ(figure().top(), row1Top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoadCrossing, RoadCrossingHit,
    ::testing::Values(HitCase{"RightEdgeOnFiguresLeftEdge", 2745, row1Top, false},
                      HitCase{"OneTwipOverFiguresLeftEdge", 2746, row1Top, true},
                      HitCase{"LeftEdgeOnFiguresRightEdge", 4545, row1Top, false},
                      HitCase{"OneTwipOverFiguresRightEdge", 4544, row1Top, true},
                      HitCase{"TopEdgeOnFiguresBottomEdge", 4080, 5580, false},
                      HitCase{"OneTwipOverFiguresBottomEdge", 4080, 5579, true},
                      HitCase{"BottomEdgeOnFiguresTopEdge", 4080, 4305, false},
                      HitCase{"OneTwipOverFiguresTopEdge", 4080, 4306, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows 1 to 5 have exactly their lane's Top and the figure never reaches into
// a neighbouring lane: with every other vehicle over its column, the figure
// is safe in each row, and in the start row and row 6 with all of them there.
TEST_F(RoadCrossingTest, OnlyTheVehicleOfItsOwnRowCanHitTheFigure)
{
    stopTraffic();
    for (int row = 0; row <= 6; ++row) {
        SCOPED_TRACE(row);
        for (std::size_t lane = 0; lane < vehicles.size(); ++lane)
            element(vehicles[lane].image).setLeft(int(lane) + 1 == row ? -5000 : startLeft);
        placeFigure(startLeft, startTop - 840 * row);
        advance(tick);
        EXPECT_FALSE(hit());
        EXPECT_TRUE(shown(Form6::form));
    }

    element(Form6::Image4).setLeft(startLeft);
    placeFigure(startLeft, 3240); // row 3, under its own car
    advance(tick);
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(loaded(Form6::form), nullptr);
}

// ---- Collision ------------------------------------------------------------------

TEST_F(RoadCrossingTest, ACollisionShowsOneMessageThenTheCityMapAndEndsTheCrossing)
{
    // A click into a lane whose vehicle already covers the column: the lane-4
    // long vehicle stands over Left 4680 from the start, and four clicks
    // between two ticks put the figure in its row.
    for (int i = 0; i < 4; ++i)
        click(Form6::Command4);
    advance(tick);

    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0], "ONE DAY LAYTER:O JEDEN DEN POZDEĚJI");
    ASSERT_EQ(boxes.titles.size(), 1u);
    EXPECT_EQ(boxes.titles[0], "Lindora");
    EXPECT_TRUE(shown(Form5::form));
    EXPECT_EQ(loaded(Form6::form), nullptr);
    EXPECT_EQ(loaded(Form7::form), nullptr);

    advance(5000);
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(loaded(Form6::form), nullptr);
}

TEST_F(RoadCrossingTest, EnteredAgainAfterACollisionItStartsFromItsDesignState)
{
    const std::uint64_t firstVisit = loaded(Form6::form)->instance();
    stopTraffic();
    for (const Vehicle& vehicle : vehicles)
        element(vehicle.image).setLeft(vehicle.designLeft + 1000);
    element(Form6::Image2).setLeft(startLeft + 600);
    click(Form6::Command2);
    click(Form6::Command4); // row 1, Left 5280: onto the lane-1 car
    advance(tick);
    ASSERT_EQ(boxes.messages.size(), 1u);

    click(Form5::Image1);

    Form* crossing = loaded(Form6::form);
    ASSERT_NE(crossing, nullptr);
    EXPECT_NE(crossing->instance(), firstVisit);
    EXPECT_TRUE(crossing->visible());
    EXPECT_EQ(figure().left(), startLeft);
    EXPECT_EQ(figure().top(), startTop);
    for (const Vehicle& vehicle : vehicles) {
        SCOPED_TRACE(vehicle.image.name);
        EXPECT_EQ(element(vehicle.image).left(), vehicle.designLeft);
        EXPECT_TRUE(element(vehicle.timer).enabled());
    }
    EXPECT_TRUE(element(Form6::Timer7).enabled());
}

// ---- The far side -----------------------------------------------------------------

TEST_F(RoadCrossingTest, SevenUpsReachTheGoalRowAndTheStreet)
{
    clearRoad();
    for (int up = 1; up <= 6; ++up) {
        SCOPED_TRACE(up);
        click(Form6::Command4);
        advance(tick);
        EXPECT_EQ(figure().top(), startTop - 840 * up);
        EXPECT_TRUE(shown(Form6::form));
        EXPECT_EQ(loaded(Form7::form), nullptr);
        EXPECT_EQ(english(), "The nearest shop is over there. Let´s go.");
    }
    EXPECT_EQ(figure().top(), 720); // row 6: above every lane, short of the goal

    click(Form6::Command4);
    EXPECT_EQ(figure().top(), -120);
    advance(tick);

    EXPECT_EQ(czech(), "Uf, to bylo štěstí.");
    EXPECT_EQ(english(), "Uf, it was luck.");
    EXPECT_TRUE(shown(Form7::form));
    EXPECT_EQ(loaded(Form6::form), nullptr);
    EXPECT_TRUE(boxes.messages.empty());
}

// ---- Lanes ----------------------------------------------------------------------------

struct Wrap {
    const char* name;
    Vehicle vehicle;
    float before; // Left written before the tick
    float after;  // Left after one tick of the lane

    friend std::ostream& operator<<(std::ostream& out, const Wrap& c) { return out << c.name; }
};

class RoadCrossingWrap : public RoadCrossingTest, public ::testing::WithParamInterface<Wrap> {};

TEST_P(RoadCrossingWrap, OneLaneTickStepsThenTestsTheBound)
{
    const Wrap& w = GetParam();
    stopTraffic({w.vehicle.timer});
    element(w.vehicle.image).setLeft(w.before);

    advance(tick);

    EXPECT_EQ(element(w.vehicle.image).left(), w.after);
}

INSTANTIATE_TEST_SUITE_P(
    RoadCrossing, RoadCrossingWrap,
    ::testing::Values(Wrap{"Lane1ShortOfBound", vehicles[0], 8998, 8999},
                      Wrap{"Lane1AtBound", vehicles[0], 8999, -1050},
                      Wrap{"Lane2ShortOfBound", vehicles[1], -160, -170},
                      Wrap{"Lane2AtBound", vehicles[1], -170, 8760},
                      Wrap{"Lane3ShortOfBound", vehicles[2], 8860, 8870},
                      Wrap{"Lane3AtBound", vehicles[2], 8870, -1080},
                      Wrap{"Lane4ShortOfBound", vehicles[3], -3300, -3350},
                      Wrap{"Lane4AtBound", vehicles[3], -3310, 8760},
                      Wrap{"Lane4PastBound", vehicles[3], -3350, 8760},
                      Wrap{"Lane5ShortOfBound", vehicles[4], 8780, 8830},
                      Wrap{"Lane5AtBound", vehicles[4], 8830, -3480}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapFromDesign {
    Vehicle vehicle;
    int ticksToWrap;
    float lastLeftBefore;
    float wrappedLeft;
};

// With all six timers running, every lane moves its step once per 15 ms
// from its design Left; the figure waits in the start row, out of reach.
TEST_F(RoadCrossingTest, FromTheirDesignLeftTheVehiclesWrapAtTheirOwnTick)
{
    const std::array<WrapFromDesign, 5> cases{{
        {vehicles[0], 7680, 8999, -1050}, // 1320 + 7680 = 9000
        {vehicles[1], 558, -170, 8760},   // 5400 - 5580 = -180 exactly
        {vehicles[2], 648, 8870, -1080},  // 2400 + 6480 = 8880
        {vehicles[3], 164, -3350, 8760},  // first <= -3360 at -3400
        {vehicles[4], 41, 8840, -3480},   // first >= 8880 at 8890
    }};
    for (const WrapFromDesign& c : cases) {
        SCOPED_TRACE(c.vehicle.image.name);
        if (!shown(Form6::form))
            click(Form5::Image1); // a fresh crossing for each lane
        ASSERT_TRUE(shown(Form6::form));
        const std::int64_t loadedAt = game().now();

        advance(std::int64_t(c.ticksToWrap - 1) * tick);
        EXPECT_EQ(element(c.vehicle.image).left(), c.lastLeftBefore);
        advance(tick);
        EXPECT_EQ(element(c.vehicle.image).left(), c.wrappedLeft);
        EXPECT_EQ(game().now() - loadedAt, std::int64_t(c.ticksToWrap) * tick);

        // Leave through a collision so that the next lane starts afresh.
        for (int i = 0; i < 4; ++i)
            click(Form6::Command4);
        element(Form6::Image5).setLeft(startLeft);
        advance(tick);
        ASSERT_TRUE(shown(Form5::form));
    }
    EXPECT_EQ(boxes.messages.size(), cases.size());
}

TEST_F(RoadCrossingTest, LaneSpeedsStandOneToTenToTenToFiftyToFiftyPerTick)
{
    advance(20 * tick);
    const std::array<float, 5> after20{1320 + 20, 5400 - 200, 2400 + 200, 4800 - 1000,
                                       6840 + 1000};
    for (std::size_t lane = 0; lane < vehicles.size(); ++lane) {
        SCOPED_TRACE(lane + 1);
        EXPECT_EQ(element(vehicles[lane].image).left(), after20[lane]);
        EXPECT_EQ(element(vehicles[lane].image).top(), vehicles[lane].top); // only Left moves
    }
}

} // namespace
} // namespace lindora::testing
