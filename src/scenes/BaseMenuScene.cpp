/*
 * Provides the common frame of the menu scenes: a clipped background, a header with status bar, a
 * rank sprite and two corner buttons that slide in and out. initScene builds the parts outside the
 * window, setBackground puts them into the node tree, and the intro starts shortly after the scene
 * transition ends. Leaving goes through exitAnimated, which stores the target, slides the parts
 * out and switches scenes in the last callback. The scene retains these nodes itself, so they stay
 * valid while they have no parent.
 */
#include "scenes/BaseMenuScene.h"

#include <algorithm>

#include "2d/ClippingRectangleNode.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenu.h"
#include "scenes/ShopScene.h"
#include "sound/SoundSystem.h"
#include "ui/MenuBackground.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NotificationManager.h"
#include "ui/RankSprite.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

// The menus are drawn for a band this wide; wider windows show the background's ends.
constexpr float kHalfBand = 426.25f;
// Distance from the window's centre to a corner button's outer edge, 3.75 units beyond the band.
constexpr float kCornerInset = 430.0f;
// The header waits this far above the window's top edge; the drops below are measured downwards
// from the same edge.
constexpr float kHeaderRise = 20.0f;
constexpr float kHeaderDrop = 62.0f;
constexpr float kRankDrop = 85.0f;
constexpr float kButtonRowDrop = 31.0f;
constexpr float kIntroDelay = 0.4f;
constexpr float kCalmSeconds = 1.5f;
// cocos2d-x reserves priority 0 for listeners tied to a node, so a fixed priority must be another
// number; lower numbers are served first.
constexpr int kBackKeyPriority = 1;

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// A corner button's x: the band's edge, or the window's when the window is narrower.
float cornerButtonX(bool left) {
  // A window 1000 wide gives an inset of 430 and buttons at 70 and 930. At 800 the half is 26.25
  // short of the band, so the inset shrinks to 403.75 and the buttons go to -3.75 and 803.75.
  const float half = 0.5f * window().width;
  const float inset = kCornerInset - std::max(kHalfBand - half, 0.0f);
  return left ? half - inset : half + inset;
}

// The action is autoreleased, so it must be run or retained before the current frame ends. The
// closing nullptr marks the end of the argument list.
cocos2d::FiniteTimeAction* moveAfter(float delay, float seconds, const cocos2d::Vec2& to) {
  return cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::MoveTo::create(seconds, to), nullptr);
}

// Shifts the icon relative to the place the component gave it. Null when the component could not
// be created, so callers that keep the result must test it.
SpriteFrameComponent* addIcon(MenuButton* button, const char* icon, const char* pressed, const cocos2d::Vec2& shift) {
  SpriteFrameComponent* component = SpriteFrameComponent::createFromSpriteFrameName(button, 0, icon, pressed, icon);
  if (component == nullptr) return nullptr;
  if (cocos2d::Sprite* sprite = component->getSprite()) sprite->setPosition(sprite->getPosition() + shift);
  button->addButtonComponent(component);
  return component;
}

template <typename T>
void releaseHeld(T*& held) {
  // The pointer is taken by reference and cleared, so a second call on the same member does
  // nothing.
  if (held != nullptr) held->release();
  held = nullptr;
}

}  // namespace

BaseMenuScene::~BaseMenuScene() {
  // The tree gives up its references first, while the held pointers are still valid. The listeners
  // then leave the dispatcher, because their callbacks capture this scene.
  removeAllChildrenWithCleanup(true);
  if (keyboardListener_ != nullptr) getEventDispatcher()->removeEventListener(keyboardListener_);
  if (resizeListener_ != nullptr) getEventDispatcher()->removeEventListener(resizeListener_);
  releaseHeld(keyboardListener_);
  releaseHeld(resizeListener_);
  releaseHeld(header_);
  releaseHeld(rankSprite_);
  releaseHeld(statusBar_);
  releaseHeld(backButton_);
  releaseHeld(shopButton_);
  releaseHeld(background_);
  releaseHeld(clippingNode_);
  // Targets beyond the shop hand the sheets on to a scene that still draws from them.
  if (exitTarget_ <= TARGET_SCENE_SHOP) unloadTextures();
}

bool BaseMenuScene::initScene(dunefront::GameMode mode, bool withBackButton, bool withShopButton, bool withHeader) {
  if (!cocos2d::Scene::init()) return false;
  // Must come before buildHeader, which looks up its sprites by frame name.
  loadTextures();
  withBackButton_ = withBackButton;
  withShopButton_ = withShopButton;
  withHeader_ = withHeader;
  gameMode_ = mode;
  clippingNode_ = cocos2d::ClippingRectangleNode::create();
  // create returns an autoreleased node, and this one gets no parent until setBackground runs;
  // without the retain it would be gone by then.
  clippingNode_->retain();
  clippingNode_->setTag(kClippingTag);
  if (withHeader_) buildHeader();
  // Only created here. onEnter registers it and onExit removes it, so the same listener serves
  // each time the scene is entered.
  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyPressed(code, event);
  };
  return true;
}

void BaseMenuScene::buildHeader() {
  const cocos2d::Size win = window();
  header_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeader");
  // An empty sprite stands in for a missing frame, so the code that moves the header needs no null
  // test. Its width is 0, which is why the divisions below are guarded.
  if (header_ == nullptr) header_ = cocos2d::Sprite::create();
  header_->retain();
  header_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  header_->setPosition(0.5f * win.width, win.height + kHeaderRise);
  const float headerWidth = header_->getContentSize().width;
  // The header spans half the window plus half the band: 926.25 units in a window 1000 wide, and
  // the full width in a window exactly as wide as the band.
  if (headerWidth > 0.0f) header_->setScale((0.5f * win.width + kHalfBand) / headerWidth);
  if (cocos2d::Sprite* texture = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeaderTexture")) {
    texture->setAnchorPoint(cocos2d::Vec2::ZERO);
    texture->setPosition(cocos2d::Vec2::ZERO);
    const float textureWidth = texture->getContentSize().width;
    // A child inherits its parent's scale, so the texture is fitted to the header's unscaled
    // width.
    if (textureWidth > 0.0f) texture->setScale(headerWidth / textureWidth);
    header_->addChild(texture);
  }
  statusBar_ = MenuStatusBarTop::create();
  if (statusBar_ != nullptr) {
    statusBar_->retain();
    statusBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
    statusBar_->setScale(0.6f);
    // These are header coordinates. The bar waits one bar height up, behind the header because of
    // its z order of -1, and the intro brings it down to 0.
    statusBar_->setPosition(headerWidth / 2.0f, statusBar_->getContentSize().height);
    header_->addChild(statusBar_, -1);
  }

  backButton_ = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", [this](MenuButton* b) { onBackButtonClicked(b); });
  backButton_->retain();
  menuIcon_ = addIcon(backButton_, "IconMenu", "IconMenuPressed", cocos2d::Vec2(-5.0f, 0.0f));
  backIcon_ = addIcon(backButton_, "IconBack", "IconBackPressed", cocos2d::Vec2(-10.0f, 2.0f));
  backButton_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  // With the anchor on its left edge, the button ends exactly at the window's left border and is
  // out of view.
  backButton_->setPosition(-backButton_->getContentSize().width, win.height - kButtonRowDrop);
  // The button is built even if the scene does not want one; it is then disabled here and not
  // added to the tree by setBackground.
  backButton_->setIsEnabled(withBackButton_);

  shopButton_ = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", [this](MenuButton* b) { onShopButtonClicked(b); });
  shopButton_->retain();
  addIcon(shopButton_, "IconShop", "IconShopPressed", cocos2d::Vec2(11.0f, 0.0f));
  shopButton_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  shopButton_->setPosition(win.width + shopButton_->getContentSize().width, win.height - kButtonRowDrop);
  shopButton_->setIsEnabled(withShopButton_);
}

// Shows exactly one of the two icons on the back button. Both pointers are null in a scene without
// a header.
void BaseMenuScene::showBackIcon(bool back) {
  if (menuIcon_ != nullptr) menuIcon_->setVisible(!back);
  if (backIcon_ != nullptr) backIcon_->setVisible(back);
}

void BaseMenuScene::setBackground(MenuBackground* background, bool createNew) {
  MenuBackground* taken = createNew ? MenuBackground::create(false, true) : background;
  if (taken == nullptr) return;
  // Retained before it leaves its old parent, which may hold the last reference. The order also
  // covers being handed the current background again: it survives the release below.
  taken->retain();
  // Passing false keeps its running actions, which a cleanup would stop.
  taken->removeFromParentAndCleanup(false);
  taken->stopAnimations(kCalmSeconds);
  releaseHeld(background_);
  background_ = taken;

  const cocos2d::Size win = window();
  clippingNode_->setClippingRegion(
      cocos2d::Rect(0.5f * win.width - kHalfBand, 0.0f, background_->getContentSize().width, win.height));
  // Looked up before the node is added, because the answer also decides whether header and buttons
  // go in. A second call must not add them again, since cocos2d-x does not accept a child that
  // already has a parent.
  const bool fresh = getChildByTag(kClippingTag) == nullptr;
  if (fresh) addChild(clippingNode_);
  background_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  background_->setPosition(0.5f * win.width, 0.5f * win.height);
  clippingNode_->addChild(background_, 0);
  if (fresh && withHeader_) {
    clippingNode_->addChild(header_, 5);
    if (withBackButton_) clippingNode_->addChild(backButton_, 15);
    if (withShopButton_) clippingNode_->addChild(shopButton_, 15);
  }
  resizeScreen();
}

void BaseMenuScene::onEnter() {
  cocos2d::Scene::onEnter();
  // The rank sprite is made anew on each entry, so it shows the profile as it is now.
  if (rankSprite_ != nullptr) {
    rankSprite_->removeFromParentAndCleanup(true);
    releaseHeld(rankSprite_);
  }
  const cocos2d::Size win = window();
  rankSprite_ = RankSprite::createWithProfileData();
  if (rankSprite_ != nullptr) {
    rankSprite_->retain();
    rankSprite_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    // Before the first intro the sprite waits above the window and slides in later; on further
    // entries it is placed at its final height at once.
    rankSprite_->setPosition(0.5f * win.width, firstIntro_ ? win.height : win.height - kRankDrop);
    rankSprite_->setScale(0.8f);
    if (withHeader_) addChild(rankSprite_, 15);
  }
  if (withHeader_ && statusBar_ != nullptr) statusBar_->updateFromProfile();
  dunefront::Utility::incrementBlockCount();

  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  // A listener with a fixed priority belongs to no node, so cocos2d-x does not pause it with the
  // scene; onExit has to take it out.
  dispatcher->addEventListenerWithFixedPriority(keyboardListener_, kBackKeyPriority);
  // onExit clears this pointer, so each entry registers a new listener and never a second one
  // beside it.
  if (resizeListener_ == nullptr) {
    resizeListener_ = dispatcher->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                         [this](cocos2d::EventCustom*) { resizeScreen(); });
    if (resizeListener_ != nullptr) resizeListener_->retain();
  }
}

void BaseMenuScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  // Waits a little after the transition, then calls the intro; as an action of the scene, it goes
  // away with the scene.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kIntroDelay),
                                      cocos2d::CallFunc::create([this] { introAnimation(); }), nullptr));
}

void BaseMenuScene::onExit() {
  cocos2d::EventDispatcher* dispatcher = getEventDispatcher();
  // The keyboard listener stays retained for the next onEnter, while the resize listener is given
  // up completely.
  dispatcher->removeEventListener(keyboardListener_);
  if (resizeListener_ != nullptr) {
    dispatcher->removeEventListener(resizeListener_);
    releaseHeld(resizeListener_);
  }
  cocos2d::Scene::onExit();
}

void BaseMenuScene::introAnimation() {
  if (withHeader_) {
    velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
    // Music that is already playing goes on, so moving between menus does not restart it.
    if (!sound->isMenuBackgroundLoopPlaying()) sound->playBackgroundLoop("music_menu", false, 0.0f, -1);
    sound->playSound("sfx_open_menu");
    const cocos2d::Size win = window();
    // In a window 640 high the header goes from y 660 to 578 between 0.1 and 0.4 seconds. The
    // status bar and the buttons start at 0.3, when it has nearly arrived.
    header_->runAction(moveAfter(0.1f, 0.3f, cocos2d::Vec2(header_->getPositionX(), win.height - kHeaderDrop)));
    if (firstIntro_ && rankSprite_ != nullptr) {
      rankSprite_->runAction(moveAfter(0.1f, 0.3f, cocos2d::Vec2(rankSprite_->getPositionX(), win.height - kRankDrop)));
    }
    if (statusBar_ != nullptr) statusBar_->runAction(moveAfter(0.3f, 0.3f, cocos2d::Vec2(statusBar_->getPositionX(), 0)));
    showMenuButton(0.3f);
    showShopButton(0.3f);
  }
  // Cleared with or without a header; from now on onEnter puts the rank sprite straight into
  // place.
  firstIntro_ = false;
}

// Keeps the button's y, so it moves sideways only. A null button, as in a scene without a header,
// is ignored.
void BaseMenuScene::slideButton(MenuButton* button, float delay, float seconds, float x) {
  if (button == nullptr) return;
  button->runAction(moveAfter(delay, seconds, cocos2d::Vec2(x, button->getPositionY())));
}

void BaseMenuScene::showMenuButton(float delay) { slideButton(backButton_, delay, 0.5f, cornerButtonX(true)); }

void BaseMenuScene::hideMenuButton(float delay) {
  // Needed although slideButton tests for null too, since the target is computed from the button's
  // width.
  if (backButton_ == nullptr) return;
  slideButton(backButton_, delay, 0.4f, -backButton_->getContentSize().width);
}

void BaseMenuScene::showShopButton(float delay) {
  if (!withShopButton_) return;
  slideButton(shopButton_, delay, 0.5f, cornerButtonX(false));
}

void BaseMenuScene::hideShopButton(float delay) {
  if (!withShopButton_ || shopButton_ == nullptr) return;
  slideButton(shopButton_, delay, 0.5f, cornerButtonX(false) + shopButton_->getContentSize().width);
}

void BaseMenuScene::setButtonsEnabled(bool enabled) {
  // Combined with the scene's own choice, so enabling the buttons never wakes one the scene was
  // opened without.
  if (backButton_ != nullptr) backButton_->setIsEnabled(enabled && withBackButton_);
  if (shopButton_ != nullptr) shopButton_->setIsEnabled(enabled && withShopButton_);
}

void BaseMenuScene::exitAnimated(TargetScene target) {
  // Stored before the animation starts, because both the final callback and the destructor read
  // it.
  exitTarget_ = target;
  exitAnimation();
}

void BaseMenuScene::exitAnimation() {
  velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_popup_close", 0.3f);
  onExitAnimationStart();
  auto finished = cocos2d::CallFunc::create([this] { onExitAnimationFinished(); });
  if (!withHeader_) {
    // Waits 0.7 seconds, the time the header takes to leave (0.4 delay plus 0.3 movement), so both
    // kinds of scene close at the same pace.
    runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.7f), finished, nullptr));
    return;
  }
  const cocos2d::Size win = window();
  // The click handlers and the back key test the enabled state, so no second exit can start while
  // the parts slide out.
  setButtonsEnabled(false);
  hideMenuButton(0.1f);
  hideShopButton(0.1f);
  if (statusBar_ != nullptr) {
    statusBar_->runAction(moveAfter(0.3f, 0.3f, cocos2d::Vec2(statusBar_->getPositionX(),
                                                                statusBar_->getContentSize().height)));
  }
  if (rankSprite_ != nullptr) {
    rankSprite_->runAction(moveAfter(0.4f, 0.3f, cocos2d::Vec2(rankSprite_->getPositionX(), win.height)));
  }
  // The callback hangs on the header's movement, which ends at 0.7 seconds, when the status bar,
  // rank sprite and buttons have finished too.
  header_->runAction(cocos2d::Sequence::create(
      moveAfter(0.4f, 0.3f, cocos2d::Vec2(header_->getPositionX(), win.height + kHeaderRise)), finished, nullptr));
}

// Replaces the scene for two targets, the shop and the main menu; with others it returns without a
// change. If the new scene cannot be created, the current one stays.
void BaseMenuScene::onExitAnimationFinished() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  if (exitTarget_ == TARGET_SCENE_SHOP) {
    if (ShopScene* shop = ShopScene::create(gameMode_, false)) director->replaceScene(shop);
    return;
  }
  if (exitTarget_ != TARGET_SCENE_MAIN_MENU) return;
  MainMenu* menu = MainMenu::create(false, false, false);
  if (menu == nullptr) return;
  // The running background is passed on while this scene still holds a reference, so the new menu
  // does not have to begin with a different one.
  menu->setBackground(background_);
  director->replaceScene(menu);
}

void BaseMenuScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  if (NotificationManager::sharedInstance()->handleConfirmKey(code)) return;
  // cocos2d-x reports Android's back key with the same code as Escape, so this serves both.
  if (code == cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE) keyBackClicked();
}

void BaseMenuScene::keyBackClicked() {
  // An open notification gets the key first, then a blocked UI swallows it; only after that does
  // it count as a wish to leave.
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  if (dunefront::Utility::isUIBlocked()) return;
  // Set before the enabled test, so the wish is noted even when a disabled button keeps the exit
  // from starting.
  backRequested_ = true;
  if (withHeader_ && backButton_ != nullptr && !backButton_->getIsEnabled()) return;
  exitAnimated(TARGET_SCENE_MAIN_MENU);
}

void BaseMenuScene::onBackButtonClicked(MenuButton*) {
  backRequested_ = true;
  // A scene without a header has no back button, so there the call leads straight to the exit.
  if (withHeader_ && (backButton_ == nullptr || !backButton_->getIsEnabled())) return;
  exitAnimated(TARGET_SCENE_MAIN_MENU);
}

void BaseMenuScene::onShopButtonClicked(MenuButton*) {
  if (shopButton_ == nullptr || !shopButton_->getIsEnabled()) return;
  exitAnimated(TARGET_SCENE_SHOP);
}

// Changes the node's descendants but not the node itself. A duration of 0 sets the opacity at
// once, and a negative one does nothing.
void BaseMenuScene::fadeToRecursive(cocos2d::Node* node, float opacity, float duration) {
  if (node == nullptr || duration < 0.0f) return;
  // Limited before the cast, because converting a float outside the byte's range is undefined: 300
  // becomes 255 and -5 becomes 0.
  const auto target = static_cast<GLubyte>(std::min(std::max(opacity, 0.0f), 255.0f));
  for (cocos2d::Node* child : node->getChildren()) {
    if (duration == 0.0f) {
      child->setOpacity(target);
    } else {
      child->runAction(cocos2d::FadeTo::create(duration, target));
    }
    // Each level gets its own fade, since in cocos2d-x a node's opacity does not reach its
    // children unless cascading is switched on.
    fadeToRecursive(child, opacity, duration);
  }
}

// The header's lower edge once it has slid in: 578 in a window 640 high.
float BaseMenuScene::getPreferredLevelSelectorHeight() { return window().height - kHeaderDrop; }

void BaseMenuScene::loadTextures() {
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  for (const ImagesLoader::Entry& entry : ImagesLoader::getMissionImages(AppDelegate::graphicsSet_)) {
    // Sheets already in the cache are skipped, so a menu that follows another one loads only what
    // is missing.
    if (cache->getTextureForKey(entry.first + ".png") != nullptr) continue;
    LoadingScene::loadSheet(entry);
  }
}

void BaseMenuScene::unloadTextures() {
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  for (const ImagesLoader::Entry& entry : ImagesLoader::getMissionImages(AppDelegate::graphicsSet_)) {
    cocos2d::Texture2D* texture = cache->getTextureForKey(entry.first + ".png");
    if (texture == nullptr) continue;
    // The frames go first because each holds a reference to the texture. After that a count of 1
    // is the cache's own, and anything higher means another user.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(texture);
    // Still drawn from elsewhere: its frames stay findable.
    if (texture->getReferenceCount() > 1) {
      qzutil::SpriteSheetParser::loadSpriteSheet(entry.first, texture, 0);
    } else {
      cache->removeTexture(texture);
    }
  }
}
