// Australia on the driven clock: the leaf, the forked stick and the lump taken,
// the slingshot made and loaded in the inventory, the shot at the kangaroo and
// the bottle it drops; and the drops that must change nothing.

#include "GameFixture.h"

#include <array>
#include <ostream>
#include <string>

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr Item rubberLeaf{"guma", "rubber_leaf", 1440, 1455};
constexpr Item forkedStick{"y", "forked_stick", 1290, 1680};
constexpr Item lump{"butr", "lump", 585, 600};
constexpr Item slingshot{"prak", "slingshot", 2040, 1680};
constexpr Item loadedSlingshot{"pkp", "slingshot_loaded", 2040, 1680};

constexpr const char* kangarooCzech = "Ošklivý klokane dej mi tu láhev.";
constexpr const char* kangarooEnglish = "Ugly kangaroo give me that bottle.";

constexpr const char* backdropWithKangaroo = "outback_road_with_kangaroo";
constexpr const char* backdropAfterHit = "outback_road";

enum class Stage { Taken, Slingshot, Loaded };

ElementId itemSlotId(int number)
{
    static constexpr std::array slots{Form9::Image1, Form9::Image2, Form9::Image3, Form9::Image4};
    return slots.at(std::size_t(number - 1));
}

class KangarooTest : public GameTest {
protected:
    KangarooTest() { arriveAt(Form17::form); }

    Form& scene() { return game().form(Form17::form); }

    // The three things taken in another order than the walkthrough's, then the
    // inventory's rules as far as `stage`.
    void reach(Stage stage)
    {
        click(Form17::Image3);
        click(Form17::Image2);
        click(Form17::Image1);
        if (stage == Stage::Taken)
            return;
        drag(Form9::Image1, Form9::Image2);
        if (stage == Stage::Slingshot)
            return;
        drag(Form9::Image3, Form9::Image2);
    }

    void expectKangarooUnhit()
    {
        EXPECT_EQ(scene().picture(), backdropWithKangaroo);
        EXPECT_FALSE(element(Form17::Image6).visible());
    }
};

TEST_F(KangarooTest, FromTheRoadToThePagoda)
{
    ASSERT_TRUE(shown(Form17::form));
    expectKangarooUnhit();
    EXPECT_FALSE(scene().backColor().has_value()); // the button face
    for (const ElementId onRoad : {Form17::Image1, Form17::Image2, Form17::Image3})
        EXPECT_TRUE(element(onRoad).visible());

    // No timer: nothing happens until the princess acts.
    advance(60000);
    expectKangarooUnhit();
    expectLines("", "");

    click(Form17::Image4);
    expectLines(kangarooCzech, kangarooEnglish);

    // Each thing taken goes into its slot at its own size and says nothing.
    click(Form17::Image1);
    EXPECT_FALSE(element(Form17::Image1).visible());
    expectHolds(1, rubberLeaf);
    click(Form17::Image2);
    EXPECT_FALSE(element(Form17::Image2).visible());
    expectHolds(2, forkedStick);
    click(Form17::Image3);
    EXPECT_FALSE(element(Form17::Image3).visible());
    expectHolds(3, lump);
    expectLines(kangarooCzech, kangarooEnglish);
    expectEmpty(4);

    // The rubber leaf makes the stick a slingshot; the lump loads it.
    drag(Form9::Image1, Form9::Image2);
    expectLines("Vznikla z toho prak.", kangarooEnglish);
    expectHolds(2, slingshot);
    expectEmpty(1);
    drag(Form9::Image3, Form9::Image2);
    expectLines("Tak a je nabito.", kangarooEnglish);
    expectHolds(2, loadedSlingshot);
    expectEmpty(3);
    EXPECT_EQ(slot(2).left(), 2400);
    EXPECT_EQ(slot(2).top(), 120);

    // The shot: the smaller road without the kangaroo, and the bottle on it.
    drag(Form9::Image2, Form17::Image4);
    expectLines("Zásah. Ztratil tu láhev s nápojem.", "Hit. It lost that bottle with drink.");
    EXPECT_EQ(scene().picture(), backdropAfterHit);
    const PictureInfo& after = game().pictures().at(backdropAfterHit);
    const int clientRows = int(game().layout("Form17").client.height) / Runtime::TwipsPerPixel;
    EXPECT_EQ(clientRows - after.height, 72) << "rows of the button face along the bottom";
    EXPECT_TRUE(element(Form17::Image6).visible());
    EXPECT_FALSE(element(Form17::Image5).visible());
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);

    // The kangaroo hotspot stays over the empty road.
    click(Form17::Image4);
    expectLines(kangarooCzech, kangarooEnglish);

    click(Form17::Image6);
    expectLines("A mám další.", "I have next.");
    EXPECT_TRUE(shown(Form18::form));
    EXPECT_FALSE(shown(Form17::form));
    EXPECT_NE(loaded(Form17::form), nullptr);
}

// What the kangaroo makes of each item dropped on it.
struct KangarooDrop {
    const char* name;
    Stage stage;
    int dragged; // item slot
    bool hits;
};

std::ostream& operator<<(std::ostream& out, const KangarooDrop& drop) { return out << drop.name; }

class KangarooDropTest : public KangarooTest,
                         public ::testing::WithParamInterface<KangarooDrop> {};

TEST_P(KangarooDropTest, OnlyTheLoadedSlingshotHits)
{
    const KangarooDrop& drop = GetParam();
    reach(drop.stage);
    click(Form17::Image4);
    const std::string tag = slot(drop.dragged).tag();

    drag(itemSlotId(drop.dragged), Form17::Image4);

    if (drop.hits) {
        EXPECT_EQ(scene().picture(), backdropAfterHit);
        EXPECT_TRUE(element(Form17::Image6).visible());
        expectEmpty(drop.dragged);
        return;
    }
    expectKangarooUnhit();
    expectLines(kangarooCzech, kangarooEnglish);
    EXPECT_TRUE(slot(drop.dragged).visible());
    EXPECT_EQ(slot(drop.dragged).tag(), tag);
}

INSTANTIATE_TEST_SUITE_P(
    Items, KangarooDropTest,
    ::testing::Values(KangarooDrop{"RubberLeaf", Stage::Taken, 1, false},
                      KangarooDrop{"ForkedStick", Stage::Taken, 2, false},
                      KangarooDrop{"Lump", Stage::Taken, 3, false},
                      KangarooDrop{"Slingshot", Stage::Slingshot, 2, false},
                      KangarooDrop{"LumpBesideTheSlingshot", Stage::Slingshot, 3, false},
                      KangarooDrop{"LoadedSlingshot", Stage::Loaded, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KangarooTest, TheDropTestWantsExactlyPkp)
{
    reach(Stage::Loaded);
    for (const char* nearMiss : {"PKP", "pkp ", "pk"}) {
        slot(2).setTag(nearMiss);
        drag(Form9::Image2, Form17::Image4);
        expectKangarooUnhit();
        EXPECT_TRUE(slot(2).visible()) << nearMiss;
    }
}

// One of the three still on the road, and the two taken before it.
struct RoadDrop {
    const char* name;
    ElementId onRoad;
    std::array<ElementId, 2> taken;
};

std::ostream& operator<<(std::ostream& out, const RoadDrop& drop) { return out << drop.name; }

class RoadDropTest : public KangarooTest, public ::testing::WithParamInterface<RoadDrop> {};

TEST_P(RoadDropTest, ItemsDroppedOnWhatLiesOnTheRoadStayInTheirSlots)
{
    const RoadDrop& drop = GetParam();
    for (const ElementId taken : drop.taken)
        click(taken);

    for (int number = 1; number <= 3; ++number) {
        if (!slot(number).visible())
            continue;
        const std::string tag = slot(number).tag();
        drag(itemSlotId(number), drop.onRoad);
        EXPECT_TRUE(slot(number).visible()) << "item slot " << number;
        EXPECT_EQ(slot(number).tag(), tag);
    }
    EXPECT_TRUE(element(drop.onRoad).visible());
    expectLines("", "");
    expectKangarooUnhit();
}

INSTANTIATE_TEST_SUITE_P(
    Road, RoadDropTest,
    ::testing::Values(RoadDrop{"OnTheLeaf", Form17::Image1, {Form17::Image2, Form17::Image3}},
                      RoadDrop{"OnTheStick", Form17::Image2, {Form17::Image1, Form17::Image3}},
                      RoadDrop{"OnTheLump", Form17::Image3, {Form17::Image1, Form17::Image2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The element that takes a click or a drop at pixel (x, y) of the window.
std::string elementAtPixel(Form& form, int x, int y)
{
    const float half = Runtime::TwipsPerPixel / 2.0f;
    const Element* hit = form.elementAt(float(x * Runtime::TwipsPerPixel) + half,
                                        float(y * Runtime::TwipsPerPixel) + half);
    return hit ? hit->name() : "none";
}

TEST_F(KangarooTest, TheBottleLiesAboveTheKangarooAndTheStick)
{
    // Pixels where the bottle (336-445 by 360-469) overlaps the kangaroo hotspot
    // (from 416, 424) and the forked stick (336-394 by 416-487).
    constexpr int overKangarooX = 430, overKangarooY = 440;
    constexpr int overStickX = 350, overStickY = 430;
    EXPECT_EQ(element(Form17::Image4).cursor(), CursorKind::Arrow);
    EXPECT_EQ(elementAtPixel(scene(), overKangarooX, overKangarooY), "Image4");
    EXPECT_EQ(elementAtPixel(scene(), overStickX, overStickY), "Image2");

    reach(Stage::Loaded);
    drag(Form9::Image2, Form17::Image4);
    EXPECT_EQ(elementAtPixel(scene(), overKangarooX, overKangarooY), "Image6");
    EXPECT_EQ(elementAtPixel(scene(), overStickX, overStickY), "Image6");

    // A loaded slingshot dropped there lands on the bottle, not on the kangaroo,
    // and stays in its slot.
    click(Form17::Image4);
    slot(2).setVisible(true);
    game().drop(slot(2), scene(), float(overKangarooX * Runtime::TwipsPerPixel),
                float(overKangarooY * Runtime::TwipsPerPixel));
    expectHolds(2, loadedSlingshot);
    expectLines(kangarooCzech, kangarooEnglish);
    EXPECT_TRUE(shown(Form17::form));

    click(Form17::Image6);
    EXPECT_TRUE(shown(Form18::form));
}

} // namespace
} // namespace lindora::testing
