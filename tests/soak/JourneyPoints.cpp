#include "JourneyPoints.h"

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/Inventory.h"

namespace lindora::soak {

namespace {

using namespace forms;

// New game, and the intro played to the city map.
void startJourney(Runtime& game)
{
    game.click(game[Form1::Label5]);
    game.advanceBy(32000);
}

// The intro played, the city map put away and `scene` shown.
void arriveAt(Runtime& game, FormId scene)
{
    startJourney(game);
    game.unload(Form5::form);
    game.show(scene);
}

// Gives an item: the slot shown with its tag and, unless it keeps the slot's
// own picture, the picture of the scene element that brings it.
void give(Runtime& game, int slot, const char* tag, ElementId pictureFrom = {})
{
    Element& held = itemSlot(game, slot);
    if (!pictureFrom.name.empty())
        held.setPicture(game[pictureFrom].picture());
    held.setTag(tag);
    held.setVisible(true);
}

template <const FormId& scene> void showOnly(Runtime& game)
{
    arriveAt(game, scene);
}

const std::vector<JourneyPoint> points{
    {"main menu", [](Runtime&) {}},
    {"intro", [](Runtime& game) { game.click(game[Form1::Label5]); }},
    {"city map", startJourney},
    {"road crossing", [](Runtime& game) {
         startJourney(game);
         game.click(game[Form5::Image1]);
     }},
    {"street", showOnly<Form7::form>},
    {"shop", showOnly<Form8::form>},
    {"brook", [](Runtime& game) {
         arriveAt(game, Form10::form);
         give(game, 1, "recept", Form8::Image8);
         give(game, 2, "lahev", Form8::Image9);
         game.form(Form9::form).setBackColor(Color{0});
         game.hide(Form8::form);
     }},
    {"Antarctic", showOnly<Form11::form>},
    {"igloo", showOnly<Form12::form>},
    {"cart", showOnly<Form13::form>},
    {"sphinx", showOnly<Form14::form>},
    {"pyramid entrance", showOnly<Form15::form>},
    {"tomb", showOnly<Form16::form>},
    {"kangaroo", showOnly<Form17::form>},
    {"pagoda", showOnly<Form18::form>},
    {"frog race", showOnly<Form19::form>},
    {"cathedral", showOnly<Form20::form>},
    {"channel swim", showOnly<Form21::form>},
    {"tower", showOnly<Form22::form>},
    {"bottle choice", showOnly<Form23::form>},
    {"ending room", showOnly<Form24::form>},
    {"credits", [](Runtime& game) {
         arriveAt(game, Form3::form);
         game.hide(Form4::form);
         game.hide(Form9::form);
     }},
};

} // namespace

const std::vector<JourneyPoint>& journeyPoints()
{
    return points;
}

} // namespace lindora::soak
