#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/buttons/MenuButtonSprite.h"

class MenuButtonToggleSprite;
class SpriteFrameToggleComponent;

// A radio group of toggle buttons: activating one member switches the active others off.
// Members leave the group when they are destroyed, and a destroyed group lets go of its members.
class MenuButtonToggleSpriteGroup {
 public:
  MenuButtonToggleSpriteGroup() = default;
  ~MenuButtonToggleSpriteGroup();
  MenuButtonToggleSpriteGroup(const MenuButtonToggleSpriteGroup&) = delete;
  MenuButtonToggleSpriteGroup& operator=(const MenuButtonToggleSpriteGroup&) = delete;

  const std::vector<MenuButtonToggleSprite*>& getMembers() const { return members_; }

 private:
  friend class MenuButtonToggleSprite;
  void add(MenuButtonToggleSprite* member) { members_.push_back(member); }
  void remove(MenuButtonToggleSprite* member);

  std::vector<MenuButtonToggleSprite*> members_;
};

// A two-state button: each click flips it between inactive and active, and its toggle component
// shows the state. The component flips on every click of its own, so clicks and toggle() keep
// the two in step.
class MenuButtonToggleSprite : public MenuButtonSprite {
 public:
  // The four-name form: the checked-and-highlighted look has a frame of its own. Autoreleased.
  template <typename T>
  static T* createWithFrame(const std::string& defaultName, const std::string& checkedName,
                            const std::string& checkedSelectedName, const std::string& selectedName, Callback onClick) {
    auto* button = new T();
    button->initWithFrame(defaultName, checkedName, checkedSelectedName, selectedName, std::move(onClick));
    button->autorelease();
    return button;
  }
  // Made through the factories, or constructed, initialised and autoreleased by a subclass.
  MenuButtonToggleSprite() = default;
  ~MenuButtonToggleSprite() override;

  bool initWithFrame(const std::string& normal, const std::string& pressed, const std::string& selected,
                     Callback onClick);
  bool initWithFrame(const std::string& defaultName, const std::string& checkedName,
                     const std::string& checkedSelectedName, const std::string& selectedName, Callback onClick);

  // Flips the state; activating a group member first clicks the group's other active members.
  void onClicked() override;
  bool isActive() const { return active_; }
  // Another value than the current one sets it and tells every component of a click (so the
  // look flips and the click sound plays); the click callback does not run.
  void toggle(bool active);
  // The button joins that group's list (an earlier group keeps it listed as well).
  void addToGroup(MenuButtonToggleSpriteGroup* group);
  MenuButtonToggleSpriteGroup* getGroup() const { return group_; }
  SpriteFrameToggleComponent* getToggleComponent() const { return toggleComponent_; }

 private:
  friend class MenuButtonToggleSpriteGroup;
  bool setUp(SpriteFrameToggleComponent* component, Callback onClick);
  void forgetGroup(MenuButtonToggleSpriteGroup* group);

  SpriteFrameToggleComponent* toggleComponent_ = nullptr;
  bool active_ = false;
  MenuButtonToggleSpriteGroup* group_ = nullptr;
  // Every group listing this button, so it can leave them all when it goes.
  std::vector<MenuButtonToggleSpriteGroup*> joinedGroups_;
};
