/*
 * Shows and removes a dimmed full-screen overlay with two texts, and pauses and resumes the game
 * with it. show pauses sounds and scene, sends the paused event and hands the overlay to the
 * notification manager; a touch reaches onClicked, which calls hide to undo these steps. The
 * static isShown_ is shared state that keeps a repeated show from pausing twice.
 */
#include "ui/PauseOverlay.h"

#include "2d/Label.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "qzutil/Language.h"
#include "ui/NotificationManager.h"
#include "util/LanguageConfig.h"

bool PauseOverlay::ignoreFlag_ = false;
bool PauseOverlay::isShown_ = false;

namespace {

const cocos2d::Color4B kDim(0, 0, 0, 164);
constexpr int kTitleSize = 20;
constexpr float kTitleHeight = 0.45f;
constexpr float kHintHeight = 0.3f;

void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }

}  // namespace

PauseOverlay* PauseOverlay::create() {
  auto* overlay = new PauseOverlay();
  if (!overlay->initOverlay()) {
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  return overlay;
}

PauseOverlay::~PauseOverlay() = default;

bool PauseOverlay::initOverlay() {
  // Must come before the labels, because makeLabel reads the overlay's content size to place them.
  if (!initOverlayWithColor(kDim, this, static_cast<cocos2d::SEL_CallFunc>(&PauseOverlay::onClicked), nullptr,
                            nullptr)) {
    return false;
  }
  titleLabel_ = makeLabel("T_GAME_PAUSE_MENU", kTitleSize, kTitleHeight);
  hintLabel_ = makeLabel("T_GAME_CONTINUE_TOUCH", LanguageConfig::getFontSize(FONT_SIZE_18), kHintHeight);
  return true;
}

cocos2d::Label* PauseOverlay::makeLabel(const char* key, int fontSize, float heightShare) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      qzutil::Language::getString(key), LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(fontSize),
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  if (!label) return nullptr;
  const cocos2d::Size size = getContentSize();
  label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  label->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * heightShare));
  addChild(label);
  return label;
}

// Rebuilds the labels instead of changing their strings, since the font is looked up again too. A
// label that could not be made stays null and is skipped next time.
void PauseOverlay::updateLabels() {
  if (titleLabel_) {
    titleLabel_->removeFromParentAndCleanup(true);
    titleLabel_ = makeLabel("T_GAME_PAUSE_MENU", kTitleSize, kTitleHeight);
  }
  if (hintLabel_) {
    hintLabel_->removeFromParentAndCleanup(true);
    hintLabel_ = makeLabel("T_GAME_CONTINUE_TOUCH", LanguageConfig::getFontSize(FONT_SIZE_18), kHintHeight);
  }
}

void PauseOverlay::show() {
  setTouchEnabled(true);
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // The system may send the application to the background twice before it returns; the game
  // is paused once, so one hide resumes it.
  if (!isShown_) {
    dunefront::Utility::incrementSoundPauseCount();
    if (cocos2d::Scene* running = director->getRunningScene()) running->pause();
    send(EVENT_GAME_PAUSED);
  }
  NotificationManager::sharedInstance()->setPauseOverlayNode(this);
  // The application is on its way to the background: the system's snapshot must show the overlay.
  director->drawScene();
  isShown_ = true;
}

void PauseOverlay::hide() {
  // Leaving the manager releases the overlay; the rest of the steps still run on it.
  retain();
  // Cleared before the events go out, so a handler that asks getIsShown gets false.
  isShown_ = false;
  setTouchEnabled(false);
  NotificationManager::sharedInstance()->removePauseOverlayNode();
  send(EVENT_GAME_UNPAUSED);
  if (cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene()) running->resume();
  dunefront::Utility::decrementSoundPauseCount();
  // Sent last, after the scene and the sounds have been resumed.
  send(EVENT_APP_WILL_ENTER_FOREGROUND);
  release();
}

void PauseOverlay::onClicked() { hide(); }
