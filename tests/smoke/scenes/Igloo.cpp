// The Antarctic in real windows: exits 0 once the princess has walked into the
// igloo through its door and come out again by its button.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

using namespace lindora;
using namespace lindora::forms;

int main(int argc, char** argv)
{
    return testing::runSceneProbe(
        argc, argv,
        [](Runtime& game) {
            game.show(Form9::form);
            game.show(Form11::form);
        },
        [](Runtime& game) {
            Form* igloo = game.loadedForm(Form12::form.name);
            return igloo && !igloo->visible() && game.form(Form11::form).visible();
        },
        30);
}
