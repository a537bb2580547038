/*
 * Runs the shared frame of the level selection menus: header, status bar, rank, corner gradients,
 * Back and Shop buttons, plus either a campaign carousel or a faction choice in the middle.
 * initScene loads the mission sheets and places the moving parts outside the window, onEnter
 * refreshes profile data and raises the UI block, and onEnterTransitionDidFinish slides everything
 * in. Leaving through Back or Shop runs the other way: exitAnimated stores the target, plays the
 * way out, and its last callback replaces the scene. Members that are animated or swapped later
 * are retained here as well as by the node tree, so each needs a release when it is replaced or
 * the scene is destroyed.
 */
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Transition.h"
#include "AppDelegate.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CarouselPage.h"
#include "platforms/mobile/menulevelselection/levelselection/ContinueScene.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingSceneGame.h"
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

constexpr float kFadeSeconds = 1.0f;
// The one savegame slot used here: continueLevel loads from it and startLevel clears it.
constexpr int kSlot = 0;
// Distance from the window's top edge down to the bottom edge of the resting rank sprite.
constexpr float kRankTop = 85.0f;
constexpr float kButtonMoveSeconds = 0.4f;
constexpr float kArrowFadeSeconds = 0.2f;
// Drawing order within the scene: background 0, selector or faction node 1, header 5, corner
// gradients 10, buttons, arrows and rank 15. The gradients therefore tint the header and the
// carousel but not the buttons.
constexpr int kFrameZ = 5;
constexpr int kGradientZ = 10;
constexpr int kButtonZ = 15;

cocos2d::Size win() { return cocos2d::Director::getInstance()->getWinSize(); }

// Delays a single action. The steps of an animation run in parallel on different nodes, so their
// order comes only from these delays.
cocos2d::FiniteTimeAction* after(float delay, cocos2d::FiniteTimeAction* action) {
  return cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(delay), action);
}

// Takes the pointer by reference so that the member itself becomes null. A second call then does
// nothing instead of releasing twice.
template <class T>
void releaseAndClear(T*& member) {
  if (member == nullptr) return;
  member->release();
  member = nullptr;
}

}  // namespace

// The order matters: children and retained members go first, because their sprites hold references
// to textures, and unloadTextures decides by reference count whether a sheet may leave the cache.
AbstractLevelSelectionScene::~AbstractLevelSelectionScene() {
  removeAllChildrenWithCleanup(true);
  releaseAndClear(leftArrow_);
  releaseAndClear(rightArrow_);
  releaseAndClear(backButton_);
  releaseAndClear(shopButton_);
  releaseAndClear(levelSelectorNode_);
  releaseAndClear(factionSelectionNode_);
  releaseAndClear(statusBar_);
  releaseAndClear(rankSprite_);
  releaseAndClear(header_);
  // False when initScene failed before loading, in which case there is nothing to give back.
  if (texturesLoaded_) unloadTextures();
  releaseAndClear(keyboardListener_);
}

// Returns false only when the base init fails. The sheets are loaded before the first sprite is
// made, so that their frame names can be found.
bool AbstractLevelSelectionScene::initScene(dunefront::GameMode mode) {
  if (!init()) return false;
  gameMode_ = mode;
  loadTextures();
  const cocos2d::Size w = win();
  if (MenuBackground* plate = MenuBackground::create(false, false)) addChild(plate, 0);

  header_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeader");
  if (header_ == nullptr) {
    cocos2d::log("AbstractLevelSelectionScene: the header frame is missing");
    // An empty sprite stands in for the missing frame, because the animations use header_ without
    // a null test.
    header_ = cocos2d::Sprite::create();
  }
  header_->retain();
  const cocos2d::Size headerSize = header_->getContentSize();
  header_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  // The anchor is the bottom edge, so the header starts 20 units above the window and is fully
  // hidden.
  header_->setPosition(cocos2d::Vec2(w.width / 2, w.height + 20.0f));
  if (headerSize.width > 0.0f) header_->setScale(std::max(w.width / headerSize.width, 1.0f));
  addChild(header_, kFrameZ);
  if (cocos2d::Sprite* texture = cocos2d::Sprite::createWithSpriteFrameName("LSmenuHeaderTexture")) {
    texture->setAnchorPoint(cocos2d::Vec2::ZERO);
    texture->setScale(std::max(w.width / texture->getContentSize().width, 1.0f));
    header_->addChild(texture);
  }
  statusBar_ = MenuStatusBarTop::create();
  if (statusBar_ != nullptr) {
    statusBar_->retain();
    statusBar_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.65f));
    // These are the header's own unscaled coordinates, as the bar is its child: it moves and
    // scales with the header. It waits one bar height up and later slides to y 0, drawn behind the
    // header because of its negative order.
    statusBar_->setPosition(cocos2d::Vec2(headerSize.width / 2, statusBar_->getContentSize().height));
    header_->addChild(statusBar_, -1);
  }

  struct Corner {
    cocos2d::Vec2 anchor, position;
    bool flipX, flipY;
  };
  // The same image serves all four corners. It is used as it is at the top left and mirrored for
  // the others, and each anchor matches its corner so that the quarter grows inwards.
  const Corner corners[] = {{{0, 1}, {0, w.height}, false, false},
                            {{1, 1}, {w.width, w.height}, true, false},
                            {{0, 0}, {0, 0}, false, true},
                            {{1, 0}, {w.width, 0}, true, true}};
  for (const Corner& corner : corners) {
    cocos2d::Sprite* gradient = cocos2d::Sprite::createWithSpriteFrameName("menuGradient");
    // All four use one frame, so if the first is missing the rest would be too.
    if (gradient == nullptr) break;
    const cocos2d::Size size = gradient->getContentSize();
    // Each gradient covers exactly a quarter of the window, stretched separately in width and
    // height.
    gradient->setScale(w.width / 2 / size.width, w.height / 2 / size.height);
    // Multiplies instead of covering: the result is source times background plus background times
    // (1 - source alpha). Opaque white leaves the picture unchanged and darker texels dim it.
    gradient->setBlendFunc(cocos2d::BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA});
    gradient->setAnchorPoint(corner.anchor);
    gradient->setPosition(corner.position);
    gradient->setFlippedX(corner.flipX);
    gradient->setFlippedY(corner.flipY);
    addChild(gradient, kGradientZ);
  }

  auto* back = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLeft1", "ButtonLeftPressed1", "ButtonLeft1Select", [this](MenuButton* b) { onBackButtonClicked(b); });
  // The button carries two icons on top of each other, of which one is shown at a time. showIcon
  // switches between them, and the menu icon is the one visible at the start.
  menuIcon_ = SpriteFrameComponent::createFromSpriteFrameName(back, 1, "IconMenu", "IconMenuPressed", "IconMenu");
  back->addButtonComponent(menuIcon_);
  if (menuIcon_->getSprite() != nullptr) menuIcon_->getSprite()->setPositionX(menuIcon_->getSprite()->getPositionX() - 5);
  backIcon_ = SpriteFrameComponent::createFromSpriteFrameName(back, 1, "IconBack", "IconBackPressed", "IconBack");
  back->addButtonComponent(backIcon_);
  if (cocos2d::Sprite* icon = backIcon_->getSprite()) icon->setPosition(icon->getPosition() + cocos2d::Vec2(-10, 2));
  backIcon_->setVisible(false);
  back->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  // With the anchor on the left edge, minus one width puts the button just outside the window;
  // showMenuButton brings it to x 0.
  back->setPosition(cocos2d::Vec2(-back->getContentSize().width, w.height - kButtonRowFromTop));
  back->setIgnoresBlockedUI(false);
  backButton_ = back;
  backButton_->retain();
  addChild(backButton_, kButtonZ);

  auto* shop = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select", [this](MenuButton* b) { onShopButtonClicked(b); });
  SpriteFrameComponent* shopIcon =
      SpriteFrameComponent::createFromSpriteFrameName(shop, 1, "IconShop", "IconShopPressed", "IconShop");
  shop->addButtonComponent(shopIcon);
  if (shopIcon->getSprite() != nullptr) shopIcon->getSprite()->setPositionX(shopIcon->getSprite()->getPositionX() + 11);
  shop->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  // Mirror image of the Back button: the anchor is the right edge, so the resting place is x =
  // window width and one width more is hidden.
  shop->setPosition(cocos2d::Vec2(w.width + shop->getContentSize().width, w.height - kButtonRowFromTop));
  shop->setIgnoresBlockedUI(false);
  shopButton_ = shop;
  shopButton_->retain();
  addChild(shopButton_, kButtonZ);

  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  // Retained because the dispatcher holds the listener only while it is registered, and it is
  // taken off and put back with every exit and entry.
  keyboardListener_->retain();
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event) {
    onKeyPressed(key, event);
  };
  return true;
}

// Runs on every entry, also when the scene comes back, so it must not assume a fresh state: the
// old rank sprite is dropped and a new one is made from the current profile.
void AbstractLevelSelectionScene::onEnter() {
  cocos2d::Scene::onEnter();
  const cocos2d::Size w = win();
  if (rankSprite_ != nullptr) {
    rankSprite_->removeFromParentAndCleanup(true);
    releaseAndClear(rankSprite_);
  }
  rankSprite_ = RankSprite::createWithProfileData();
  if (rankSprite_ != nullptr) {
    rankSprite_->retain();
    rankSprite_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    // On the first entry the sprite waits just above the window and is slid in later. On further
    // entries it is put at its resting place at once: in a window 640 high, y is 640 the first
    // time and 555 afterwards.
    rankSprite_->setPosition(cocos2d::Vec2(w.width / 2, firstEntry_ ? w.height : w.height - kRankTop));
    rankSprite_->setScale(0.8f);
    addChild(rankSprite_, kButtonZ);
  }
  if (statusBar_ != nullptr) statusBar_->updateFromProfile();
  // Counted, so it needs exactly one matching decrement. With a carousel that comes from
  // onSelectorShowAnimationFinished; the faction node lowers it at the end of its own way in.
  dunefront::Utility::incrementBlockCount();
  // Taking the listener off first keeps it from being registered twice, which the dispatcher does
  // not accept. Fixed-priority listeners are not bound to a node, so onExit has to remove it by
  // hand.
  getEventDispatcher()->removeEventListener(keyboardListener_);
  getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, kBackKeyPriority);
}

void AbstractLevelSelectionScene::onEnterTransitionDidFinish() {
  cocos2d::Scene::onEnterTransitionDidFinish();
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // A loop that is already playing goes on, so moving between menus does not restart the music.
  if (!sound->isMenuBackgroundLoopPlaying()) sound->playBackgroundLoop("music_menu", false, 0.0f, -1);
  sound->playSound("sfx_open_menu");
  const cocos2d::Size w = win();
  header_->runAction(after(0.1f, cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(header_->getPositionX(),
                                                                             w.height - kHeaderHeight))));
  if (firstEntry_ && rankSprite_ != nullptr) {
    rankSprite_->runAction(
        after(0.1f, cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(rankSprite_->getPositionX(), w.height - kRankTop))));
  }
  if (statusBar_ != nullptr) {
    statusBar_->runAction(after(0.3f, cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(statusBar_->getPositionX(), 0))));
  }
  showMenuButton(0.3f);
  showShopButton(0.3f);
  if (levelSelectorNode_ != nullptr) {
    // Touch stays off until the carousel has been shown; onSelectorShowAnimationFinished turns it
    // on.
    levelSelectorNode_->allowTouch(false);
    if (showSelectorOnEnter_) runAction(after(0.4f, cocos2d::CallFunc::create([this] { showSelector(); })));
  } else if (factionSelectionNode_ != nullptr) {
    runAction(after(0.4f, cocos2d::CallFunc::create([this] { factionpage::startEnterAnimation(factionSelectionNode_); })));
  }
  // Cleared only after the rank animation above has tested it; from now on onEnter places the rank
  // sprite directly.
  firstEntry_ = false;
}

void AbstractLevelSelectionScene::onExit() {
  getEventDispatcher()->removeEventListener(keyboardListener_);
  cocos2d::Scene::onExit();
}

void AbstractLevelSelectionScene::showSelector() {
  if (levelSelectorNode_ == nullptr) return;
  levelSelectorNode_->show(0.3f);
  // The wait runs alongside the 0.3 second show animation, so touch and the UI come free 0.2
  // seconds after the carousel has settled.
  runAction(after(0.5f, cocos2d::CallFunc::create([this] { onSelectorShowAnimationFinished(); })));
}

void AbstractLevelSelectionScene::onSelectorShowAnimationFinished() {
  dunefront::Utility::decrementBlockCount();
  enableSelector();
}


void AbstractLevelSelectionScene::hideSelector() {
  if (levelSelectorNode_ == nullptr) return;
  levelSelectorNode_->allowTouch(false);
  levelSelectorNode_->hide(0.3f);
}

void AbstractLevelSelectionScene::enableSelector() {
  if (levelSelectorNode_ != nullptr) levelSelectorNode_->allowTouch(true);
}

void AbstractLevelSelectionScene::disableSelector() {
  if (levelSelectorNode_ != nullptr) levelSelectorNode_->allowTouch(false);
}

// The negative test must come before the cast: -1 as an unsigned int would become a huge index.
// The popup is requested at once, without waiting for the scrolling to end.
void AbstractLevelSelectionScene::moveToCampaignPosition(int index, bool openPopup) {
  if (levelSelectorNode_ == nullptr || index < 0) return;
  levelSelectorNode_->moveToCampaign(static_cast<unsigned int>(index), AbstractLevelSelectorNode::kStepSeconds);
  if (openPopup) {
    if (cocos2d::Node* page = levelSelectorNode_->getCampaignBoxByIndex(index)) carouselpage::openFirstPopup(page);
  }
}

// Starts the way out; the scene is not replaced until the header is gone, 0.7 seconds later.
void AbstractLevelSelectionScene::exitAnimated(TargetScene target) {
  // Stored because onExitAnimationFinished runs later from an action and takes no argument.
  exitTarget_ = target;
  velmora::SoundSystem::sharedInstance()->playSoundWithDelay("sfx_popup_close", 0.3f);
  onExitAnimationStart();
  // Also guards against leaving twice: the click handlers and the back key test the Back or Shop
  // button's enabled state before they call exitAnimated.
  setButtonsEnabled(false);
  hideMenuButton(0.1f);
  hideShopButton(0.1f);
  const cocos2d::Size w = win();
  if (statusBar_ != nullptr) {
    statusBar_->runAction(after(0.3f, cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(statusBar_->getPositionX(),
                                                                                  statusBar_->getContentSize().height))));
  }
  if (rankSprite_ != nullptr) {
    rankSprite_->runAction(
        after(0.4f, cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(rankSprite_->getPositionX(), w.height))));
  }
  // The header carries the final callback. It finishes with the rank sprite at 0.4 + 0.3 seconds,
  // after the status bar at 0.6 and the buttons at 0.5, so nothing is cut off.
  header_->runAction(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(0.4f),
      cocos2d::MoveTo::create(0.3f, cocos2d::Vec2(header_->getPositionX(), w.height + 20.0f)),
      cocos2d::CallFunc::create([this] { onExitAnimationFinished(); }), nullptr));
}

// The carousel takes precedence over the faction node here, as it does on the way in. The arrows
// belong to the scene and not to the carousel, so they are faded separately.
void AbstractLevelSelectionScene::onExitAnimationStart() {
  if (levelSelectorNode_ != nullptr) {
    hideSelector();
    updateArrows(true);
  } else if (factionSelectionNode_ != nullptr) {
    factionpage::startExitAnimation(factionSelectionNode_);
  }
}

// Hands the shared background to the next menu. A target other than shop or main menu changes no
// scene here.
void AbstractLevelSelectionScene::onExitAnimationFinished() {
  if (exitTarget_ == TARGET_SCENE_SHOP) {
    ShopScene* shop = ShopScene::create(gameMode_, false);
    if (shop == nullptr) return;
    shop->setBackground(sharedBackground_);
    leaveTo(shop);
  } else if (exitTarget_ == TARGET_SCENE_MAIN_MENU) {
    MainMenu* menu = MainMenu::create(false, false, false);
    if (menu == nullptr) return;
    menu->setBackground(sharedBackground_);
    leaveTo(menu);
  }
}

// Switches without a transition, unlike continueLevel and startLevel, which fade.
void AbstractLevelSelectionScene::leaveTo(cocos2d::Scene* next) {
  cocos2d::Director::getInstance()->replaceScene(next);
}

void AbstractLevelSelectionScene::onBackButtonClicked(MenuButton* /*button*/) {
  if (levelSelectorNode_ != nullptr) {
    if (cocos2d::Node* page = levelSelectorNode_->getCurrentCampaignBox()) carouselpage::stopButtonActions(page);
  }
  if (backButton_->getIsEnabled()) exitAnimated(TARGET_SCENE_MAIN_MENU);
}

void AbstractLevelSelectionScene::onShopButtonClicked(MenuButton* /*button*/) {
  if (levelSelectorNode_ != nullptr) {
    if (cocos2d::Node* page = levelSelectorNode_->getCurrentCampaignBox()) carouselpage::stopButtonActions(page);
  }
  if (shopButton_->getIsEnabled()) exitAnimated(TARGET_SCENE_SHOP);
}

// A key that confirms a notification is used up there and never reaches the back handling.
void AbstractLevelSelectionScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* /*event*/) {
  if (NotificationManager::sharedInstance()->handleConfirmKey(key)) return;
  if (key == cocos2d::EventKeyboard::KeyCode::KEY_BACK) keyBackClicked();
}

// One press undoes one layer: nothing while the UI is blocked, then a notification, then an open
// popup on the current page, and only then the scene itself.
void AbstractLevelSelectionScene::keyBackClicked() {
  if (dunefront::Utility::isUIBlocked()) return;
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  if (levelSelectorNode_ != nullptr) {
    if (cocos2d::Node* page = levelSelectorNode_->getCurrentCampaignBox()) {
      if (carouselpage::isPopupOpen(page)) {
        carouselpage::closePopup(page);
        return;
      }
      carouselpage::stopButtonActions(page);
    }
  }
  if (backButton_->getIsEnabled()) exitAnimated(TARGET_SCENE_MAIN_MENU);
}

// Rebuilds the arrows for the current carousel, and leaves none when there is no carousel or it
// wants none.
void AbstractLevelSelectionScene::reInitArrows() {
  // Goes over the addresses of the members, so that releaseAndClear nulls the members and not
  // copies.
  for (cocos2d::Sprite** arrow : {&leftArrow_, &rightArrow_}) {
    if (*arrow == nullptr) continue;
    (*arrow)->removeFromParentAndCleanup(true);
    releaseAndClear(*arrow);
  }
  leftArrowState_ = 0;
  rightArrowState_ = 0;
  if (levelSelectorNode_ == nullptr || !levelSelectorNode_->getShowArrows()) return;
  const cocos2d::Size w = win();
  const float y = (w.height - kHeaderHeight) / 2;
  leftArrow_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuArrow");
  rightArrow_ = cocos2d::Sprite::createWithSpriteFrameName("LSmenuArrow");
  if (leftArrow_ == nullptr || rightArrow_ == nullptr) {
    cocos2d::log("AbstractLevelSelectionScene: the arrow frame is missing");
    // Neither sprite is retained yet, so one that was created is left to the autorelease pool and
    // must not be released here.
    leftArrow_ = nullptr;
    rightArrow_ = nullptr;
    return;
  }
  for (cocos2d::Sprite* arrow : {leftArrow_, rightArrow_}) {
    arrow->retain();
    arrow->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
    // The arrows start invisible; updateArrows fades them in.
    arrow->setOpacity(0);
    addChild(arrow, kButtonZ);
  }
  leftArrow_->setFlippedX(true);
  leftArrow_->setPosition(cocos2d::Vec2(w.width / 2 - kArrowOffset, y));
  rightArrow_->setPosition(cocos2d::Vec2(w.width / 2 + kArrowOffset, y));
}

void AbstractLevelSelectionScene::updateArrows(bool fadeOut) {
  if (fadeOut) {
    fadeOutArrow(leftArrow_, leftArrowState_);
    fadeOutArrow(rightArrow_, rightArrowState_);
    return;
  }
  if (levelSelectorNode_ == nullptr) return;
  // 0 is the start of the content and 1 its end. At 0 only the right arrow is faded in, at 0.5
  // both, at 1 only the left.
  const float position = levelSelectorNode_->getRelativeContentPosition();
  if (position > 0.0f) fadeInArrow(leftArrow_, leftArrowState_);
  if (position < 1.0f) fadeInArrow(rightArrow_, rightArrowState_);
}

// The state is 1 while fading in, -1 while fading out and 0 when no fade runs. Repeated calls
// during a fade in return early, so they do not keep restarting it.
void AbstractLevelSelectionScene::fadeInArrow(cocos2d::Sprite* arrow, int& state) {
  if (arrow == nullptr || state == 1) return;
  // Also drops the callback of an opposite fade, which would otherwise set the state to 0 in the
  // middle of this one.
  arrow->stopAllActions();
  // The callback holds a reference to the state, so callers must pass something that outlives the
  // arrow's action, such as the scene's members.
  arrow->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kArrowFadeSeconds, 255),
                                                           cocos2d::CallFunc::create([&state] { state = 0; })));
  state = 1;
}

void AbstractLevelSelectionScene::fadeOutArrow(cocos2d::Sprite* arrow, int& state) {
  if (arrow == nullptr || state == -1) return;
  arrow->stopAllActions();
  arrow->runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kArrowFadeSeconds, 0),
                                                           cocos2d::CallFunc::create([&state] { state = 0; })));
  state = -1;
}

// Moves to an absolute x and keeps the height, so showing or hiding twice ends at the same place.
void AbstractLevelSelectionScene::moveButton(MenuButton* button, float delay, float x) {
  if (button == nullptr) return;
  button->runAction(after(delay, cocos2d::MoveTo::create(kButtonMoveSeconds, cocos2d::Vec2(x, button->getPositionY()))));
}

void AbstractLevelSelectionScene::showMenuButton(float delay) { moveButton(backButton_, delay, 0.0f); }

void AbstractLevelSelectionScene::hideMenuButton(float delay) {
  moveButton(backButton_, delay, -backButton_->getContentSize().width);
}

void AbstractLevelSelectionScene::showShopButton(float delay) { moveButton(shopButton_, delay, win().width); }

void AbstractLevelSelectionScene::hideShopButton(float delay) {
  moveButton(shopButton_, delay, win().width + shopButton_->getContentSize().width);
}

void AbstractLevelSelectionScene::showIcon(bool back) {
  if (menuIcon_ != nullptr) menuIcon_->setVisible(!back);
  if (backIcon_ != nullptr) backIcon_->setVisible(back);
}

// Moves an existing background into this scene, or makes a new one when createNew is set, ignoring
// the one passed in.
void AbstractLevelSelectionScene::setBackground(MenuBackground* background, bool createNew) {
  if (createNew) background = MenuBackground::create(false, false);
  if (background == nullptr) return;
  background->stopAnimations(1.5f);
  // Holds the background while it has no parent, since leaving the old one could drop its last
  // reference. The release below balances this once addChild has taken its own.
  background->retain();
  // Without cleanup, so its actions and schedules survive the change of parent.
  background->removeFromParentAndCleanup(false);
  addChild(background, 0);
  background->release();
  // A plain pointer without a reference of its own: the background lives through its parent.
  sharedBackground_ = background;
}

// Swaps the carousel; null just removes it. Passing the current node returns early, as removing
// and releasing it first could destroy it before it is added again.
void AbstractLevelSelectionScene::setLevelSelectorNode(AbstractLevelSelectorNode* node) {
  if (levelSelectorNode_ == node) return;
  if (levelSelectorNode_ != nullptr) {
    levelSelectorNode_->removeFromParentAndCleanup(true);
    releaseAndClear(levelSelectorNode_);
  }
  levelSelectorNode_ = node;
  if (node != nullptr) {
    node->retain();
    addChild(node, 1);
  }
  // Comes last because the arrows depend on what the new carousel answers.
  reInitArrows();
}

void AbstractLevelSelectionScene::setFactionSelectionNode(cocos2d::Node* node) {
  if (factionSelectionNode_ == node) return;
  if (factionSelectionNode_ != nullptr) {
    factionSelectionNode_->removeFromParentAndCleanup(true);
    releaseAndClear(factionSelectionNode_);
  }
  factionSelectionNode_ = node;
  if (node != nullptr) {
    node->retain();
    addChild(node, 1);
  }
}

// Loads the mission sheets for the current graphics set. Sheets already in the cache are skipped,
// and a missing one is logged without stopping the others.
void AbstractLevelSelectionScene::loadTextures() {
  cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
  for (const ImagesLoader::Entry& sheet : ImagesLoader::getMissionImages(AppDelegate::graphicsSet_)) {
    const std::string key = sheet.first + ".png";
    if (cache->getTextureForKey(key) != nullptr) continue;
    // This format is a global default for every later texture, so it is put back to RGBA8888 right
    // after the load, before the failure test can leave the loop body.
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(sheet.second);
    cocos2d::Texture2D* texture = cache->addImage(key);
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);
    if (texture == nullptr) {
      cocos2d::log("AbstractLevelSelectionScene: the mission sheet %s is missing", key.c_str());
      continue;
    }
    qzutil::SpriteSheetParser::loadSpriteSheet(sheet.first, texture, 0);
  }
  texturesLoaded_ = true;
}

void AbstractLevelSelectionScene::unloadTextures() {
  cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  for (const ImagesLoader::Entry& sheet : ImagesLoader::getMissionImages(AppDelegate::graphicsSet_)) {
    const std::string key = sheet.first + ".png";
    cocos2d::Texture2D* texture = cache->getTextureForKey(key);
    if (texture == nullptr) continue;
    // Must come before the count below: registered frames hold references to the texture, so it
    // would look used even with no sprite left. After this, 1 means only the cache holds it, while
    // one remaining sprite makes it at least 2.
    frames->removeSpriteFramesFromTexture(texture);
    // Another level selection (the next one) still draws from it: keep its frames registered.
    if (texture->getReferenceCount() > 1) {
      qzutil::SpriteSheetParser::loadSpriteSheet(sheet.first, texture, 0);
    } else {
      cache->removeTextureForKey(key);
    }
  }
  texturesLoaded_ = false;
}

// Returns false and stays in the current scene when the slot is empty or no loading scene can be
// made.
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
  // Removed only after the loading scene exists, so a failed start does not cost the player the
  // savegame.
  if (dunefront::Utility::isAnySavegameAvailable(levelId)) dunefront::Utility::removeSavegame(levelId, kSlot);
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kFadeSeconds, loading));
  return true;
}

void AbstractLevelSelectionScene::setButtonsEnabled(bool enabled) {
  if (backButton_ != nullptr) backButton_->setIsEnabled(enabled);
  if (shopButton_ != nullptr) shopButton_->setIsEnabled(enabled);
}

// Pulses between 100 and 107 percent in a cycle of two seconds until the node's actions are
// stopped. The scales are absolute, so they do not add up, but a node with another scale ends up
// at 1.
void AbstractLevelSelectionScene::wobbleNode(cocos2d::Node* node) {
  if (node == nullptr) return;
  auto* up = cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.07f));
  auto* down = cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.0f));
  node->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(up, down, nullptr)));
}

// The space below the resting header, whose bottom edge stops at this same height.
float AbstractLevelSelectionScene::getPreferredLevelSelectorHeight() {
  return win().height - kHeaderHeight;
}
