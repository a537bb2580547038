/*
 * Implements two-state buttons and the groups in which activating one switches off the others. A
 * group lists its buttons and each button lists the groups it joined, without either owning the
 * other, so both destructors tell the other side to drop its pointers. A click flips the state,
 * clicks the group's other active members, and only then runs the button's own click handling.
 */
#include "ui/buttons/MenuButtonToggleSprite.h"

#include <algorithm>

#include "ui/buttons/components/SpriteFrameToggleComponent.h"

MenuButtonToggleSpriteGroup::~MenuButtonToggleSpriteGroup() {
  // forgetGroup changes only the button's side, so members_ stays intact during the loop.
  for (MenuButtonToggleSprite* member : members_) member->forgetGroup(this);
}

void MenuButtonToggleSpriteGroup::remove(MenuButtonToggleSprite* member) {
  // Erases every entry for the button: moving from one group to another and back lists it twice.
  members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
}

MenuButtonToggleSprite::~MenuButtonToggleSprite() {
  for (MenuButtonToggleSpriteGroup* group : joinedGroups_) group->remove(this);
}

bool MenuButtonToggleSprite::setUp(SpriteFrameToggleComponent* component, Callback onClick) {
  init();
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  setOnClickedCallback(std::move(onClick));
  toggleComponent_ = component;
  addButtonComponent(component);
  return true;
}

bool MenuButtonToggleSprite::initWithFrame(const std::string& normal, const std::string& pressed,
                                           const std::string& selected, Callback onClick) {
  return setUp(SpriteFrameToggleComponent::createFromSpriteFrameName(this, 0, normal, pressed, selected),
               std::move(onClick));
}

bool MenuButtonToggleSprite::initWithFrame(const std::string& defaultName, const std::string& checkedName,
                                           const std::string& checkedSelectedName, const std::string& selectedName,
                                           Callback onClick) {
  return setUp(SpriteFrameToggleComponent::createFromSpriteFrameName(this, 0, defaultName, checkedName,
                                                                     checkedSelectedName, selectedName),
               std::move(onClick));
}

void MenuButtonToggleSprite::onClicked() {
  // Keeps the button alive until the matching release, even if a click callback drops the last
  // other reference.
  retain();
  // Flipped before the others are clicked. With A active, a click on B sets B active, then A's
  // click turns A off; being inactive, A skips the group loop, so the calls go no deeper.
  active_ = !active_;
  if (active_ && group_ != nullptr) {
    // A copy, so that click handlers changing the group's list do not disturb the iteration.
    const std::vector<MenuButtonToggleSprite*> others = group_->getMembers();
    for (MenuButtonToggleSprite* other : others) {
      if (other == this || !other->isActive()) continue;
      // An earlier member's callback may have destroyed this one; only members still listed run.
      const std::vector<MenuButtonToggleSprite*>& now = group_ != nullptr ? group_->getMembers() : others;
      if (std::find(now.begin(), now.end(), other) == now.end()) continue;
      other->onClicked();
    }
  }
  MenuButton::onClicked();
  release();
}

void MenuButtonToggleSprite::toggle(bool active) {
  // The component flips on every notification, so one without a change of state would put the two
  // out of step.
  if (active == active_) return;
  // The group is not consulted here, so toggle(true) leaves its other active members on.
  active_ = active;
  forEachComponent([](ButtonComponent* c) { c->onClicked(); });
}

void MenuButtonToggleSprite::addToGroup(MenuButtonToggleSpriteGroup* group) {
  if (group == group_) return;
  group_ = group;
  // Null only clears group_: the button's own clicks no longer affect the old group, but it stays
  // listed there.
  if (group == nullptr) return;
  group->add(this);
  if (std::find(joinedGroups_.begin(), joinedGroups_.end(), group) == joinedGroups_.end()) {
    joinedGroups_.push_back(group);
  }
}

// Called by a dying group, so that neither a later click nor the button's destructor reaches it.
void MenuButtonToggleSprite::forgetGroup(MenuButtonToggleSpriteGroup* group) {
  joinedGroups_.erase(std::remove(joinedGroups_.begin(), joinedGroups_.end(), group), joinedGroups_.end());
  if (group_ == group) group_ = nullptr;
}
