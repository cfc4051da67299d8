#pragma once

namespace lindora {

class Runtime;

// Every window's handlers, one function per unit.
void bindMainMenu(Runtime& runtime);
void bindDialoguePanel(Runtime& runtime);
void bindInventory(Runtime& runtime);
void bindEndingRoom(Runtime& runtime);
void bindCredits(Runtime& runtime);
void bindCityMap(Runtime& runtime);
void bindStreet(Runtime& runtime);
void bindShop(Runtime& runtime);
void bindBrook(Runtime& runtime);
void bindRoadCrossing(Runtime& runtime);
void bindAntarctic(Runtime& runtime);
void bindIgloo(Runtime& runtime);
void bindCart(Runtime& runtime);
void bindSphinx(Runtime& runtime);
void bindPyramidEntrance(Runtime& runtime);
void bindTomb(Runtime& runtime);
void bindKangaroo(Runtime& runtime);
void bindPagoda(Runtime& runtime);
void bindCathedral(Runtime& runtime);
void bindTower(Runtime& runtime);
void bindFrogRace(Runtime& runtime);
void bindChannelSwim(Runtime& runtime);
void bindBottleChoice(Runtime& runtime);

void bindGame(Runtime& runtime);

// The start of the program: the main menu shows, and nothing else runs before it.
void startGame(Runtime& runtime);

} // namespace lindora
