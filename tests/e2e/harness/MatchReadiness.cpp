/*
 * Reads the scene, HUD, interface block and top popup afresh on each call; playerMayAct() joins
 * the four into one answer and matchState() spells them out.
 */
#include "MatchReadiness.h"

#include <typeinfo>

#include "base/Director.h"
#include "gamedata/Utility.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/popups/Popup.h"

namespace e2e {
namespace {

GameScene* runningMatch() { return dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene()); }

}  // namespace

bool playerMayAct() {
  GlobalHud* hud = GameScene::getGlobalHud();
  // The null test has to come before the HUD is asked anything, since there may be none yet.
  return runningMatch() != nullptr && hud != nullptr && hud->getPopupFinishedDisplaying() &&
         !dunefront::Utility::isUIBlocked() && NotificationManager::sharedInstance()->getTopPopup() == nullptr;
}

std::string matchState() {
  GlobalHud* hud = GameScene::getGlobalHud();
  const Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
  // typeid on the dereferenced popup names its actual class, in the compiler's spelling, rather
  // than plain Popup.
  return std::string("match scene ") + (runningMatch() != nullptr ? "running" : "not running") + ", hud " +
         (hud == nullptr ? "none" : hud->getPopupFinishedDisplaying() ? "in" : "coming in") + ", interface " +
         (dunefront::Utility::isUIBlocked() ? "blocked" : "free") + ", popup " +
         (popup == nullptr ? "none" : typeid(*popup).name());
}

}  // namespace e2e
