/*
 * Drives the whole game from the main menu to the credits as a row of legs. Each leg names a
 * scene, plays it through a Player, and gives the form expected next and the Czech and English
 * lines expected in the dialogue panel afterwards. Player forwards clicks, drops and key presses
 * to the runtime. Time moves only when a leg advances the driven clock, so each leg's waits are
 * sized to its scene's timer chain. playJourney plays the first legs in order, and each leg starts
 * from the state the legs before it left.
 */
#include "Journey.h"

#include <array>

namespace lindora::testing {

using namespace forms;

void Player::click(ElementId id)
{
    m_runtime.click(m_runtime[id]);
}

// Drops at the target's centre in the target's own form and container, as the fixture's drag does:
// a target with left 1000 and width 600 is hit at x = 1300.
void Player::drag(ElementId source, ElementId target)
{
    Element& over = m_runtime[target];
    m_runtime.drop(m_runtime[source], over.form(), over.left() + over.width() / 2,
                   over.top() + over.height() / 2, over.container());
}

// Each repeat sends a key press and then its key-up to the window itself, not to an element, so
// times = 312 is 312 whole strokes.
void Player::typeKeys(FormId form, int keyAscii, int times)
{
    Form& window = m_runtime.form(form);
    for (int key = 0; key < times; ++key) {
        m_runtime.keyPress(window, keyAscii);
        m_runtime.keyUp(window, keyAscii, 0);
    }
}

namespace {

// Waits measured in ticks line up with timer firings on the driven clock.
constexpr int tick = Runtime::TimerResolutionMs;
// The ASCII code of Enter, the key the race and the swim count strokes by.
constexpr int enter = 13;

void newGame(Player& p)
{
    // The intro's timer chain runs from the panel's load until Timer7 shows the city map; 32000 ms
    // covers all of it.
    p.click(Form1::Label5);
    p.advance(32000);
}

void cityMap(Player& p)
{
    p.click(Form5::Image1);
}

// "Up-Nahoru" right after these referee ticks: the figure hurries to the third
// row, waits there for the long vehicle to pass, then goes up a row a tick.
void roadCrossing(Player& p)
{
    // Counted from the moment the crossing loaded, not from the press before: the press for tick
    // 85 lands at loadedAt + 85 * tick.
    constexpr std::array upPresses{0, 1, 2, 85, 86, 87, 88};
    constexpr int goalTick = 89;
    const std::int64_t loadedAt = p.game().now();
    for (const int after : upPresses) {
        // advanceTo takes an absolute time, so no press drifts by the time the clicks before it
        // took.
        p.advanceTo(loadedAt + std::int64_t(after) * tick);
        p.click(Form6::Command4);
    }
    p.advanceTo(loadedAt + std::int64_t(goalTick) * tick);
}

void street(Player& p)
{
    p.click(Form7::Image2);
    // The click only enables Timer1. The wait covers its firing and then Timer2's, which hides the
    // street and shows the shop.
    p.advance(tick + 5000);
}

void shop(Player& p)
{
    p.click(Form8::Image3);            // the rock
    p.drag(Form9::Image1, Form8::Image4); // on the bowl: the coin spills
    p.advance(4000);
    p.click(Form8::Image5);            // the coin
    p.drag(Form9::Image2, Form8::Image1); // to the seller
    p.advance(tick + 3000);
}

void brook(Player& p)
{
    p.click(Form10::Image1);              // leaf and branch
    // The leaf goes in before the branch: the branch rule wants the bottle already tagged "ll".
    p.drag(Form9::Image3, Form9::Image2); // into the bottle
    p.drag(Form9::Image4, Form9::Image2);
    p.drag(Form9::Image2, Form10::Image2); // watered at the brook
    p.advance(3000 + 4000);
}

void antarctic(Player& p)
{
    p.click(Form11::Image1); // the frozen flower
    p.click(Form11::Image3); // into the igloo
}

void igloo(Player& p)
{
    p.drag(Form9::Image1, Form12::Image2); // thawed on the radiator
    p.drag(Form9::Image1, Form12::Image4); // the slime into the tank
    p.advance(4000);
}

void cart(Player& p)
{
    p.click(Form13::Image2);
    p.advance(3000);
}

void sphinx(Player& p)
{
    // The answer is queued before the wait. It is taken by the first asking of the riddle, and
    // since "člověk" is accepted, that first asking already hides the sphinx and shows Form15.
    p.boxes().answers.push_back("člověk");
    p.advance(6000);
}

void pyramidEntrance(Player& p)
{
    p.click(Form15::Image2);
}

void tomb(Player& p)
{
    p.click(Form16::Image1);                 // the coffin opens
    // Gunpowder has to come first, because the torch on an untreated mummy only gives the hint. No
    // time passes between these steps, so the walking mummy cannot reach the door.
    p.drag(Form16::Image5, Form16::Image3);  // gunpowder on the mummy
    p.drag(Form16::Image4, Form16::Image3);  // then the torch
    p.click(Form16::Image3);                 // the bottle it leaves
}

void kangaroo(Player& p)
{
    p.click(Form17::Image1); // the rubber leaf
    p.click(Form17::Image2); // the forked stick
    p.click(Form17::Image3); // the lump
    // The rubber leaf has to be dropped before the lump: the lump only loads a slot 2 already
    // tagged "prak".
    p.drag(Form9::Image1, Form9::Image2); // the slingshot
    p.drag(Form9::Image3, Form9::Image2); // loaded
    p.drag(Form9::Image2, Form17::Image4); // at the kangaroo
    p.click(Form17::Image6); // the bottle it drops
}

void pagoda(Player& p)
{
    p.click(Form18::Image1);
    p.advance(10000);
}

// 312 strides of 40 twips reach the finish long before the fastest rival.
void frogRace(Player& p)
{
    p.typeKeys(Form19::form, enter, 312);
    p.advance(2 * tick);
}

void cathedral(Player& p)
{
    p.click(Form20::Image1);
    p.advance(8000);
}

// 272 strokes of 40 twips from 840 reach 11720 before any wave comes near.
void channelSwim(Player& p)
{
    p.typeKeys(Form21::form, enter, 272);
    p.advance(tick);
}

void tower(Player& p)
{
    p.advance(12000);
}

void bottleChoice(Player& p)
{
    p.advance(2 * tick + 200);
    p.click(Form23::Image2);
    p.advance(13000);
}

void endingRoom(Player& p)
{
    p.advance(10000);
}

} // namespace

const std::vector<Leg>& journey()
{
    // Where a scene writes no line of its own, the expected lines repeat the leg before it: the
    // pyramid entrance keeps the sphinx's line, and the ending room keeps the bottle choice's
    // lines.
    static const std::vector<Leg> legs{
        {"the intro", newGame, Form5::form, "", ""},
        {"the city map", cityMap, Form6::form, "Nejbližší obchod je támhle naproti. Tak jdeme.",
         "The nearest shop is over there. Let´s go."},
        {"the road crossing", roadCrossing, Form7::form, "Uf, to bylo štěstí.", "Uf, it was luck."},
        {"the street", street, Form8::form, "Nejlepší nápoje prodávají u Sochy svobody.",
         "The best drin you can buy about Statue of Liberty."},
        {"the shop", shop, Form10::form,
         "Tak tady se píše, jeďte do země fotbalu. Tím asi myslí Brazílii.",
         "So here is writing, go to the country of fotball. It thinks Brazil."},
        {"the brook", brook, Form11::form, "Tak a je to. První je hotová teď zbylých šest.",
         "So it is. First is finish now left-over six."},
        {"the Antarctic", antarctic, Form12::form, "Nějaká zmrzlá kytka. Vezmu si jí",
         "Some iced flower. I´ll take it."},
        {"the igloo", igloo, Form13::form, "Televize funguje. Láhev je moje.",
         "Television works again. The bottle is my."},
        {"the cart", cart, Form14::form, "Slyšel jsme o legendárním pití v pyramidách.",
         "I heard about a legendary drink in pyramids."},
        {"the sphinx", sphinx, Form15::form, "A ted kde jsou pyramidy?",
         "And now where are the pyramids?"},
        {"the pyramid entrance", pyramidEntrance, Form16::form, "A ted kde jsou pyramidy?",
         "And now where are the pyramids?"},
        {"the tomb", tomb, Form17::form, "A mám další láhev.", "And I have next bottle."},
        {"the kangaroo", kangaroo, Form18::form, "A mám další.", "I have next."},
        {"the pagoda", pagoda, Form19::form,
         "Musíte mačkat enter pro běh a střílet po ostatních žabách myší.",
         "You must push Enter for run and shoot for either frogs by mouse."},
        {"the frog race", frogRace, Form20::form, "Mám další láhev", "I have next bottle."},
        {"the cathedral", cathedral, Form21::form, "Enter mačkáte pro plavání.",
         "Push Enter to swimming."},
        {"the channel swim", channelSwim, Form22::form, "Tak jsem u Eifelovy věže.",
         "So I´m about Eifel tower."},
        {"the tower", tower, Form23::form,
         "Je mi líto. Já už žádnou nemam. Musíte do Karlových Varů v České republice.",
         "I´m sorry. I have not another. You must to Karlovy Vary in Czech Republic."},
        {"the bottle choice", bottleChoice, Form24::form,
         "Potom co se tolik snažila jsme jí to nemohli pokazit.",
         "One from that bottles is right Morvan. Chose responsible. You can chosse only one."},
        {"the ending room", endingRoom, Form3::form,
         "Potom co se tolik snažila jsme jí to nemohli pokazit.",
         "One from that bottles is right Morvan. Chose responsible. You can chosse only one."},
    };
    // Built once on the first call and shared by every test after it.
    return legs;
}

void playJourney(Player& player, std::size_t count)
{
    const auto& legs = journey();
    // A count past the number of legs plays them all and stops; a count of 0 plays none.
    for (std::size_t leg = 0; leg < count && leg < legs.size(); ++leg)
        legs[leg].play(player);
}

} // namespace lindora::testing
