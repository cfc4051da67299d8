// From the Antarctic to the frog race on the driven clock, as one player walks
// it: every line pair and what item slot 1 holds at each step, the inventory's
// other slots where the kangaroo's items pass through them.

#include "GameFixture.h"
#include "Journey.h"

namespace lindora::testing {
namespace {

using namespace lindora::forms;

constexpr Color cyan{0x00FFFF00u};

constexpr Item frozenFlower{"kytka", "antarctic_flower", 675, 720};
constexpr Item slime{"sliz", "igloo_slime", 675, 720};
constexpr Item rubberLeaf{"guma", "rubber_leaf", 1440, 1455};
constexpr Item forkedStick{"y", "forked_stick", 1290, 1680};
constexpr Item lump{"butr", "lump", 585, 600};
constexpr Item slingshot{"prak", "slingshot", 2040, 1680};
constexpr Item loadedSlingshot{"pkp", "slingshot_loaded", 2040, 1680};

// The main path's legs up to the brook's show of the Antarctic.
constexpr std::size_t legsToTheAntarctic = 6;

class JourneyWalkthrough : public GameTest {
protected:
    void playToTheAntarctic()
    {
        Player player(game(), boxes);
        playJourney(player, legsToTheAntarctic);
    }

    void expectOnlyShownScene(FormId scene, FormId left)
    {
        EXPECT_TRUE(shown(scene)) << scene.name;
        EXPECT_FALSE(shown(left)) << left.name;
    }
};

TEST_F(JourneyWalkthrough, FromTheAntarcticToTheFrogRace)
{
    playToTheAntarctic();
    ASSERT_TRUE(shown(Form11::form));
    EXPECT_EQ(inventoryColor(), cyan);
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);

    // Outside: the Inuit, then the frozen flower.
    click(Form11::Image2);
    expectLines("Mohu jít dál? Je tu strašná zima.", "Can I get in? Here is terible cold.");
    advance(3000);
    expectLines("Jistě, pojďte dál.", "Of course come in.");
    expectEmpty(1);
    click(Form11::Image1);
    expectLines("Nějaká zmrzlá kytka. Vezmu si jí", "Some iced flower. I´ll take it.");
    expectHolds(1, frozenFlower);
    EXPECT_FALSE(element(Form11::Image1).visible());

    // Inside: the bottle, the radiator, the tank; the cart four seconds later.
    click(Form11::Image3);
    expectOnlyShownScene(Form12::form, Form11::form);
    click(Form12::Image1);
    advance(3000);
    expectLines("Ano, ale musíte opravit televizi. Chybí jí palivo ze zvláštní rostliny.",
                "Yes, but you must repair television. The fuel from special plant is missing.");
    expectHolds(1, frozenFlower);
    drag(Form9::Image1, Form12::Image2);
    expectLines("Vznikl z toho nějaký sliz.", "Some slim arised from that.");
    expectHolds(1, slime);
    drag(Form9::Image1, Form12::Image4);
    expectLines("Televize funguje. Láhev je moje.", "Television works again. The bottle is my.");
    EXPECT_TRUE(element(Form12::Image5).visible());
    expectEmpty(1);
    advance(3999);
    EXPECT_FALSE(shown(Form13::form));
    advance(1);
    expectOnlyShownScene(Form13::form, Form12::form);

    // The cart and the face behind the rocks.
    click(Form13::Image1);
    expectLines("Nějaký vozík.", "Some cart.");
    click(Form13::Image2);
    expectLines("Nevíte kde tady sehnat kouzelný nápoj?",
                "Don´t you know where I can get magic drink?");
    advance(3000);
    expectLines("Slyšel jsme o legendárním pití v pyramidách.",
                "I heard about a legendary drink in pyramids.");
    expectOnlyShownScene(Form14::form, Form13::form);

    // The sphinx: the question, the condition, a wrong answer, the right one.
    boxes.answers = {"clovek ", "Člověk"};
    advance(2000);
    expectLines("Nevíš kde najdu pyramidy?", "Don´t you know where I find the pyramids?");
    advance(2000);
    expectLines("Řeknu ti to, ale musíš správně odpovědět na mojí otázku.",
                "I tell it you, but you must answer on my question in right.");
    advance(2000);
    EXPECT_EQ(boxes.prompts.size(), 1u);
    expectLines("Ráno to chodí po čtyřech, v poledne po dvou a večer po třech. Co je to???",
                "In the morning it walks for four, at noon for two, at the ewening for three. "
                "What is it?");
    EXPECT_TRUE(shown(Form14::form));
    advance(2000);
    EXPECT_EQ(boxes.prompts.size(), 2u);
    expectLines("A ted kde jsou pyramidy?", "And now where are the pyramids?");
    EXPECT_EQ(loaded(Form14::form), nullptr);
    ASSERT_TRUE(shown(Form15::form));
    expectEmpty(1);

    // The pyramid: the sign and the doorway.
    click(Form15::Image1);
    expectLines("Nebezpečí", "Dangers");
    click(Form15::Image2);
    expectOnlyShownScene(Form16::form, Form15::form);

    // The tomb: the coffin opened after 30 seconds, the torch too early, the
    // gunpowder, the torch, the bottle.
    advance(30 * 1000);
    click(Form16::Image1);
    EXPECT_TRUE(element(Form16::Image3).visible());
    EXPECT_EQ(element(Form16::Image3).left(), 4260);
    drag(Form16::Image4, Form16::Image3);
    expectLines("Neni horlava. Chtelo by to nejaky strelny prach.",
                "It isn´t combustibl. It wants some gunpowder.");
    drag(Form16::Image5, Form16::Image3);
    expectLines("Teď už by mohla hořet.", "Now it can burn.");
    EXPECT_FALSE(element(Form16::Image5).visible());
    drag(Form16::Image4, Form16::Image3);
    expectLines("Ted se rozhorela. Zbyla tu po ní nějaká láhev.",
                "Now it burned. Some bottle was left here after it.");
    EXPECT_EQ(element(Form16::Image3).picture(), "tomb_bottle");
    EXPECT_EQ(element(Form16::Image3).width(), 1650);
    EXPECT_FALSE(element(Form16::Timer1).enabled());
    EXPECT_FALSE(element(Form16::Image4).visible());
    click(Form16::Image3);
    expectLines("A mám další láhev.", "And I have next bottle.");
    expectOnlyShownScene(Form17::form, Form16::form);
    expectEmpty(1);

    // Australia: three things taken without a word, the slingshot made and
    // loaded, the kangaroo hit, the bottle.
    click(Form17::Image1);
    click(Form17::Image2);
    click(Form17::Image3);
    expectLines("A mám další láhev.", "And I have next bottle.");
    expectHolds(1, rubberLeaf);
    expectHolds(2, forkedStick);
    expectHolds(3, lump);
    drag(Form9::Image1, Form9::Image2);
    EXPECT_EQ(czech(), "Vznikla z toho prak.");
    expectEmpty(1);
    expectHolds(2, slingshot);
    drag(Form9::Image3, Form9::Image2);
    EXPECT_EQ(czech(), "Tak a je nabito.");
    expectHolds(2, loadedSlingshot);
    expectEmpty(3);
    click(Form17::Image4);
    expectLines("Ošklivý klokane dej mi tu láhev.", "Ugly kangaroo give me that bottle.");
    drag(Form9::Image2, Form17::Image4);
    expectLines("Zásah. Ztratil tu láhev s nápojem.", "Hit. It lost that bottle with drink.");
    EXPECT_EQ(game().form(Form17::form).picture(), "outback_road");
    EXPECT_TRUE(element(Form17::Image6).visible());
    for (int number = 1; number <= 4; ++number)
        expectEmpty(number);
    click(Form17::Image6);
    expectLines("A mám další.", "I have next.");
    expectOnlyShownScene(Form18::form, Form17::form);

    // The pagoda's man, his two answers, and the race two seconds after.
    click(Form18::Image1);
    expectLines("Nevíte, kde mohu sehnat kouzelný nápoj?",
                "Don´t you know where can I get a magic drink?");
    advance(4000);
    expectLines("Musíte závodit s našima žabkama. Kdo vyhraje, ten získa lahev s nápojem.",
                "You must race with our frogs. Who wins that will get bottle with drink.");
    advance(4000);
    expectLines("Musíte mačkat enter pro běh a střílet po ostatních žabách myší.",
                "You must push Enter for run and shoot for either frogs by mouse.");
    advance(1999);
    EXPECT_EQ(loaded(Form19::form), nullptr);
    advance(1);
    expectOnlyShownScene(Form19::form, Form18::form);
    EXPECT_TRUE(boxes.messages.empty());
}

} // namespace
} // namespace lindora::testing
