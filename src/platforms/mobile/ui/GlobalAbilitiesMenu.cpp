/*
 * Runs a drawer at the left edge that holds the global ability buttons. A touch on its tab goes
 * through the listener to click, which slides the drawer out or in, tells the ability manager and
 * sends messages about the change. Selecting a unit or ending the turn closes an open drawer too.
 * The open state in active_ is passed on to the manager, while enabled_ and blocked_ decide
 * whether the drawer may take touches or be shown. Positions refer to the panel's centre, because
 * the sprites sit centred on the node's origin.
 */
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"

#include <algorithm>
#include <vector>

#include "2d/Sprite.h"
#include "actions/ActionEase.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEvent.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kPlaceSeconds = 0.5f;
// What stays of the panel's width outside the window while the drawer is open.
constexpr float kOpenInset = 30.0f;
// Where the panel's right edge rests while the drawer is closed: at 28 plus the scaled border when
// shown, at 5 when hidden.
constexpr float kShownEdge = 28.0f;
constexpr float kHiddenEdge = 5.0f;
constexpr float kBorderFactor = 1.15f;
constexpr float kIconInset = 18.0f;
// Enabled buttons are tagged in slot order: 100, 101, 102 and so on.
constexpr int kButtonTagBase = 100;
constexpr float kTopSlotInset = 19.0f;
constexpr float kBottomSlotInset = 16.0f;
constexpr float kSlotGap = 2.0f;

cocos2d::Sprite* frameSprite(const char* frame) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (sprite != nullptr) return sprite;
  // Without its art the drawer still works, invisibly, so a match never loses its abilities.
  cocos2d::log("GlobalAbilitiesMenu: frame '%s' is missing; an empty sprite stands in", frame);
  return cocos2d::Sprite::create();
}

// Desktop windows have no notch, so the left border is the profile's border alone.
float leftButtonBorder() { return dunefront::PlayerProfile::sharedInstance()->getButtonBorderWidth(); }

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create() {
  // Without a HUD the menu is still attempted, with a null scene.
  GlobalHud* hud = GameScene::getGlobalHud();
  return create(hud != nullptr ? hud->getGameScene() : nullptr);
}

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create(GameScene* scene) {
  auto* menu = new GlobalAbilitiesMenu();
  if (!menu->initMenu(scene)) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

GlobalAbilitiesMenu::GlobalAbilitiesMenu() {
  // Created here but registered at the end of initMenu, so no touch arrives before the panel and
  // icons exist. The callbacks hold a plain this, which is why the destructor has to remove the
  // listener.
  touchListener_ = cocos2d::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  // A touch that onTouchBegan accepts goes no further to listeners behind the drawer.
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  touchListener_->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchCancelled(t, e); };
}

bool GlobalAbilitiesMenu::initMenu(GameScene* scene) {
  if (!cocos2d::Node::init() || !GameObject::initWithContext(nullptr)) return false;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_ENDED, 100);
  dispatcher->registerEventReceiver(this, EVENT_UNIT_SELECTED, 0);
  scene_ = scene;
  manager_ = GlobalAbilityManager::create(scene, this);
  if (manager_ == nullptr) return false;
  manager_->retain();

  cocos2d::Sprite* background = frameSprite("GlobalAbilitiesMenu");
  addChild(background);
  setContentSize(background->getContentSize());
  highlight_ = frameSprite("GlobalAbilitiesMenuHighlight");
  highlight_->setOpacity(0);
  addChild(highlight_);
  // The highlight doubles as the panel: icons and buttons are its children and are placed from its
  // lower left corner. They must not inherit its opacity, which is 0 whenever the highlight is
  // off.
  panel_ = highlight_;

  const cocos2d::Size size = panel_->getContentSize();
  const cocos2d::Vec2 iconPlace(size.width - kIconInset, 0.5f * size.height);
  // Members and frame names are paired by index, so both lists must keep the same order.
  cocos2d::Sprite** icons[] = {&closeIcon_, &closeIconPressed_, &openIcon_, &openIconPressed_};
  const char* frames[] = {"iconCloseGA", "iconCloseGAPressed", "iconOpenGA", "iconOpenGAPressed"};
  for (int i = 0; i < 4; ++i) {
    *icons[i] = frameSprite(frames[i]);
    (*icons[i])->setPosition(iconPlace);
    (*icons[i])->setVisible(false);
    panel_->addChild(*icons[i]);
  }
  openIcon_->setVisible(true);

  arrangeButtons(manager_->getGlobalAbilities(), manager_->getGlobalAbilitiesOrder());
  if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
    // A listener with a fixed priority belongs to no node and does not go away with this one. A
    // positive priority comes after the listeners bound to the scene graph.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, 1);
  }
  return true;
}

GlobalAbilitiesMenu::~GlobalAbilitiesMenu() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  if (manager_ != nullptr) manager_->release();
  removeFromParentAndCleanup(true);
  if (touchListener_ != nullptr) {
    if (cocos2d::Director* director = cocos2d::Director::getInstance()) {
      director->getEventDispatcher()->removeEventListener(touchListener_);
    }
    touchListener_->release();
  }
}

// Fills the panel in the given order, skipping ids without an ability or a button. Buttons of
// disabled abilities are detached but not added again, so they leave no gap: for the order 3, 1, 2
// with 1 disabled, 3 takes the top slot and 2 the middle one. It can run again, since each button
// is first taken from its present parent.
void GlobalAbilitiesMenu::arrangeButtons(const std::map<int, AbstractGlobalAbility*>& abilities,
                                         const std::vector<int>& order) {
  if (panel_ == nullptr) return;
  std::vector<MenuButton*> enabled;
  for (int id : order) {
    auto it = abilities.find(id);
    if (it == abilities.end() || it->second == nullptr) continue;
    std::shared_ptr<InteractionButton> interaction = it->second->getAbilityButton();
    MenuButton* button = interaction != nullptr ? interaction->getButton() : nullptr;
    if (button == nullptr) continue;
    // Detached first: removeFromParent would clean up a button that is its only owner's child.
    button->retain();
    if (button->getParent() != nullptr) button->removeFromParentAndCleanup(false);
    if (it->second->isEnabled()) {
      button->setVisible(true);
      button->setTag(kButtonTagBase + static_cast<int>(enabled.size()));
      button->removeSoundButtonComponents();
      panel_->addChild(button);
      enabled.push_back(button);
    }
    button->release();
  }
  const cocos2d::Size size = panel_->getContentSize();
  const float x = static_cast<float>(0.3 * static_cast<double>(size.width));
  const cocos2d::Vec2 slots[] = {{x, size.height - kTopSlotInset}, {x, 0.5f * size.height}, {x, kBottomSlotInset}};
  if (enabled.size() <= 3) {
    for (size_t slot = 0; slot < enabled.size(); ++slot) {
      // Undoes the shrinking left by an earlier arrangement with more abilities.
      enabled[slot]->setScale(1.0f);
      enabled[slot]->setPosition(slots[slot]);
    }
    return;
  }
  // More abilities than the three slots: spread between the top and the bottom slot, each shrunk
  // to its share of the panel, so none leaves the drawer.
  const float step = (size.height - kTopSlotInset - kBottomSlotInset) / static_cast<float>(enabled.size() - 1);
  // For a panel 155 high and 5 buttons the step is (155 - 19 - 16) / 4 = 30, which puts them at y
  // 136, 106, 76, 46 and 16. A button 40 high is scaled to 28 / 40 = 0.7. Small buttons are not
  // enlarged, and a height of 0 keeps scale 1 rather than dividing by it.
  for (size_t slot = 0; slot < enabled.size(); ++slot) {
    MenuButton* button = enabled[slot];
    const float height = button->getContentSize().height;
    button->setScale(height > 0.0f ? std::min(1.0f, (step - kSlotGap) / height) : 1.0f);
    button->setPosition(x, size.height - kTopSlotInset - step * static_cast<float>(slot));
  }
}

void GlobalAbilitiesMenu::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_UNIT_SELECTED:
    case EVENT_TURN_ENDED:
      // A closed drawer ignores both events.
      if (active_) slideIn();
      break;
    default:
      break;
  }
}

// Changes the flag and the manager together, so the two agree on whether the drawer is open.
void GlobalAbilitiesMenu::setActive(bool active) {
  active_ = active;
  if (manager_ != nullptr) manager_->setActive(active);
}

void GlobalAbilitiesMenu::setEnabled(bool enabled, bool apply) {
  // Stored before anything else, because showing the drawer is refused while this is false.
  // Without apply, a disabled drawer stays in place until a slide ends and checkAnimationEnd hides
  // it.
  enabled_ = enabled;
  if (!apply) return;
  if (enabled) {
    showGlobalAbilitesMenu();
  } else {
    hideGlobalAbilitesMenu(true);
  }
}

// Closes by state alone, without moving the node or sending messages. Stopping the actions also
// drops a running slide with its end callback; the callers then move to an absolute place, so a
// half-finished slide leaves no offset.
void GlobalAbilitiesMenu::resetClosed() {
  stopAllActions();
  active_ = false;
  if (manager_ != nullptr) manager_->setActive(false);
  closeIcon_->setVisible(false);
  openIcon_->setVisible(true);
}

void GlobalAbilitiesMenu::showGlobalAbilitesMenu() {
  if (!enabled_ || blocked_) return;
  resetClosed();
  shown_ = true;
  // x is the panel's centre. With a width of 200 and a border of 10 it is 28 - 100 + 11.5 = -60.5,
  // which leaves the right edge at 39.5.
  const float x = kShownEdge - 0.5f * getContentSize().width + kBorderFactor * leftButtonBorder();
  runAction(cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(kPlaceSeconds, cocos2d::Vec2(x, getPositionY()))));
}

void GlobalAbilitiesMenu::hideGlobalAbilitesMenu(bool animated) {
  if (blocked_) return;
  resetClosed();
  shown_ = false;
  // For a width of 200 the centre goes to -95 and the right edge to 5.
  const cocos2d::Vec2 target(kHiddenEdge - 0.5f * getContentSize().width, getPositionY());
  if (!animated) {
    setPosition(target);
    return;
  }
  runAction(cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(kPlaceSeconds, target)));
}

void GlobalAbilitiesMenu::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  // The pulse repeats without end, so its tag is the handle by which a later call stops it.
  highlight_->stopActionByTag(kHighlightTag);
  if (highlighted) {
    highlight_->setOpacity(255);
    cocos2d::Action* pulse = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
        cocos2d::EaseSineOut::create(cocos2d::FadeIn::create(1.0f)),
        cocos2d::EaseSineInOut::create(cocos2d::FadeOut::create(1.0f)), nullptr));
    pulse->setTag(kHighlightTag);
    highlight_->runAction(pulse);
  } else {
    highlight_->runAction(cocos2d::EaseSineInOut::create(cocos2d::FadeOut::create(0.3f)));
  }
}

cocos2d::Rect GlobalAbilitiesMenu::getTabRect() const {
  const cocos2d::Size size = panel_->getContentSize();
  // The tab lies right of the centre over the full height: for a width of 240 it runs from x 30 to
  // 110, with the panel's edge at 120.
  return cocos2d::Rect(0.125f * size.width, -0.5f * size.height, size.width / 3.0f, size.height);
}

bool GlobalAbilitiesMenu::takesTouches() const {
  return !dunefront::Utility::isUIBlocked() && isVisible() && !blocked_ && enabled_;
}

bool GlobalAbilitiesMenu::touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const {
  if (!takesTouches() || panel_ == nullptr) return false;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  // A view point counts y from the top, so it is flipped before the conversion. The test covers
  // the whole panel, not just the tab.
  const cocos2d::Vec2 point = convertToNodeSpace(director->convertToGL(pointInView));
  const cocos2d::Size size = panel_->getContentSize();
  return cocos2d::Rect(-0.5f * size.width, -0.5f * size.height, size.width, size.height).containsPoint(point);
}

cocos2d::Vec2 GlobalAbilitiesMenu::pointInMenu(cocos2d::Touch* touch) const {
  // The touch's location already counts y from the bottom, so it needs no flip.
  return convertToNodeSpace(touch->getLocation());
}

// Leaves exactly one of the four icons visible: active_ picks the pair, pressed the one within it.
void GlobalAbilitiesMenu::showPressed(bool pressed) {
  closeIcon_->setVisible(active_ && !pressed);
  closeIconPressed_->setVisible(active_ && pressed);
  openIcon_->setVisible(!active_ && !pressed);
  openIconPressed_->setVisible(!active_ && pressed);
}

bool GlobalAbilitiesMenu::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  // Only a touch that starts on the tab gets the focus; returning false leaves it to other
  // listeners.
  if (!takesTouches() || !getTabRect().containsPoint(pointInMenu(touch))) return false;
  touchFocus_ = true;
  showPressed(true);
  return true;
}

void GlobalAbilitiesMenu::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) {
  if (!touchFocus_ || getTabRect().containsPoint(pointInMenu(touch))) return;
  // Leaving the tab gives up the click for good, since sliding back onto it does not restore the
  // focus.
  touchFocus_ = false;
  showPressed(false);
}

void GlobalAbilitiesMenu::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event*) {
  if (!touchFocus_) return;
  touchFocus_ = false;
  // Checked again at the lift, as the last position may lie outside the tab.
  if (getTabRect().containsPoint(pointInMenu(touch))) {
    click();
  } else {
    showPressed(false);
  }
}

void GlobalAbilitiesMenu::onTouchCancelled(cocos2d::Touch*, cocos2d::Event*) {
  if (!touchFocus_) return;
  touchFocus_ = false;
  showPressed(false);
}

void GlobalAbilitiesMenu::click() {
  velmora::SoundSystem::sharedInstance()->playSound("sfx_button_small_2");
  // slideIn and slideOut switch just the plain icons, so the pressed ones are cleared here.
  closeIconPressed_->setVisible(false);
  openIconPressed_->setVisible(false);
  if (active_) {
    slideIn();
  } else {
    slideOut();
  }
}

// The move is relative, so opening and closing must use the same distance to end where they began:
// 170 for a panel 200 wide.
void GlobalAbilitiesMenu::slideBy(float dx) {
  runAction(cocos2d::Sequence::create(
      cocos2d::EaseSineOut::create(cocos2d::MoveBy::create(kSlideSeconds, cocos2d::Vec2(dx, 0.0f))),
      cocos2d::CallFunc::create([this] { checkAnimationEnd(); }), nullptr));
}

void GlobalAbilitiesMenu::slideOut() {
  if (active_) return;
  // Sent while active_ is still false, so a unit selection or turn end handled during this call
  // does not close the drawer. The opened message comes last, when flag, icons and slide are set.
  send(UnitMessage(EVENT_INTERACTION_BUTTON_SELECTED, kSlideButtonId, 0, nullptr));
  setActive(true);
  closeIcon_->setVisible(true);
  openIcon_->setVisible(false);
  slideBy(panel_->getContentSize().width - kOpenInset);
  send(Message(EVENT_GLOBAL_ABILITIES_MENU_OPENED, 0, 0));
}

void GlobalAbilitiesMenu::slideIn() {
  // Makes a repeated close do nothing, as when a unit selection is followed by the end of the
  // turn.
  if (!active_) return;
  send(UnitMessage(EVENT_INTERACTION_BUTTON_DESELECTED, kSlideButtonId, 0, nullptr));
  // Untoggled before the manager forgets which ability was armed.
  if (manager_ != nullptr) manager_->untoggleActiveButton();
  setActive(false);
  closeIcon_->setVisible(false);
  openIcon_->setVisible(true);
  slideBy(-(panel_->getContentSize().width - kOpenInset));
  send(Message(EVENT_GLOBAL_ABILITIES_MENU_CLOSED, 0, 0));
}

void GlobalAbilitiesMenu::checkAnimationEnd() {
  // Catches a drawer that was disabled without apply while it was sliding.
  if (!enabled_) hideGlobalAbilitesMenu(true);
}
