#include "shell/GameHandlers.h"

#include "FormNames.h"
#include "runtime/Runtime.h"

namespace lindora {

void bindGame(Runtime& runtime)
{
    bindMainMenu(runtime);
    bindDialoguePanel(runtime);
    bindInventory(runtime);
    bindEndingRoom(runtime);
    bindCredits(runtime);
    bindCityMap(runtime);
    bindStreet(runtime);
    bindShop(runtime);
    bindBrook(runtime);
    bindRoadCrossing(runtime);
    bindAntarctic(runtime);
    bindIgloo(runtime);
    bindCart(runtime);
    bindSphinx(runtime);
    bindPyramidEntrance(runtime);
    bindTomb(runtime);
    bindKangaroo(runtime);
    bindPagoda(runtime);
    bindCathedral(runtime);
    bindTower(runtime);
    bindFrogRace(runtime);
    bindChannelSwim(runtime);
    bindBottleChoice(runtime);
    // The instructions can be closed and opened again; every other window's
    // close box ends the game, which has no way back to a closed scene.
    runtime.closeBoxUnloads(forms::Form2::form);
}

void startGame(Runtime& runtime)
{
    runtime.show(forms::Form1::form);
}

} // namespace lindora
