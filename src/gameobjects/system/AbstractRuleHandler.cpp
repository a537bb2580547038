/*
 * Runs the closing sequence of a match once a rule has decided it. triggerGameOver stores the
 * winner, starts the music if the scene is on screen, blocks the interface and starts the zoom
 * outside pass and play, and puts a delayed action on the scene. That action calls onGameOver,
 * which stops the zoom and sends the event other code reacts to. disable cuts the sequence short
 * by removing both the scheduled zoom and the action.
 */
#include "gameobjects/system/AbstractRuleHandler.h"

#include "BackgroundMap/HexMap.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scripts/PopupManager.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "sound/SoundSystem.h"

using dunefront::Utility;
using velmora::SoundSystem;

namespace {

// Tags the delayed game over on the game scene, so that disable can stop exactly that action.
constexpr int kGameOverActionTag = 0x52554c45;
constexpr float kZoomPerFrame = 0.9995f;
constexpr int kResultSubtitleType = 2;

}  // namespace

AbstractRuleHandler::~AbstractRuleHandler() {
  // The scheduler keeps a bare pointer to this object, so the callback must be gone before the
  // object is.
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(AbstractRuleHandler::zoomOut),
                                                               this);
  if (winner_) winner_->release();
}

bool AbstractRuleHandler::initHandler(GameScene* gameScene) {
  gameScene_ = gameScene;
  map_ = HexMap::currentMap;
  return true;
}

void AbstractRuleHandler::triggerGameOver(Player* winner) {
  if (winner_) return;
  if (winner) winner->retain();
  winner_ = winner;

  if (gameScene_ && gameScene_->isVisible()) {
    // Remembers whether the music has started; when the scene is hidden or not yet running,
    // onGameOver makes up for it after the delay.
    musicPlayed_ = gameScene_->isRunning();
    if (musicPlayed_) playMusic();
  } else {
    musicPlayed_ = false;
  }

  float delay = 1.0f;
  if (!gameScene_ || gameScene_->getGameMode() != dunefront::GAME_MODE_PASS_AND_PLAY) {
    Utility::incrementBlockCount();
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    dispatcher->sendMessage(Message(EVENT_MENU_BUTTON_DISABLE, 0, 0));
    dispatcher->sendMessage(Message(EVENT_END_TURN_BUTTON_DISABLE, 0, 0));
    dispatcher->sendMessage(Message(EVENT_ZOOM_BUTTONS_DISABLE, 0, 0));
    showResult(getResultText());
    // An interval of 0 calls zoomOut on every frame until onGameOver, disable or the destructor
    // unschedules it.
    cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(AbstractRuleHandler::zoomOut), this,
                                                               0.0f, false);
    // Leaves three seconds for the subtitle and the zoom; pass and play shows neither and waits
    // one second.
    delay = 3.0f;
  }

  if (!gameScene_) return;
  // The action retains its target, so this handler stays alive until the action has run or is
  // stopped.
  auto* call = cocos2d::CallFunc::create(this, CC_CALLFUNC_SELECTOR(AbstractRuleHandler::onGameOver));
  auto* sequence = cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), call, nullptr);
  sequence->setTag(kGameOverActionTag);
  gameScene_->runAction(sequence);
}

std::string AbstractRuleHandler::getResultText() const {
  Player* profilePlayer = Utility::getProfilePlayer();
  // A draw has no winner and therefore gets this text too.
  if (!winner_ || winner_ != profilePlayer) return qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_LOST");
  Player* opponent = winner_->getOpponent();
  if (opponent && opponent->hasSurrendered()) return qzutil::Language::getString("T_MULTIPLAYER_FORFEIT_MESSAGE");
  return qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_WON");
}

void AbstractRuleHandler::showResult(const std::string& text) {
  GlobalHud* hud = GameScene::getGlobalHud();
  Subtitle* subtitle = PopupManager::sharedInstance()->createSubtitle(text, kResultSubtitleType);
  if (!hud || !subtitle) return;
  hud->getSubtitleManager()->showSubtitle(subtitle, -1.0f, 0.0f);
}

void AbstractRuleHandler::playMusic() {
  if (!SoundSystem::hasInstance()) return;
  const bool online = gameScene_ && gameScene_->getGameMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  // Outside online matches any winner gets the winning music, since the players share the device;
  // online it depends on whether the profile player won. A draw counts as lost in both cases.
  const bool lost = !winner_ || (online && winner_ != Utility::getProfilePlayer());
  SoundSystem::sharedInstance()->playMusicBeforeMusicLoop(lost ? "music_game_lost" : "music_game_won", "music_menu",
                                                          0.0f);
}

void AbstractRuleHandler::zoomOut(float) {
  if (!map_) return;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // Zooms about the centre of the window, for example (400, 300) in a window of 800 by 600.
  map_->zoom(map_->getScale() * kZoomPerFrame, window.width * 0.5f, window.height * 0.5f);
}

void AbstractRuleHandler::onGameOver() {
  if (!musicPlayed_) playMusic();
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(AbstractRuleHandler::zoomOut),
                                                               this);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_GAME_OVER, 1, 0, winner_));
}

void AbstractRuleHandler::disable() {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(AbstractRuleHandler::zoomOut),
                                                               this);
  if (gameScene_) gameScene_->stopAllActionsByTag(kGameOverActionTag);
  // The scene is going away; nothing after this may reach it.
  gameScene_ = nullptr;
  // zoomOut checks this pointer, so a late call does nothing.
  map_ = nullptr;
}
