/*
 * Builds the screen shown between turns and runs its play button, from first display to the tap
 * that moves the match on. The overlay, its two text lines and the button are created once,
 * hidden, and kept by the handler for reuse at each turn's end. showOverlay hands the overlay to
 * the notification manager and removeSwitchPlayerLayer takes it back, with overlayShown_ tracking
 * which came last. The button is offered once both turnDataDone_ and interstitialDone_ are set;
 * from then on playButtonActive_ lets the overlay's taps and focus through to it, and the game
 * mode decides what a tap does.
 */
#include "2d/Sprite.h"
#include "2d/Transition.h"
#include "actions/ActionEase.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/FullscreenOverlay.h"
#include "ui/NotificationManager.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

constexpr int kOverlayChildZ = 100;
constexpr float kSubtitleFontSize = 14.0f;
// Heights are shares of the overlay's height from its bottom edge: on an overlay 640 high the top
// line sits at 112 and the bottom line at 48.
constexpr float kTopSubtitleHeight = 0.175f;
constexpr float kBottomSubtitleHeight = 0.075f;
constexpr int kLoadingScreenZ = 15000;
constexpr float kPulseSeconds = 0.75f;

// The extra retain is the handler's own reference, released in its destructor. A line that cannot
// be created comes back as null, which setSubtitles tolerates.
Subtitle* makeLine(const char* key, FullscreenOverlay* overlay, float heightShare) {
  Subtitle* line = Subtitle::createWithText(qzutil::Language::getString(key), 0, true, kSubtitleFontSize, false, 0.0f);
  if (!line) return nullptr;
  const cocos2d::Size size = overlay->getContentSize();
  line->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * heightShare));
  overlay->addChild(line, kOverlayChildZ);
  line->retain();
  return line;
}

}  // namespace

void TurnHandler::buildSwitchOverlay() {
  switchOverlay_ = FullscreenOverlay::overlayWithMenuBackground(
      this, static_cast<cocos2d::SEL_CallFunc>(&TurnHandler::onSwitchOverlayClicked),
      static_cast<cocos2d::SEL_CallFunc>(&TurnHandler::onSwitchOverlayFocusGained),
      static_cast<cocos2d::SEL_CallFunc>(&TurnHandler::onSwitchOverlayFocusLost));
  // The notification manager gets the overlay only while it is shown, so this reference keeps it
  // alive between turns.
  switchOverlay_->retain();
  switchOverlay_->setOpacity(0);
  switchOverlay_->setTouchEnabled(true);

  topSubtitle_ = makeLine("T_SUBTITLE_NEXTROUND", switchOverlay_, kTopSubtitleHeight);
  bottomSubtitle_ = makeLine("T_ROUND", switchOverlay_, kBottomSubtitleHeight);

  playButton_ =
      MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect",
                                                          [this](MenuButton*) { onSwitchPlayerButtonClicked(); });
  playButton_->retain();
  const cocos2d::Size buttonSize = playButton_->getContentSize();
  SpriteFrameComponent* icon =
      SpriteFrameComponent::createFromSpriteFrameName(playButton_, 1, "IconPlay", "IconPlayPressed", "");
  playButton_->addButtonComponent(icon);
  if (cocos2d::Sprite* sprite = icon->getSprite()) {
    sprite->setPosition(cocos2d::Vec2(buttonSize.width * 0.45f, buttonSize.height * 0.5f));
  }
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  playButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  playButton_->setPosition(cocos2d::Vec2(window.width * 0.5f, window.height * 0.35f));
  playButton_->setOpacity(0);
  // The button starts transparent and disabled; its taps arrive through onSwitchOverlayClicked,
  // which forwards them only while playButtonActive_ is set.
  playButton_->setIsEnabled(false);
  switchOverlay_->addChild(playButton_, kOverlayChildZ);
}

void TurnHandler::onSwitchOverlayClicked() {
  if (playButtonActive_ && playButton_) playButton_->onClicked();
}

void TurnHandler::onSwitchOverlayFocusGained() {
  if (playButtonActive_ && playButton_) playButton_->onFocusGained();
}

void TurnHandler::onSwitchOverlayFocusLost() {
  if (playButtonActive_ && playButton_) playButton_->onFocusLost(true);
}

void TurnHandler::showOverlay() {
  // An overlay still up may be running fadeOutOverlay's fade and delayed removal, which would take
  // it away in the middle of this turn's end. Its opacity is kept, so it does not flash back to
  // transparent.
  if (overlayShown_) {
    switchOverlay_->stopAllActions();
  } else {
    switchOverlay_->setOpacity(0);
    NotificationManager::sharedInstance()->setOverlayNode(switchOverlay_);
  }
  overlayShown_ = true;
}

void TurnHandler::removeSwitchPlayerLayer() {
  NotificationManager* notifications = NotificationManager::sharedInstance();
  // Another node may have taken the overlay slot since; only the handler's own is removed, while
  // the flags are cleared either way.
  if (notifications->getOverlayNode() == switchOverlay_) notifications->removeOverlayNode();
  overlayShown_ = false;
  playButtonActive_ = false;
}

void TurnHandler::enablePlayButton() {
  // Both conditions must hold, so a call that comes too early changes nothing. Clearing them here
  // makes a repeated call harmless, with no second pulse on the button, and makes the next turn's
  // end earn them again.
  if (!playButton_ || !turnDataDone_ || !interstitialDone_) return;
  turnDataDone_ = false;
  interstitialDone_ = false;
  playButton_->setVisible(true);
  playButton_->setOpacity(0);
  playButtonActive_ = true;
  if (gameMode() == dunefront::GAME_MODE_SINGLE_PLAYER) {
    setSubtitles(qzutil::Language::getString("T_SUBTITLE_NEXTROUND"), nextRoundText());
  }
  // One pulse takes two steps of 0.75 s. The first fades the button in from 0 to 128 while it
  // shrinks to 0.88, the second brings it to 255 at full size; after that it swings between 128
  // and 255.
  auto* shrink = cocos2d::Spawn::create(cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(kPulseSeconds, 0.88f)),
                                        cocos2d::FadeTo::create(kPulseSeconds, 128), nullptr);
  auto* grow = cocos2d::Spawn::create(cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(kPulseSeconds, 1.0f)),
                                      cocos2d::FadeTo::create(kPulseSeconds, 255), nullptr);
  playButton_->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(shrink, grow, nullptr)));
}

void TurnHandler::onSwitchPlayerButtonClicked() {
  switch (gameMode()) {
    case dunefront::GAME_MODE_SINGLE_PLAYER:
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      switchPlayer();
      return;
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      // Online, the next turn belongs to another device, so there is nothing to switch to here.
      returnToMainMenu();
      return;
    case dunefront::GAME_MODE_LOBBY_MULTIPLAYER:
      lobbySwitchRequested_ = true;
      switchLobbyPlayer(0.0f);
      return;
    default:
      return;
  }
}

void TurnHandler::returnToMainMenu() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size window = director->getWinSize();
  if (gameScene_) {
    if (cocos2d::Sprite* cover = cocos2d::Sprite::createWithSpriteFrameName("LoadingScreen")) {
      cover->setAnchorPoint(cocos2d::Vec2::ZERO);
      const cocos2d::Size size = cover->getContentSize();
      // Only a window wider than the picture needs scaling. A 1000 by 800 picture in a 1200 by 700
      // window is scaled by 1.2 to a height of 960 and placed at y = -130, which cuts off the same
      // amount above and below.
      if (size.width > 0.0f && window.width > size.width) {
        cover->setScale(window.width / size.width);
        cover->setPositionY((window.height - size.height * cover->getScale()) * 0.5f);
      }
      gameScene_->addChild(cover, kLoadingScreenZ);
    }
  }
  // The overlay hangs on the notification manager, not on the scene, so replacing the scene would
  // not take it down.
  removeSwitchPlayerLayer();
  director->replaceScene(cocos2d::TransitionFade::create(1.0f, LoadingSceneMenu::create(gameMode(), 0, -1, -1)));
}

// Must be called before advance, as it looks one turn ahead. round_ counts from 0 and the text
// from 1: with two players in round_ 0, index 0 gives 1, while index 1 wraps and gives 2.
std::string TurnHandler::nextRoundText() const {
  const bool wraps = currentIndex_ + 1 >= static_cast<int>(players_.size());
  return qzutil::Language::getString("T_ROUND") + std::to_string(round_ + (wraps ? 2 : 1));
}

void TurnHandler::setSubtitles(const std::string& top, const std::string& bottom) {
  if (topSubtitle_) topSubtitle_->setString(top);
  if (bottomSubtitle_) bottomSubtitle_->setString(bottom);
}
