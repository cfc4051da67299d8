// Australia in real windows, with the loaded slingshot already in item slot 2:
// exits 0 once the kangaroo has been hit and its bottle clicked (the pagoda
// shown), 1 if that did not come within 60 seconds.

#include "FormNames.h"
#include "smoke/SceneProbe.h"
#include "shell/Inventory.h"

using namespace lindora;
using namespace lindora::forms;

int main(int argc, char** argv)
{
    return testing::runSceneProbe(
        argc, argv,
        [](Runtime& game) {
            game.show(Form9::form);
            Element& slingshot = itemSlot(game, 2);
            slingshot.setPicture(game[Form9::Image6].picture());
            slingshot.setTag("pkp");
            slingshot.setVisible(true);
            game.show(Form17::form);
        },
        [](Runtime& game) {
            Form* pagoda = game.loadedForm(Form18::form.name);
            return pagoda && pagoda->visible();
        });
}
