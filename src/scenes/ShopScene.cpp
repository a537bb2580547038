#include "scenes/ShopScene.h"

#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "ui/MenuBackground.h"

namespace {

constexpr int kBackgroundZ = -100;

}  // namespace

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

void ShopScene::setBackground(MenuBackground* background) {
  if (background == nullptr) return;
  background->retain();
  background->removeFromParentAndCleanup(false);
  addChild(background, kBackgroundZ);
  background->release();
  background_ = background;
}

cocos2d::Scene* ShopScene::createReturnScene() {
  AbstractLevelSelectionScene* scene = nullptr;
  switch (gameMode_) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
      scene = LevelSelectionSceneSP::create(-1, -1, static_cast<SelectedFaction>(selectedFaction_), false);
      break;
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      scene = LevelSelectionSceneLocalMP::create(false);
      break;
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      scene = LevelSelectionSceneOnlineMP::create(false);
      break;
    default:
      return nullptr;
  }
  if (scene != nullptr) scene->setBackground(background_, false);
  return scene;
}

void ShopScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  if (!openedFromGame_) {
    if (cocos2d::Scene* back = createReturnScene()) {
      cocos2d::Director::getInstance()->replaceScene(back);
      return;
    }
  }
  // Pushed over the battle: popping returns to it untouched.
  cocos2d::Director::getInstance()->popScene();
}
