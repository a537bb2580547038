#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/EventKeyboard.h"
#include "gameevents/GameEvent.h"
#include "gameevents/IGameEventReceiver.h"

namespace cocos2d {
class Event;
class EventListenerKeyboard;
}  // namespace cocos2d

class InteractionButtonGroupe;
class MenuButton;
class MenuButtonToggleSprite;
class Unit;

// One order button of the selected unit. It wraps a MenuButton that the interaction bar lays out
// and adds what orders need: two order arguments, a bound key, the bar row it belongs to, the
// rules and actions the button factory gives it, the events that reset it, and groups whose
// members reset one another. Its default actions switch the selected unit into or out of the
// interaction mode named by argument 1.
//
//   auto fortify = InteractionButton::create(toggleSprite);
//   fortify->setInteractionArg1(11);
//   fortify->addResetEvent(EVENT_UNIT_DESELECTED, true);
//
// Always owned through a shared pointer; a group only observes it.
class InteractionButton : public IGameEventReceiver, public std::enable_shared_from_this<InteractionButton> {
 public:
  // The bool is true for a plain click and the toggle's new state for a toggle click.
  using CheckCallback = std::function<bool(InteractionButton*, bool)>;
  using ActionCallback = std::function<void(InteractionButton*)>;
  using ShowRule = std::function<bool(InteractionButton*, Unit*)>;
  using DressRule = std::function<void(InteractionButton*, Unit*)>;

  // Empty for a null button.
  static std::shared_ptr<InteractionButton> create(MenuButton* button);

  InteractionButton() = default;
  ~InteractionButton() override;
  InteractionButton(const InteractionButton&) = delete;
  InteractionButton& operator=(const InteractionButton&) = delete;

  void handleEvent(const Message& message) override;
  // Turns an active toggle off: quietly without any action, else by a click (switch-off action).
  // A plain button is never affected.
  virtual void reset(bool quiet);
  // Turns an inactive toggle on: quietly without any action, else by a click. A plain button is
  // clicked unless quiet.
  virtual void activate(bool quiet);
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  virtual bool isEnabled() const { return enabled_; }
  virtual void setInteractionArg1(int value) { interactionArg1_ = value; }
  virtual int getInteractionArg1() const { return interactionArg1_; }
  virtual void setInteractionArg2(int value) { interactionArg2_ = value; }
  virtual int getInteractionArg2() const { return interactionArg2_; }
  virtual void setKeyAction(int keyAction) { keyAction_ = keyAction; }
  virtual int getKeyAction() const { return keyAction_; }
  // Static buttons are served before the scrolling row's: every call lowers the touch priority.
  virtual void setIsStaticButton(bool isStatic);
  virtual bool getIsStaticButton() const { return staticButton_; }
  virtual void setType(uint8_t type) { type_ = type; }
  virtual uint8_t getType() const { return type_; }
  // True when no show rule is set.
  virtual bool showForUnit(Unit* unit);
  virtual void adjustForUnit(Unit* unit);
  virtual bool init(MenuButton* button);
  virtual void onInteractionButtonClicked(MenuButton* button);
  virtual void onToggleInteractionButtonClicked(MenuButton* button);

  void setCheckCanInteractCallback(CheckCallback check) { pressCheck_ = std::move(check); }
  void setOnInteractionCallback(ActionCallback action) { pressAction_ = std::move(action); }
  void setOnActivateCallback(ActionCallback action) { switchOnAction_ = std::move(action); }
  void setOnDeactivateCallback(ActionCallback action) { switchOffAction_ = std::move(action); }
  void setShowForUnitCallback(ShowRule rule) { showRule_ = std::move(rule); }
  void setAdjustForUnitCallback(DressRule rule) { dressRule_ = std::move(rule); }

  MenuButton* getButton() const { return button_; }
  // True for a toggle that is on.
  bool isActive() const;

  // A later call for a stored event only replaces its quiet flag; the first registration and its
  // priority stay with the dispatcher.
  void addResetEvent(GameEvent event, bool quiet) { addResetEvent(event, 0, quiet); }
  void addResetEvent(GameEvent event, int priority, bool quiet);
  void removeResetEvent(GameEvent event);
  void removeAllResetEvents();
  const std::map<GameEvent, bool>& getResetEvents() const { return resetEvents_; }

  void resetGroupeButtons();
  void keyDown(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);

 protected:
  // The common start of a click: the group is reset, then the press check asked. False (and,
  // for a toggle, the sprite quietly back off) when the click goes no further.
  bool beginPlainClick();
  // The toggle that was clicked, or null when the click goes no further.
  MenuButtonToggleSprite* beginToggleClick(MenuButton* button);
  void runAction(const ActionCallback& action) {
    if (action) action(this);
  }
  const ActionCallback& pressAction() const { return pressAction_; }
  const ActionCallback& switchOnAction() const { return switchOnAction_; }
  const ActionCallback& switchOffAction() const { return switchOffAction_; }

 private:
  friend class InteractionButtonGroupe;
  void addGroupe(std::shared_ptr<InteractionButtonGroupe> groupe) { groupes_.push_back(std::move(groupe)); }
  // The unit-mode switch of the default actions.
  void switchSelectedUnitMode(bool enable);

  MenuButton* button_ = nullptr;
  CheckCallback pressCheck_;
  ActionCallback pressAction_;
  ActionCallback switchOnAction_;
  ActionCallback switchOffAction_;
  ShowRule showRule_;
  DressRule dressRule_;
  int interactionArg1_ = 0;
  int interactionArg2_ = 0;
  bool groupResetEnabled_ = true;
  bool staticButton_ = false;
  bool enabled_ = true;
  uint8_t type_ = 0;
  int keyAction_ = -1;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  std::map<GameEvent, bool> resetEvents_;
  std::vector<std::shared_ptr<InteractionButtonGroupe>> groupes_;
};
