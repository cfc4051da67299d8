// The tomb in real windows, the coffin open and the gunpowder already on the
// mummy: exits 0 once the torch, dragged with the mouse onto the mummy, has
// burned it.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

using namespace lindora;
using namespace lindora::forms;

int main(int argc, char** argv)
{
    return testing::runSceneProbe(
        argc, argv,
        [](Runtime& game) {
            game.show(Form16::form);
            game.click(game[Form16::Image1]);
            Element& mummy = game[Form16::Image3];
            game.drop(game[Form16::Image5], game.form(Form16::form),
                      mummy.left() + mummy.width() / 2, mummy.top() + mummy.height() / 2);
        },
        [](Runtime& game) {
            Form* tomb = game.loadedForm(Form16::form.name);
            return tomb && tomb->element(Form16::Image3.name).tag() == "a";
        },
        30);
}
