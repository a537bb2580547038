/*
 * Creates the ability manager, takes over the toggle buttons of its abilities, lays them out in a
 * row and slides the whole node in and out. The manager has to exist first, because the row is
 * read from it. Showing and hiding share one slide, which replaces any slide still running.
 */
#include "ui/GlobalAbilitiesMenu.h"

#include "actions/Actions.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/buttons/MenuButtonToggleSprite.h"

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return create(hud != nullptr ? hud->getGameScene() : nullptr);
}

GlobalAbilitiesMenu* GlobalAbilitiesMenu::create(GameScene* scene) {
  auto* menu = new GlobalAbilitiesMenu();
  // Set before init, which hands the scene to the manager.
  menu->scene_ = scene;
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool GlobalAbilitiesMenu::init() {
  if (!cocos2d::Node::init()) return false;
  manager_ = GlobalAbilityManager::create(scene_, this);
  if (manager_ == nullptr) return false;
  manager_->retain();
  highlight_ = cocos2d::Node::create();
  highlight_->setOpacity(0);
  // The negative order draws the highlight behind the buttons.
  addChild(highlight_, -1);
  arrangeButtons(manager_->getGlobalAbilities(), manager_->getGlobalAbilitiesOrder());
  return true;
}

GlobalAbilitiesMenu::~GlobalAbilitiesMenu() {
  if (manager_ != nullptr) manager_->release();
}

bool GlobalAbilitiesMenu::touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const {
  if (dunefront::Utility::isUIBlocked() || !isVisible() || blocked_ || disabled_) return false;
  return panel_.containsPoint(pointInView);
}

void GlobalAbilitiesMenu::arrangeButtons(const std::map<int, AbstractGlobalAbility*>& abilities,
                                         const std::vector<int>& order) {
  constexpr float kButtonSpacing = 64.0f;
  float x = 0.0f;
  for (int id : order) {
    auto it = abilities.find(id);
    if (it == abilities.end()) continue;
    MenuButtonToggleSprite* button = it->second->getToggleButton();
    if (button == nullptr) continue;
    // A node can have one parent only, so a button still attached elsewhere is detached before it
    // is added.
    if (button->getParent() != this) {
      button->removeFromParent();
      addChild(button);
    }
    button->setVisible(it->second->isEnabled());
    // A disabled ability takes no slot: with the order 1, 2, 3 and 2 disabled, 1 stands at x 0 and
    // 3 at x 64.
    if (!it->second->isEnabled()) continue;
    button->setPosition(cocos2d::Vec2(x, 0.0f));
    x += kButtonSpacing;
  }
}

namespace {

constexpr int kSlideTag = 71;
constexpr int kHighlightTag = 72;
constexpr float kSlideSeconds = 0.5f;
// Far enough below its place that the strip is off screen.
constexpr float kSlideDistance = 200.0f;

}  // namespace

void GlobalAbilitiesMenu::slideTo(bool shown, float seconds) {
  // The resting place is taken once, so the menu must be positioned before its first slide; the
  // next slide undoes a later move.
  if (!slid_) {
    shownPosition_ = getPosition();
    slid_ = true;
  }
  shown_ = shown;
  const cocos2d::Vec2 target = shown ? shownPosition_ : shownPosition_ - cocos2d::Vec2(0.0f, kSlideDistance);
  // Stopping by tag leaves other actions on the menu running.
  stopActionByTag(kSlideTag);
  if (seconds <= 0.0f) {
    setPosition(target);
    return;
  }
  cocos2d::Action* slide = cocos2d::MoveTo::create(seconds, target);
  slide->setTag(kSlideTag);
  runAction(slide);
}

void GlobalAbilitiesMenu::setEnabled(bool enabled, bool apply) {
  // Stored before the slide, since showGlobalAbilitesMenu tests it.
  disabled_ = !enabled;
  if (!apply) return;
  if (enabled) {
    showGlobalAbilitesMenu();
  } else {
    hideGlobalAbilitesMenu(true);
  }
}

void GlobalAbilitiesMenu::showGlobalAbilitesMenu() {
  if (disabled_ || blocked_) return;
  slideTo(true, kSlideSeconds);
}

void GlobalAbilitiesMenu::hideGlobalAbilitesMenu(bool animated) {
  if (blocked_) return;
  slideTo(false, animated ? kSlideSeconds : 0.0f);
}

void GlobalAbilitiesMenu::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  if (highlight_ == nullptr) return;
  // The pulse repeats forever and would fight the fade-out if it were left running.
  highlight_->stopActionByTag(kHighlightTag);
  cocos2d::Action* action = nullptr;
  if (highlighted) {
    action = cocos2d::RepeatForever::create(cocos2d::Sequence::createWithTwoActions(
        cocos2d::FadeTo::create(1.0f, 255), cocos2d::FadeTo::create(1.0f, 0)));
  } else {
    action = cocos2d::FadeTo::create(0.3f, 0);
  }
  action->setTag(kHighlightTag);
  highlight_->runAction(action);
}
