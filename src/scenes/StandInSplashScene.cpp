#include "scenes/StandInSplashScene.h"

#include "2d/Sprite.h"
#include "base/Director.h"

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
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size size = director->getVisibleSize();
  const cocos2d::Vec2 origin = director->getVisibleOrigin();
  // A plain sprite over the whole visible area: the same batched path the game's art takes.
  cocos2d::Sprite* sand = cocos2d::Sprite::create();
  sand->setTextureRect(cocos2d::Rect(0.0f, 0.0f, size.width, size.height));
  sand->setColor(cocos2d::Color3B(kRed, kGreen, kBlue));
  sand->setPosition(origin + cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
  addChild(sand);
  return true;
}

}  // namespace dunefront
