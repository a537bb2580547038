/*
 * Brings up what surrounds the match when its scene takes the stage and puts it away when the
 * scene leaves: map input, background loop, script host, banner, keyboard listener and UI block.
 * onEnter and onExit can run several times in one match, so members record what the next entry has
 * to undo or may skip. When isCompletedTBMPMatch() holds, the entry leaves out input, sound,
 * scripts and banner.
 */
#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "gamedata/Analytics.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/PlayerTouchInputComponent.h"
#include "gameobjects/system/TurnHandler.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "sound/SoundSystem.h"

namespace {

const char* const kMatchLoop = "atmo_land";
// Above the scene-graph listeners of the HUD and below the popups' layers.
constexpr int kKeyboardPriority = 1;

}  // namespace

void GameScene::onEnter() {
  cocos2d::Scene::onEnter();
  if (!isCompletedTBMPMatch()) {
    if (map_ != nullptr) {
      if (PlayerTouchInputComponent* input = map_->getInputComponent()) input->enableComponent();
    }
    velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
    // A match loop that is still playing is left alone, so coming back does not restart it.
    if (!sound->isBackgroundLoopPlaying(kMatchLoop)) {
      sound->stopBackgroundLoop();
      // The level's own track opens the match; a return from a popup starts with any.
      const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId_);
      // The && binds before the ?:, so mapType is used only on a first entry with a known level;
      // otherwise the track is 0.
      const int firstTrack = firstEntry_ && level != nullptr ? level->mapType : 0;
      sound->playBackgroundLoop(kMatchLoop, true, 0.0f, firstTrack);
    }
    if (ScriptManager* host = ScriptManager::sharedInstance()) host->onEnter();
    dunefront::Analytics::enterGameView(levelId_, static_cast<dunefront::GameMode>(gameMode_));
    // Cleared after the track is chosen; any sooner and the first entry would count as a return.
    firstEntry_ = false;
  }
  // Pairs the resume with the pause made in onExit; a first entry has no pause behind it.
  if (uiBlockPaused_) {
    dunefront::Utility::resumeUiBlock();
    uiBlockPaused_ = false;
  }
  if (keyboardListener_ != nullptr) {
    // Added on each entry because onExit removes it.
    getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, kKeyboardPriority);
  }
}

void GameScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  if (!isCompletedTBMPMatch() && dunefront::PlayerProfile::sharedInstance()->hasAds()) AdBannerManager::showBanner();
}

void GameScene::onExit() {
  dunefront::Utility::pauseUiBlock();
  uiBlockPaused_ = true;
  cocos2d::Scene::onExit();
  if (ScriptManager* host = ScriptManager::sharedInstance()) host->onExit();
  if (map_ != nullptr) {
    if (PlayerTouchInputComponent* input = map_->getInputComponent()) input->disableComponent();
  }
  AdBannerManager::hideBanner();
  if (turnHandler_ != nullptr && turnHandler_->isCurrentlyVisible()) turnHandler_->removeSwitchPlayerLayer();
  if (keyboardListener_ != nullptr) getEventDispatcher()->removeEventListener(keyboardListener_);
}
