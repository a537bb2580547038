/*
 * Runs the shop screen, whose parts slide in on entry and out again before another scene takes
 * over. initScene() builds the header and the pager out of sight, onEnterTransitionDidFinish()
 * starts the timed entry, and the pager accepts touches only after its last step. The back button
 * and the escape key both lead through onBackButtonClicked() to exitAnimated(); once that has
 * played, onExitAnimationFinished() returns to the match or opens the level selection for
 * gameMode_. The scene holds its own references to its main nodes and the key listener, and gives
 * them back in the destructor together with the sheets it loaded itself.
 */
#include "scenes/ShopScene.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "qzutil/Language.h"
#include "renderer/Texture2D.h"
#include "scenes/LoadingScene.h"
#include "sound/SoundSystem.h"
#include "ui/MenuBackground.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/shop/ShopScrollLayer.h"
#include "util/LanguageConfig.h"

namespace {

// How far above the window the header's lower edge rests while it is hidden.
constexpr float kHeaderRise = 20.0f;
constexpr float kButtonRowDrop = 31.0f;
constexpr int kBackgroundZ = -100;
// Must not be 0, which cocos2d-x reserves for scene graph listeners; a value above 0 is served
// after them.
constexpr int kBackKeyPriority = 1;

cocos2d::FiniteTimeAction* moveAfter(float delay, float seconds, const cocos2d::Vec2& to) {
  return cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::MoveTo::create(seconds, to), nullptr);
}

// Takes the pointer by reference so that the member itself is cleared and cannot be released
// twice.
template <typename T>
void releaseHeld(T*& held) {
  if (held != nullptr) held->release();
  held = nullptr;
}

// Passes the node through, null included, so that creating and retaining fit into one expression.
// Each use needs its releaseHeld() in the destructor.
template <typename T>
T* retained(T* node) {
  if (node != nullptr) node->retain();
  return node;
}

}  // namespace

ShopScene* ShopScene::create(int gameMode, bool fromMatch) {
  return ShopSceneMobile::createShopSceneMobile(gameMode, fromMatch);
}

cocos2d::Size ShopScene::window() { return cocos2d::Director::getInstance()->getWinSize(); }

// The order matters: events are cut off first, then the nodes go, and the sheets come last because
// the sprites draw from them.
ShopScene::~ShopScene() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  removeAllChildrenWithCleanup(true);
  // The listener's callback holds a bare pointer to this scene, so it must not stay registered
  // beyond it.
  if (keyboardListener_ != nullptr) getEventDispatcher()->removeEventListener(keyboardListener_);
  releaseHeld(keyboardListener_);
  releaseHeld(header_);
  releaseHeld(title_);
  releaseHeld(pager_);
  releaseHeld(backButton_);
  releaseHeld(statusBar_);
  for (const std::string& sheet : borrowedSheets_) {
    LoadingScene::unloadSheet({sheet, cocos2d::Texture2D::PixelFormat::RGBA8888});
  }
}

// Has to run before the first sprite is made from a frame. Only sheets loaded here are noted, so
// the destructor leaves alone those that were already there, and a sheet that fails to load is not
// noted either.
void ShopScene::borrowSheets() {
  // A frame of each sheet tells whether it is there.
  const std::pair<const char*, const char*> sheets[] = {{"gfx/hud_Menu", "PlayerInfoBigEdge"},
                                                        {"gfx/LoadingScreen", "LoadingScreen"}};
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  for (const auto& [sheet, frame] : sheets) {
    if (frames->getSpriteFrameByName(frame) != nullptr) continue;
    if (LoadingScene::loadSheet({sheet, cocos2d::Texture2D::PixelFormat::RGBA8888})) borrowedSheets_.push_back(sheet);
  }
}

// Without a pager the scene fails. Missing header or title art is replaced by an empty sprite, and
// a missing status bar is left out.
bool ShopScene::initScene(int gameMode, bool fromMatch) {
  if (!cocos2d::Scene::init()) return false;
  gameMode_ = gameMode;
  backToIngame_ = fromMatch;
  borrowSheets();
  const cocos2d::Size win = window();

  backButton_ = retained(MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", [this](MenuButton* b) { onBackButtonClicked(b); }));
  backButton_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  // Just outside the left edge: a button 120 wide covers -120 to 0.
  backButton_->setPosition(-backButton_->getContentSize().width, win.height - kButtonRowDrop);
  // The way out must never wait for a block another scene left behind.
  backButton_->setIgnoresBlockedUI(true);
  // Gold can change while the shop is open; handleEvent() then refreshes the status bar.
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GOLD_CHANGED, 0);
  keyboardListener_ = retained(cocos2d::EventListenerKeyboard::create());
  // Only set up here. The dispatcher gets the listener in onEnter(), so no key arrives before the
  // scene is shown.
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyPressed(code, event);
  };

  // The pager leaves a strip of kHeaderHeight free at the top, where the header comes to rest.
  pager_ = retained(ShopScrollLayer::createWithHeight(win.height - kHeaderHeight, this));
  if (pager_ == nullptr) return false;
  pager_->setAnchorPoint(cocos2d::Vec2::ZERO);
  pager_->setPosition(cocos2d::Vec2::ZERO);
  // Hidden with no animation, until showSelector() brings it in.
  pager_->hide(0.0f);
  addChild(pager_);

  buildHeader(win);
  buildCorners(win);
  dressBackButton(win);
  return true;
}

void ShopScene::buildHeader(const cocos2d::Size& win) {
  header_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeader");
  if (header_ == nullptr) header_ = cocos2d::Sprite::create();
  header_->retain();
  const float headerWidth = header_->getContentSize().width;
  // The header is widened to fill the window but never shrunk: 800 wide in a window of 1024 it is
  // scaled by 1.28, in a window of 600 it stays at 1.
  const float scale = headerWidth > 0.0f ? std::max(win.width / headerWidth, 1.0f) : 1.0f;
  header_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  header_->setPosition(0.5f * win.width, win.height + kHeaderRise);
  header_->setScale(scale);
  addChild(header_);
  if (cocos2d::Sprite* texture = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeaderTexture")) {
    texture->setAnchorPoint(cocos2d::Vec2::ZERO);
    texture->setPosition(cocos2d::Vec2::ZERO);
    texture->setScale(scale);
    header_->addChild(texture);
  }
  statusBar_ = retained(MenuStatusBarTop::create());
  if (statusBar_ != nullptr) {
    statusBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
    // Children of the header are placed in its unscaled size, hence headerWidth and not the
    // window's width. The bar starts one bar height up and later slides down to 0; its z order of
    // -1 draws it behind the header.
    statusBar_->setPosition(0.5f * headerWidth, statusBar_->getContentSize().height);
    header_->addChild(statusBar_, -1);
  }
  title_ = cocos2d::Sprite::createWithSpriteFrameName("ShopTitle");
  if (title_ == nullptr) title_ = cocos2d::Sprite::create();
  title_->retain();
  title_->setPosition(0.5f * headerWidth, 25.0f);
  header_->addChild(title_);
  cocos2d::Label* name = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_SHOP_NAME"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_0)), cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  if (name != nullptr) {
    const cocos2d::Size titleSize = title_->getContentSize();
    name->setColor(cocos2d::Color3B::BLACK);
    name->setPosition(0.5f * titleSize.width, 0.6f * titleSize.height);
    title_->addChild(name);
  }
}

// One gradient, mirrored as needed, fills each quarter of the window from its corner. A gradient
// of 256 by 256 in a window of 1024 by 768 is scaled by 2 and 1.5. Added after the pager and the
// header, the gradients darken those as well.
void ShopScene::buildCorners(const cocos2d::Size& win) {
  struct Corner {
    cocos2d::Vec2 anchor, position;
    bool flipX, flipY;
  };
  const Corner corners[] = {{{0, 1}, {0, win.height}, false, false},
                            {{1, 1}, {win.width, win.height}, true, false},
                            {{0, 0}, {0, 0}, false, true},
                            {{1, 0}, {win.width, 0}, true, true}};
  for (const Corner& corner : corners) {
    cocos2d::Sprite* gradient = cocos2d::Sprite::createWithSpriteFrameName("menuGradient");
    // All four corners use the same frame, so if it is missing there is nothing left to try.
    if (gradient == nullptr) return;
    const cocos2d::Size size = gradient->getContentSize();
    gradient->setScale(0.5f * win.width / size.width, 0.5f * win.height / size.height);
    // Darkens what lies under it instead of covering it.
    gradient->setBlendFunc(cocos2d::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA});
    gradient->setAnchorPoint(corner.anchor);
    gradient->setPosition(corner.position);
    gradient->setFlippedX(corner.flipX);
    gradient->setFlippedY(corner.flipY);
    addChild(gradient);
  }
}

void ShopScene::dressBackButton(const cocos2d::Size& win) {
  // The icon tells where the button leads: back into the match, or to the menu.
  const bool match = backToIngame_;
  SpriteFrameComponent* icon = SpriteFrameComponent::createFromSpriteFrameName(
      backButton_, 0, match ? "IconBack" : "IconMenu", match ? "IconBackPressed" : "IconMenuPressed",
      match ? "IconBack" : "IconMenu");
  if (icon != nullptr) {
    if (cocos2d::Sprite* sprite = icon->getSprite()) {
      sprite->setPosition(sprite->getPosition() + (match ? cocos2d::Vec2(-6.0f, 1.5f) : cocos2d::Vec2(-5.0f, 0.0f)));
    }
    backButton_->addButtonComponent(icon);
  }
  // Over a match there is no menu background: the loading picture stands in for it.
  if (match) {
    if (cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName("LoadingScreen")) {
      picture->setAnchorPoint(cocos2d::Vec2::ZERO);
      const cocos2d::Size size = picture->getContentSize();
      if (size.width > 0.0f && win.width > size.width) {
        const float s = win.width / size.width;
        picture->setScale(s);
        picture->setPosition(0.5f * (win.width - size.width * s), 0.5f * (win.height - size.height));
      }
      addChild(picture, kBackgroundZ);
    }
  }
  // Added after the corner gradients, so that they do not darken the button.
  addChild(backButton_);
}

void ShopScene::setBackground(MenuBackground*) {}

// Runs again whenever the scene becomes the running one, so the figures are refreshed and the
// listener is registered anew, as the counterpart to onExit().
void ShopScene::onEnter() {
  cocos2d::Scene::onEnter();
  updateFromProfile();
  dunefront::Analytics::enterView("ShopScene");
  getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, kBackKeyPriority);
}

void ShopScene::onEnterTransitionDidFinish() {
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // Music that is already playing carries on instead of starting over.
  if (!sound->isBackgroundLoopPlaying()) sound->playBackgroundLoop("music_menu", false, 0.0f, -1);
  const cocos2d::Size win = window();
  header_->runAction(moveAfter(0.1f, 0.3f, cocos2d::Vec2(header_->getPositionX(), win.height - kHeaderHeight)));
  if (statusBar_ != nullptr) statusBar_->runAction(moveAfter(0.3f, 0.3f, cocos2d::Vec2(statusBar_->getPositionX(), 0.0f)));
  pager_->allowTouch(false);
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.4f),
                                      cocos2d::CallFunc::create([this] { showSelector(); }), nullptr));
  cocos2d::Scene::onEnterTransitionDidFinish();
}

void ShopScene::showSelector() {
  pager_->show(0.3f);
  // The wait outlasts the 0.3 seconds of showing, so no touch reaches a pager that is still coming
  // in. A longer show() needs a longer wait here.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f),
                                      cocos2d::CallFunc::create([this] { onSelectorShowAnimationFinished(); }),
                                      nullptr));
}

void ShopScene::onSelectorShowAnimationFinished() { pager_->allowTouch(true); }

// Counts the scene's own share of the global pause count. After three calls onExit() takes back
// exactly three, whatever others have added.
void ShopScene::holdSoundPause() {
  ++heldSoundPauses_;
  dunefront::Utility::incrementSoundPauseCount();
}

void ShopScene::onExit() {
  cocos2d::Scene::onExit();
  // Only the shop's own pauses end here: a popup's or an interstitial's ends with it.
  for (; heldSoundPauses_ > 0; --heldSoundPauses_) dunefront::Utility::decrementSoundPauseCount();
  // The dispatcher drops its reference here; the scene's own keeps the listener alive for another
  // onEnter().
  getEventDispatcher()->removeEventListener(keyboardListener_);
}

void ShopScene::handleEvent(const Message& message) {
  if (message.getEventID() == EVENT_GOLD_CHANGED) updateFromProfile();
}

void ShopScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  // A notification gets the key first; once it has used the key, the shop must not act on it too.
  if (NotificationManager::sharedInstance()->handleConfirmKey(code)) return;
  if (code == cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE) keyBackClicked();
}

void ShopScene::keyBackClicked() {
  // A notification that handles the back key uses it up, and the shop stays open.
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  onBackButtonClicked(backButton_);
}

void ShopScene::onBackButtonClicked(MenuButton*) {
  // The enabled state doubles as the guard against leaving twice: the first press disables the
  // button, so a second tap or the escape key during the exit does nothing. The check is needed
  // because the key path calls this directly.
  if (backButton_ == nullptr || !backButton_->getIsEnabled()) return;
  backButton_->setIsEnabled(false);
  exitAnimated();
}

// Plays the entry backwards: the pager hides first, the status bar moves from 0.3 to 0.6 seconds
// and the header from 0.4 to 0.7. The change of scene hangs on the header's sequence, so that has
// to remain the one that ends last.
void ShopScene::exitAnimated() {
  velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_popup_close", 0.3f);
  pager_->allowTouch(false);
  pager_->hide(0.3f);
  const cocos2d::Size win = window();
  if (statusBar_ != nullptr) {
    statusBar_->runAction(
        moveAfter(0.3f, 0.3f, cocos2d::Vec2(statusBar_->getPositionX(), statusBar_->getContentSize().height)));
  }
  header_->runAction(cocos2d::Sequence::create(
      moveAfter(0.4f, 0.3f, cocos2d::Vec2(header_->getPositionX(), win.height + kHeaderRise)),
      cocos2d::CallFunc::create([this] { onExitAnimationFinished(); }), nullptr));
}

void ShopScene::onExitAnimationFinished() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // The match still lies below the shop on the director's stack, so popping returns to it as it
  // was. The level selections are built new and replace the shop instead.
  if (backToIngame_) {
    director->popScene();
    return;
  }
  AbstractLevelSelectionScene* next = nullptr;
  switch (gameMode_) {
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      next = LevelSelectionSceneOnlineMP::create(false);
      break;
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      next = LevelSelectionSceneLocalMP::create(false);
      break;
    case dunefront::GAME_MODE_SINGLE_PLAYER:
      next = LevelSelectionSceneSP::create(-1, -1, selectedFaction_, false);
      break;
    default:
      cocos2d::log("ShopScene: no way back to game mode %d", gameMode_);
      return;
  }
  if (next == nullptr) return;
  // A shop opened without a background (the achievements) hands on a fresh one.
  next->setBackground(background_, background_ == nullptr);
  director->replaceScene(next);
}

// Disabling also blocks the escape key, which goes through the same check. Enabling during the
// exit animation would let a second exit begin.
void ShopScene::setButtonsEnabled(bool enabled) {
  if (backButton_ != nullptr) backButton_->setIsEnabled(enabled);
}

void ShopScene::updateFromProfile() {
  if (statusBar_ != nullptr) statusBar_->updateFromProfile();
}
