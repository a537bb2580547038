/*
 * Runs the base main menu scene, from building the logo and campaign button to replacing itself
 * with the level selection. initMenu builds the parts once; onEnter and onExit then register and
 * remove the listeners and the social delegate on each visit. Input is held off through a block
 * count shared with other code, and heldBlocks_ records this menu's part of it so that onExit can
 * give back what is left. A mode start may be interrupted by the rename prompt, in which case the
 * pressed button is kept in pendingButton_ and the start is run again once the prompt has gone.
 * Delayed steps run as actions on the scene itself.
 */
#include "scenes/MainMenu.h"

#include <string>

#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/MainMenuMobile.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/SocialGamingManager.h"
#include "sound/SoundSystem.h"
#include "ui/MenuBackground.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MainMenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/nodes/DailyRewardNode.h"

namespace {

using dunefront::PlayerProfile;
using dunefront::Utility;

// The logo draws above the campaign button wherever the two overlap, because 10 is the higher
// z-order.
constexpr int kLogoZ = 10;
constexpr int kModeButtonZ = 9;
constexpr float kLogoFadeDelay = 0.1f;
constexpr float kLogoFadeSeconds = 0.45f;
constexpr float kLogoSoundDelay = 0.65f;
constexpr float kButtonFadeSeconds = 0.45f;
constexpr float kMusicDelay = 1.75f;
constexpr const char* kAllModules = "";
// Names the per-frame check that popupClosed schedules; unscheduling needs the same key.
constexpr const char* kPromptGoneKey = "MainMenu::promptGone";

bool popupActive() { return NotificationManager::sharedInstance()->isActive(); }

// The menu's fades: after the delay, a scale and a fade side by side.
void runAfter(cocos2d::Node* node, float delay, cocos2d::FiniteTimeAction* scale, cocos2d::FiniteTimeAction* fade) {
  // Sequence and Spawn take a variable argument list that ends at the first nullptr, so the
  // closing nullptr must stay, and a null scale or fade would cut the list short.
  node->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                            cocos2d::Spawn::create(scale, fade, nullptr), nullptr));
}

}  // namespace

// The object made is the mobile subclass, so virtual calls made from this class may land in its
// overrides.
MainMenu* MainMenu::create(bool first, bool skipIntro, bool ownBackground) {
  return MainMenuMobile::createMobileMenu(first, skipIntro, ownBackground);
}

// Each release here pairs with a retain in initMenu, fadeOutMenuAndStartMode, setOnlineSubmenu or
// onEnter. The logo is held only as a child of the scene, and background_ is a plain pointer that
// this class neither retains nor releases.
MainMenu::~MainMenu() {
  if (campaignButton_ != nullptr) campaignButton_->release();
  if (pendingButton_ != nullptr) pendingButton_->release();
  if (onlineSubmenu_ != nullptr) onlineSubmenu_->release();
  if (keyboardListener_ != nullptr) keyboardListener_->release();
  // A menu let go without leaving the stage (a transition cut short) still holds its resize
  // listener, whose callback names this menu.
  if (resizeListener_ != nullptr) {
    getEventDispatcher()->removeEventListener(resizeListener_);
    resizeListener_->release();
  }
}

bool MainMenu::initMenu(bool /*first*/, bool skipIntro, bool /*ownBackground*/) {
  if (!cocos2d::Scene::init()) return false;

  // The logo is optional: without its sprite frame the menu still works, so later uses of logo_
  // test for null. A missing campaign button makes the whole init fail.
  logo_ = cocos2d::Sprite::createWithSpriteFrameName("Logo");
  if (logo_ != nullptr) {
    logo_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    logo_->setOpacity(0);
    logo_->setScale(1.0f);
    addChild(logo_, kLogoZ);
  }

  campaignButton_ = MainMenuButton::createMainMenuButton(qzutil::Language::getString("T_GAMEMODE_CAMPAIGN"),
                                                         "IconSinglePlayer", this,
                                                         [this](MenuButton* b) { fadeOutMenuAndStartMode(b); });
  if (campaignButton_ == nullptr) return false;
  // This reference is the menu's own, on top of the one addChild takes, and the destructor gives
  // it back.
  campaignButton_->retain();
  campaignButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  campaignButton_->setOpacity(0);
  campaignButton_->setScale(1.0f);
  addChild(campaignButton_, kModeButtonZ);

  // The qualified name bypasses virtual dispatch, so a subclass override does not run while the
  // subclass may still have parts to build. onEnter makes the virtual call later.
  MainMenu::layoutForWindow();
  if (skipIntro) introAnimationSkip();

  // create returns an autoreleased listener, and it is not registered until onEnter, so without
  // the retain it would be gone by then. The same reference lets it survive removal in onExit and
  // be registered again on the next visit.
  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  keyboardListener_->onKeyReleased = [this](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyReleased(key, event);
  };
  return true;
}

void MainMenu::onEnter() {
  cocos2d::Scene::onEnter();
  qzutil::SocialGamingManager::sharedInstance()->addDelegate(static_cast<MySocialgamingDelegate*>(this), kAllModules);

  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // There are three cases: with no loop playing, the main theme leads into the menu loop; with
  // some other loop playing, the menu loop replaces it; with the menu loop already running, the
  // music is left alone and does not restart.
  if (!sound->isBackgroundLoopPlaying()) {
    sound->playMusicBeforeMusicLoop("music_main_theme", "music_menu", kMusicDelay);
  } else if (!sound->isMenuBackgroundLoopPlaying()) {
    sound->playBackgroundLoop("music_menu", false, kMusicDelay, -1);
  }

  // The shared count and the menu's own count are zeroed together before the first block, so
  // blocks left by an earlier scene do not linger and the two start level. The block taken here is
  // meant to last until enableButtons runs.
  Utility::resetBlockCount();
  heldBlocks_ = 0;
  block();
  dunefront::Analytics::enterView("MainMenu");
  // A fixed-priority listener is not tied to a node's life, so onExit has to remove it by hand.
  // The priority must not be 0, which cocos2d-x reserves for scene-graph listeners.
  getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, 1);
  // The null test keeps a single resize listener registered; onExit clears the pointer so that the
  // next entry makes a new one.
  if (resizeListener_ == nullptr) {
    resizeListener_ = getEventDispatcher()->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                                   [this](cocos2d::EventCustom*) { layoutForWindow(); });
    if (resizeListener_ != nullptr) resizeListener_->retain();
  }
  // The window may have changed while another scene ran.
  layoutForWindow();
}

// Positions are fractions of the visible size: in a 1280 by 720 window the logo's centre goes to
// (640, 576) and the button's to (640, 360). Parts that do not exist are skipped, so this may be
// called at any stage of building.
void MainMenu::layoutForWindow() {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getVisibleSize();
  if (logo_ != nullptr) logo_->setPosition(cocos2d::Vec2(0.5f * win.width, 0.8f * win.height));
  if (campaignButton_ != nullptr) campaignButton_->setPosition(cocos2d::Vec2(0.5f * win.width, 0.5f * win.height));
  if (background_ != nullptr) background_->fitToWindow();
}

void MainMenu::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  showNextPopup();
  transitionFinished_ = true;
  introAnimationStart(onlineSubmenu_ != nullptr);
  // Buttons wake 1.5 seconds after the transition ends, well after the logo's fade is over at 0.55
  // seconds.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kEnableDelay),
                                      cocos2d::CallFunc::create([this] { enableButtons(); }), nullptr));
}

void MainMenu::onExit() {
  // The manager is fetched only if one exists, so leaving the menu does not depend on it still
  // being there.
  if (qzutil::SocialGamingManager::hasInstance()) {
    qzutil::SocialGamingManager::sharedInstance()->removeDelegate(static_cast<MySocialgamingDelegate*>(this),
                                                                  kAllModules);
  }
  // Only the registration ends here; the menu keeps its reference for the next onEnter.
  getEventDispatcher()->removeEventListener(keyboardListener_);
  if (resizeListener_ != nullptr) {
    getEventDispatcher()->removeEventListener(resizeListener_);
    resizeListener_->release();
    resizeListener_ = nullptr;
  }
  // A menu replaced before its unblocking ran would leave the next scene deaf to input.
  while (heldBlocks_ > 0) unblock();
  cocos2d::Scene::onExit();
}

void MainMenu::introAnimationStart(bool /*onlineOpen*/) {
  if (logo_ != nullptr) {
    // Fades still running from an earlier call are stopped first, otherwise two sets of actions
    // would drive the same opacity and scale.
    logo_->stopAllActions();
    logo_->setOpacity(0);
    logo_->setScale(1.0f);
    fadeInEaseSineIn(logo_, kLogoFadeDelay, kLogoFadeSeconds, logoTargetScale_);
  }
  // The logo is fully visible at 0.1 + 0.45 = 0.55 seconds, so the sound follows it by a tenth of
  // a second.
  velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_logo", kLogoSoundDelay);
}

void MainMenu::introAnimationSkip() {
  if (logo_ != nullptr) {
    logo_->setOpacity(255);
    logo_->setScale(1.0f);
  }
  // initMenu calls this before the scene is on stage. cocos2d-x keeps actions of a node that is
  // not running paused, so the quarter second is counted from the moment the scene enters.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kSkipEnableDelay),
                                      cocos2d::CallFunc::create([this] { enableButtons(); }), nullptr));
}

void MainMenu::fadeInEaseSineIn(cocos2d::Node* node, float delay, float duration, float scale) {
  if (node == nullptr) return;
  runAfter(node, delay, cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(duration, scale)),
           cocos2d::EaseSineIn::create(cocos2d::FadeIn::create(duration)));
}

// Only the fade eases out; the scale eases at both ends.
void MainMenu::fadeInEaseSineOut(cocos2d::Node* node, float delay, float duration, float scale) {
  if (node == nullptr) return;
  runAfter(node, delay, cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(duration, scale)),
           cocos2d::EaseSineOut::create(cocos2d::FadeIn::create(duration)));
}

// The node ends at opacity 0 but stays in the tree, so removing it is left to the caller.
void MainMenu::fadeOutEaseSineOut(cocos2d::Node* node, float delay, float duration, float scale) {
  if (node == nullptr) return;
  runAfter(node, delay, cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(duration, scale)),
           cocos2d::EaseSineOut::create(cocos2d::FadeOut::create(duration)));
}

void MainMenu::enableButtons() {
  // With nothing blocked the call does nothing, which lets several delayed paths end here without
  // driving the shared count below zero.
  if (Utility::getUIBlockCount() > 0) unblock();
}

// Both counts rise together; raising the shared one directly would leave onExit unaware of a block
// it has to return.
void MainMenu::block() {
  Utility::incrementBlockCount();
  ++heldBlocks_;
}

void MainMenu::unblock() {
  // The menu's own count stops at zero, while the shared count is lowered on every call, including
  // for a block that was not taken through block().
  if (heldBlocks_ > 0) --heldBlocks_;
  Utility::decrementBlockCount();
}

void MainMenu::showNextPopup() { dailyPopupPending_ = false; }

void MainMenu::manageDailyPopup() {
  if (!PlayerProfile::sharedInstance()->getShowDailyRewardPopup()) return;
  // This block covers the wait and the popup. It is given back by showDailyRewardPopup when no
  // popup can be shown, and otherwise by onDailyRewardFinished.
  block();
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kDailyPopupDelay),
                                      cocos2d::CallFunc::create([this] { showDailyRewardPopup(); }), nullptr));
  dailyPopupPending_ = true;
}

void MainMenu::showDailyRewardPopup() {
  // Another popup got there first: the reward waits for the next visit.
  if (NotificationManager::sharedInstance()->hasActivePopups()) {
    enableButtons();
    return;
  }
  DailyRewardNode* node = DailyRewardNode::create(this, callfunc_selector(MainMenu::onDailyRewardFinished));
  Popup* popup = node != nullptr ? Popup::createWithNodeLarge(node) : nullptr;
  if (popup == nullptr) {
    enableButtons();
    return;
  }
  popup->show(true);
}

void MainMenu::onDailyRewardFinished() {
  enableButtons();
  showNextPopup();
}

void MainMenu::fadeOutMenuAndStartMode(MenuButton* button) {
  if (popupActive()) return;
  PlayerProfile* profile = PlayerProfile::sharedInstance();
  // Read before the sync, so the choice below rests on the state the profile had when the button
  // was pressed.
  const bool renameShown = profile->getRenameShown();
  const bool renamed = profile->syncSocialName();
  if (!renameShown) {
    profile->save();
    // The button is parked for the second run after the prompt. Retaining the new one before
    // releasing the old keeps both valid during the swap, and the outer test avoids needless work
    // when the same button comes round again.
    if (button != pendingButton_) {
      if (button != nullptr) button->retain();
      if (pendingButton_ != nullptr) pendingButton_->release();
      pendingButton_ = button;
    }
    showRenamePopup();
    return;
  }
  if (renamed) profile->save();
  // The enabled flag makes the fade start once; a repeated call finds the button disabled and
  // leaves the running fade alone.
  if (campaignButton_->getIsEnabled()) {
    campaignButton_->setIsEnabled(false);
    campaignButton_->stopAllActions();
    campaignButton_->runAction(cocos2d::FadeOut::create(kButtonFadeSeconds));
  }
  // Another button leaves selectedMode_ as it was, and onClickedStart goes on only for single
  // player.
  if (button == campaignButton_) selectedMode_ = dunefront::GAME_MODE_SINGLE_PLAYER;
}

void MainMenu::showRenamePopup() {
  if (popupActive()) return;
  RenamePlayerPopup* popup = RenamePlayerPopup::create(this, callfunc_selector(MainMenu::popupClosed));
  if (popup != nullptr) popup->show(true);
}

void MainMenu::popupClosed() {
  unblock();
  // The prompt reports its close while its plate is still shrinking away, and a mode start is
  // refused while a popup shows: the start waits for the plate to go.
  if (!popupActive()) {
    fadeOutMenuAndStartMode(pendingButton_);
    return;
  }
  // Without an interval the check runs every frame. It unschedules itself before starting the
  // mode, so the start is run once.
  schedule(
      [this](float) {
        if (popupActive()) return;
        unschedule(kPromptGoneKey);
        fadeOutMenuAndStartMode(pendingButton_);
      },
      kPromptGoneKey);
}

void MainMenu::onClickedStart() {
  unblock();
  if (popupActive() || selectedMode_ != dunefront::GAME_MODE_SINGLE_PLAYER) return;
  LevelSelectionSceneSP* next = LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_NONE, false);
  if (next == nullptr) return;
  // The background goes to the next scene before the swap is requested. replaceScene takes effect
  // on the director's next frame, and this menu's onExit runs then.
  next->setBackground(background_, false);
  cocos2d::Director::getInstance()->replaceScene(next);
}

void MainMenu::openTBMPMenu(MenuButton* /*button*/) { openTBMPMenuNullptr(); }

void MainMenu::openTBMPMenuNullptr() {
  // The callback waits 0.715 seconds and then gives one block back.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kOnlineToggleSeconds),
                                      cocos2d::CallFunc::create([this] { onOpenTBMPMenuFinished(); }), nullptr));
}

void MainMenu::onOpenTBMPMenuFinished() { unblock(); }

void MainMenu::setOnlineSubmenu(cocos2d::Node* submenu) {
  // Retaining first keeps the node alive when the same one is passed again. A null argument simply
  // lets the current one go.
  if (submenu != nullptr) submenu->retain();
  if (onlineSubmenu_ != nullptr) onlineSubmenu_->release();
  onlineSubmenu_ = submenu;
}

void MainMenu::onClickedMenu(MenuButton* /*button*/) {
  if (popupActive()) return;
  SettingsPopup* popup = SettingsPopup::create();
  if (popup != nullptr) popup->show(true);
}

void MainMenu::onKeyReleased(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* /*event*/) {
  CCLOG("Release KEY: %s", dunefront::KeyBindings::getStringFor(static_cast<int>(key)).c_str());
  // An open popup gets the key first, and only an unused Escape counts as a back press.
  if (NotificationManager::sharedInstance()->handleConfirmKey(key)) return;
  if (key == cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE) keyBackClicked();
}

void MainMenu::keyBackClicked() {
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  // Back acts on the online submenu only while input is free, so it cannot cut into a delayed step
  // that holds a block.
  if (!Utility::isUIBlocked() && onlineSubmenu_ != nullptr) openTBMPMenuNullptr();
}

// The base menu ignores the background it is offered; background_ changes only through
// takeBackground.
void MainMenu::setBackground(MenuBackground* /*background*/) {}

void MainMenu::quit() {
  cocos2d::Director::getInstance()->popScene();
  NotificationManager::sharedInstance()->sendDailyRewardNotifications();
}

void MainMenu::wobbleNode(cocos2d::Node* node) {
  if (node == nullptr) return;
  // One cycle takes two seconds, up to 1.03 and back to 1. It repeats until the node's actions are
  // stopped, so calling this twice would leave two wobbles running on one node.
  node->runAction(cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.03f)),
                                cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.0f)), nullptr)));
}

void MainMenu::buttonIntroAnimation(MenuButtonSprite* button, float y, float delay) {
  if (button == nullptr) return;
  button->stopAllActions();
  button->setScale(1.0f);
  button->setOpacity(255);
  // Only the height changes. The x is read now rather than after the delay, so a button moved
  // sideways in the meantime would be drawn back to its old x. The move is over at delay + 0.2
  // seconds.
  button->runAction(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(delay), cocos2d::MoveTo::create(0.2f, cocos2d::Vec2(button->getPositionX(), y)),
      nullptr));
}
