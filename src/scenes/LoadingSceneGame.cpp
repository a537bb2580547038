#include "scenes/LoadingSceneGame.h"

LoadingSceneGame* LoadingSceneGame::create(int levelId, const StartSettings& startSettings, bool showAi) {
  auto* scene = new LoadingSceneGame();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->levelId_ = levelId;
  scene->startSettings_ = startSettings;
  scene->showAi_ = showAi;
  scene->autorelease();
  return scene;
}
