/*
 * Creates scenes through two factories that hand back an autoreleased object, or delete it and
 * return null when its initialisation fails.
 */
#include "2d/Scene.h"

#include "base/Director.h"

namespace cocos2d {

Scene::Scene() {
  // The position places the scene's corner, while the centred anchor still serves scaling and
  // rotation.
  _ignoreAnchorPointForPosition = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

Scene* Scene::create() {
  auto* scene = new Scene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

Scene* Scene::createWithSize(const Size& size) {
  auto* scene = new Scene();
  if (!scene->initWithSize(size)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}

}  // namespace cocos2d
