/*
 * Creates the scene in two phases, deleting it when init fails, and shows the banner again after
 * the base class has handled the exit.
 */
#include "scenes/InterstitialScene.h"

#include "AdBannerManager.h"

InterstitialScene* InterstitialScene::create() {
  auto* scene = new InterstitialScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

void InterstitialScene::onEnterTransitionDidFinish() { cocos2d::Scene::onEnterTransitionDidFinish(); }

void InterstitialScene::onExit() {
  cocos2d::Scene::onExit();
  AdBannerManager::showBanner();
}
