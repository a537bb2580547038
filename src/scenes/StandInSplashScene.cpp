#include "scenes/StandInSplashScene.h"

#include "2d/LayerColor.h"

namespace dunefront {

StandInSplashScene* StandInSplashScene::create() {
  auto* scene = new StandInSplashScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool StandInSplashScene::init() {
  if (!cocos2d::Scene::init()) return false;
  addChild(cocos2d::LayerColor::create(cocos2d::Color4B(kRed, kGreen, kBlue, 255)));
  return true;
}

}  // namespace dunefront
