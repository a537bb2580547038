/*
 * Turns clicks, keys and game events into actions for one MenuButton. init wires the click
 * callback and a keyboard listener to this object through weak pointers, and arms default actions
 * that switch the selected unit's mode. A click resets the button's groups, asks the press check
 * and then runs the press, switch-on or switch-off action. A matching key goes through activate
 * and so through the button's own click. Registered game events end in reset, either quietly or
 * through a click.
 */
#include "ui/buttons/interactionButtons/InteractionButton.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/buttons/interactionButtons/InteractionButtonGroupe.h"

namespace {

// A negative fixed priority is served before the listeners tied to scene nodes.
constexpr int kKeyboardPriority = -1;
// The engine serves lower fixed priorities first: static buttons come before the scrolling row.
constexpr int kStaticPriorityStep = 500;
const char* const kInteractionModeKey = "unit.interactionmode";

}  // namespace

std::shared_ptr<InteractionButton> InteractionButton::create(MenuButton* button) {
  // init takes weak_from_this, which is empty until a shared_ptr owns the object, so it cannot run
  // in the constructor.
  auto made = std::make_shared<InteractionButton>();
  if (!made->init(button)) return nullptr;
  return made;
}

InteractionButton::~InteractionButton() {
  // The dispatcher was given the bare this pointer, so it must forget it before the object is
  // gone.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  if (keyboardListener_ != nullptr) {
    cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(keyboardListener_);
    keyboardListener_->release();
  }
  if (button_ != nullptr) {
    // The button may stay on screen: its clicks must no longer reach this object.
    button_->setOnClickedCallback(nullptr);
    button_->release();
  }
}

bool InteractionButton::init(MenuButton* button) {
  if (button == nullptr) return false;
  // Retained before the old one is released, so passing the button already held does not free it.
  button->retain();
  if (button_ != nullptr) button_->release();
  button_ = button;

  // Weak: the MenuButton may outlive this object; a click holds it for its whole path.
  std::weak_ptr<InteractionButton> weak = weak_from_this();
  // Only a toggle has two sides: it gets a switch-on and a switch-off action, while a plain
  // button's default press action just enables the mode.
  if (dynamic_cast<MenuButtonToggleSprite*>(button) != nullptr) {
    button->setOnClickedCallback([weak](MenuButton* b) {
      if (auto self = weak.lock()) self->onToggleInteractionButtonClicked(b);
    });
    switchOnAction_ = [](InteractionButton* b) { b->switchSelectedUnitMode(true); };
    switchOffAction_ = [](InteractionButton* b) { b->switchSelectedUnitMode(false); };
  } else {
    button->setOnClickedCallback([weak](MenuButton* b) {
      if (auto self = weak.lock()) self->onInteractionButtonClicked(b);
    });
    pressAction_ = [](InteractionButton* b) { b->switchSelectedUnitMode(true); };
  }

  // Made once: a second init keeps the listener, and keyDown follows whatever button_ is by then.
  if (keyboardListener_ == nullptr) {
    keyboardListener_ = cocos2d::EventListenerKeyboard::create();
    keyboardListener_->retain();
    keyboardListener_->onKeyPressed = [weak](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
      if (auto self = weak.lock()) self->keyDown(code, event);
    };
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_,
                                                                                              kKeyboardPriority);
  }
  return true;
}

void InteractionButton::switchSelectedUnitMode(bool enable) {
  Context* application = dunefront::Utility::getApplicationContext();
  auto* unit =
      application != nullptr ? dynamic_cast<Unit*>(application->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
  if (unit == nullptr) return;
  // Held: the task may end the unit's selection, and the event still names it.
  unit->retain();
  // Read up front, so the task, the stored mode and the event carry the same pair even if the task
  // changes these fields.
  const int arg1 = interactionArg1_;
  const int arg2 = interactionArg2_;
  unit->scheduleTask(
      TaskData(enable ? OBJECT_TASK_ENABLE_INTERACTION_MODE : OBJECT_TASK_DISABLE_INTERACTION_MODE, arg1, arg2));
  // Enabling with a first argument of 7 stores 7; disabling stores -1.
  unit->getContext()->setInt(kInteractionModeKey, enable ? arg1 : -1);
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitMessage(enable ? EVENT_INTERACTION_BUTTON_SELECTED : EVENT_INTERACTION_BUTTON_DESELECTED, arg1, arg2, unit));
  unit->release();
}

void InteractionButton::handleEvent(const Message& message) {
  auto found = resetEvents_.find(message.getEventID());
  if (found == resetEvents_.end()) return;
  // Held: resetting may drop the last owner.
  std::shared_ptr<InteractionButton> self = shared_from_this();
  // The quiet flag goes by value, so the reset may erase this entry.
  reset(found->second);
}

bool InteractionButton::isActive() const {
  auto* toggle = dynamic_cast<MenuButtonToggleSprite*>(button_);
  return toggle != nullptr && toggle->isActive();
}

void InteractionButton::reset(bool quiet) {
  auto* toggle = dynamic_cast<MenuButtonToggleSprite*>(button_);
  // Plain buttons and toggles already off are left alone: a click on the latter would switch them
  // on.
  if (toggle == nullptr || !toggle->isActive()) return;
  if (quiet) {
    toggle->toggle(false);
  } else {
    toggle->onClicked();
  }
}

void InteractionButton::activate(bool quiet) {
  auto* toggle = dynamic_cast<MenuButtonToggleSprite*>(button_);
  if (toggle != nullptr) {
    // Already on stays on, so a key press cannot switch a toggle off.
    if (toggle->isActive()) return;
    if (quiet) {
      toggle->toggle(true);
    } else {
      toggle->onClicked();
    }
    return;
  }
  if (!quiet && button_ != nullptr) button_->onClicked();
}

// The bar dresses its buttons on every show, so the priority moves only when the flag does.
void InteractionButton::setIsStaticButton(bool isStatic) {
  if (isStatic == staticButton_) return;
  // From a touch priority of 0, turning static gives -500 and clearing the flag gives 0 again.
  if (button_ != nullptr)
    button_->setTouchPriority(button_->getTouchPriority() + (isStatic ? -kStaticPriorityStep : kStaticPriorityStep));
  staticButton_ = isStatic;
}

// Without a rule the button shows for every unit, null included.
bool InteractionButton::showForUnit(Unit* unit) { return !showRule_ || showRule_(this, unit); }

void InteractionButton::adjustForUnit(Unit* unit) {
  if (dressRule_) dressRule_(this, unit);
}

bool InteractionButton::beginPlainClick() {
  // The groups are reset even if the check then refuses the press.
  resetGroupeButtons();
  return !pressCheck_ || pressCheck_(this, true);
}

MenuButtonToggleSprite* InteractionButton::beginToggleClick(MenuButton* button) {
  resetGroupeButtons();
  auto* toggle = dynamic_cast<MenuButtonToggleSprite*>(button);
  if (toggle == nullptr) return nullptr;
  if (pressCheck_ && !pressCheck_(this, toggle->isActive())) {
    // A refused toggle that is on goes back off quietly; one that is off stays off.
    reset(true);
    return nullptr;
  }
  return toggle;
}

void InteractionButton::onInteractionButtonClicked(MenuButton*) {
  if (beginPlainClick()) runAction(pressAction_);
}

void InteractionButton::onToggleInteractionButtonClicked(MenuButton* button) {
  MenuButtonToggleSprite* toggle = beginToggleClick(button);
  if (toggle != nullptr) runAction(toggle->isActive() ? switchOnAction_ : switchOffAction_);
}

void InteractionButton::addResetEvent(GameEvent event, int priority, bool quiet) {
  // Stored before registering; adding an event again replaces its quiet flag.
  resetEvents_[event] = quiet;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, priority);
}

void InteractionButton::removeResetEvent(GameEvent event) {
  if (resetEvents_.erase(event) == 0) return;
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this, event);
}

void InteractionButton::removeAllResetEvents() {
  resetEvents_.clear();
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

void InteractionButton::resetGroupeButtons() {
  if (!groupResetEnabled_) return;
  // Copied: a reset member's action may add this button to further groups.
  const std::vector<std::shared_ptr<InteractionButtonGroupe>> groupes = groupes_;
  // The copy also keeps each group alive through its reset, even if the member list drops it.
  for (const std::shared_ptr<InteractionButtonGroupe>& groupe : groupes) groupe->reset(this);
}

void InteractionButton::keyDown(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
  // The listener stays registered while the button is off screen, so a button outside the running
  // scene is sorted out here; -1 means no key action.
  if (button_ == nullptr || !button_->isRunning() || keyAction_ == -1) return;
  const int action = dunefront::PlayerProfile::sharedInstance()->getKeyBindings().getActionFor(static_cast<int>(code));
  if (action != keyAction_) return;
  activate(false);
}
