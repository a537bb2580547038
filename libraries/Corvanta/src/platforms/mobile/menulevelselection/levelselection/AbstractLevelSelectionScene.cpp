#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

#include "2d/Transition.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/ContinueScene.h"
#include "scenes/LoadingSceneGame.h"
#include "ui/buttons/MenuButton.h"

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr int kSlot = 0;

}  // namespace

AbstractLevelSelectionScene::~AbstractLevelSelectionScene() = default;

bool AbstractLevelSelectionScene::initScene(dunefront::GameMode mode) {
  if (!init()) return false;
  gameMode_ = mode;
  return true;
}

bool AbstractLevelSelectionScene::continueLevel(int levelId) {
  if (!dunefront::Utility::isSavegameAvailable(levelId, kSlot)) {
    cocos2d::log("AbstractLevelSelectionScene::continueLevel: no savegame of level %d", levelId);
    return false;
  }
  cocos2d::Scene* loading = levelselection::createContinueScene(levelId, kSlot, gameMode_);
  if (loading == nullptr) return false;
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kFadeSeconds, loading));
  return true;
}

bool AbstractLevelSelectionScene::startLevel(int levelId, const StartSettings& startSettings) {
  LoadingSceneGame* loading = LoadingSceneGame::create(levelId, startSettings, false);
  if (loading == nullptr) {
    cocos2d::log("AbstractLevelSelectionScene::startLevel: no loading scene for level %d", levelId);
    return false;
  }
  if (dunefront::Utility::isAnySavegameAvailable(levelId)) dunefront::Utility::removeSavegame(levelId, kSlot);
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kFadeSeconds, loading));
  return true;
}

void AbstractLevelSelectionScene::setButtonsEnabled(bool enabled) {
  if (backButton_ != nullptr) backButton_->setIsEnabled(enabled);
  if (shopButton_ != nullptr) shopButton_->setIsEnabled(enabled);
}

void AbstractLevelSelectionScene::wobbleNode(cocos2d::Node* node) {
  if (node == nullptr) return;
  auto* up = cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.07f));
  auto* down = cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.0f));
  node->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(up, down, nullptr)));
}

float AbstractLevelSelectionScene::getPreferredLevelSelectorHeight() {
  return cocos2d::Director::getInstance()->getWinSize().height - 62.0f;
}
