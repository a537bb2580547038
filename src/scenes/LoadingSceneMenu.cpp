#include "scenes/LoadingSceneMenu.h"

LoadingSceneMenu* LoadingSceneMenu::create(int gameMode, int selectedFaction, int, int) {
  auto* scene = new LoadingSceneMenu();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->gameMode_ = gameMode;
  scene->selectedFaction_ = selectedFaction;
  scene->autorelease();
  return scene;
}
