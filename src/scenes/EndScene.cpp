/*
 * Makes the debriefing scene, copying the level id out of the match; a null game scene gives level
 * 0.
 */
#include "scenes/EndScene.h"

#include "scenes/GameScene.h"

EndScene* EndScene::create(GameScene* gameScene, bool surrendered) {
  auto* scene = new EndScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->levelId_ = gameScene ? gameScene->getLevelId() : 0;
  scene->surrendered_ = surrendered;
  scene->autorelease();
  return scene;
}
