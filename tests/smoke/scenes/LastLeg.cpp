// The tower and the pagoda in real windows: the tower's chain runs from its load
// to the director, and a click on the pagoda's man leads to the frog race.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

#include <cstdint>

using namespace lindora;
using namespace lindora::forms;

constexpr std::int64_t holdMs = 3000;

int main(int argc, char** argv)
{
    auto shown = [](Runtime& game, FormId form) {
        const Form* loaded = game.loadedForm(form.name);
        return loaded && loaded->visible();
    };
    return testing::runSceneProbe(
        argc, argv,
        [](Runtime& game) {
            startGame(game);
            game.show(Form22::form);
            game.show(Form18::form);
        },
        // Passes once that has held for a while, so that the script sees the windows.
        [&, since = std::int64_t(-1)](Runtime& game) mutable {
            const bool arrived = shown(game, Form19::form) && shown(game, Form23::form)
                && !shown(game, Form18::form) && !shown(game, Form22::form);
            if (!arrived)
                since = -1;
            else if (since < 0)
                since = game.now();
            return since >= 0 && game.now() - since >= holdMs;
        });
}
