#include "scenes/ShopScene.h"

#include "base/Director.h"

ShopScene* ShopScene::create(int gameMode, bool openedFromGame) {
  auto* scene = new ShopScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->gameMode_ = gameMode;
  scene->openedFromGame_ = openedFromGame;
  scene->autorelease();
  return scene;
}

void ShopScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  // Pushed over the battle or a menu: popping returns to it untouched.
  cocos2d::Director::getInstance()->popScene();
}
