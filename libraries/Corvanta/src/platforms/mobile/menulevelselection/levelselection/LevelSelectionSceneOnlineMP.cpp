/*
 * Runs the level selection for online turn-based matches, built in the same steps as the
 * pass-and-play scene with the same carousel helper. Starting a level first requires an active
 * player on the social gaming service and then replaces the scene with the loading scene. Leaving
 * for the main menu passes the shared background along.
 */
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"

#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/Analytics.h"
#include "platforms/mobile/menulevelselection/levelselection/MultiplayerSelection.h"
#include "qzutil/SocialGamingManager.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "ui/PauseOverlay.h"

LevelSelectionSceneOnlineMP* LevelSelectionSceneOnlineMP::create(bool newBackground) {
  auto* scene = new LevelSelectionSceneOnlineMP();
  if (!scene->initSceneOnlineMP(newBackground)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool LevelSelectionSceneOnlineMP::initSceneOnlineMP(bool newBackground) {
  if (!initScene(dunefront::GAME_MODE_ONLINE_TURN_BASED)) return false;
  setBackground(nullptr, newBackground);
  return levelselection::addMultiplayerSelector(this);
}

void LevelSelectionSceneOnlineMP::onEnter() {
  AbstractLevelSelectionScene::onEnter();
  dunefront::Analytics::enterView("LevelSelectionMultiplayerOnline");
}

void LevelSelectionSceneOnlineMP::onExit() { AbstractLevelSelectionScene::onExit(); }

// Nothing is ever continued from here, whatever the level.
bool LevelSelectionSceneOnlineMP::continueLevel(int /*levelId*/) { return false; }

// Without an active player it only sets the pause overlay's ignore flag and begins a login, so no
// match starts from this call. The result is false on every path, even after the scene was
// replaced.
bool LevelSelectionSceneOnlineMP::startLevel(int levelId, const StartSettings& startSettings) {
  qzutil::SocialGamingManager* social = qzutil::SocialGamingManager::sharedInstance();
  if (social->getActivePlayer("") == nullptr) {
    PauseOverlay::setIgnoreFlag(true);
    social->login("");
    return false;
  }
  if (LoadingSceneGame* loading = LoadingSceneGame::create(levelId, startSettings, false)) {
    cocos2d::Director::getInstance()->replaceScene(loading);
  } else {
    cocos2d::log("LevelSelectionSceneOnlineMP::startLevel: no loading scene for level %d", levelId);
  }
  return false;
}

// Only the main menu is handled here; other targets go to the base class. The menu gets the
// background before the switch.
void LevelSelectionSceneOnlineMP::onExitAnimationFinished() {
  if (exitTarget_ != TARGET_SCENE_MAIN_MENU) {
    AbstractLevelSelectionScene::onExitAnimationFinished();
    return;
  }
  MainMenu* menu = MainMenu::create(true, false, false);
  if (menu == nullptr) return;
  menu->setBackground(sharedBackground_);
  leaveTo(menu);
}
