/*
 * Turns game events into calls on the interaction bar. handleEvent receives the events listed in
 * kEvents, works out which unit is concerned and either hides the bar or passes the unit to
 * updateInteractionButtons, which compares it with the selection kept in the application context.
 * Requests to hide or enable tags change the bar's tags first and leave the redraw to update. The
 * bar is looked up through hud_ on use, so once purgeInstance has cleared that pointer, no bar is
 * found and the calls to it are skipped.
 */
#include "util/InteractionButtonHandler.h"

#include <memory>

#include "actions/ActionEase.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/ButtonMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/InteractionBar.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"
#include "util/GlobalHudHandler.h"

namespace {

// init registers for exactly these events, so a new case in handleEvent also needs its event here
// or it will not be delivered.
constexpr GameEvent kEvents[] = {
    EVENT_INTERACTION_BUTTON_HIGHLIGHT_START,
    EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP,
    EVENT_POPUP_SHOWN,
    EVENT_POPUP_DISMISSED,
    EVENT_SELECTION_CHANGED,
    EVENT_UNLOADING_FINISHED,
    EVENT_MOVEMENT_STARTED,
    EVENT_SMOKE_FINISHED,
    EVENT_INSTANT_SUPPLY,
    EVENT_UNIT_ACTION_FINISHED,
    EVENT_FORTIFY_FINISHED,
    EVENT_UNFORTIFY_FINISHED,
    EVENT_CAMOUFLAGE_CYCLE_FINISHED,
    EVENT_UNCAMOUFLAGE_CYCLE_FINISHED,
    EVENT_MOVEMENT_FINISHED,
    EVENT_COMBAT_FINISHED,
    EVENT_CAPTURE_FINISHED,
    EVENT_SUPPLY_FINISHED,
    EVENT_AOE_COMBAT_FINISHED,
    EVENT_INTERACTION_BUTTON_DISABLE,
    EVENT_INTERACTION_BUTTON_ENABLE,
    EVENT_ALL_INTERACTION_BUTTONS_DISABLE,
    EVENT_ALL_INTERACTION_BUTTONS_ENABLE,
    EVENT_MINE_DISARMED,
    EVENT_MINE_DETECTION_FINISHED,
    EVENT_INTERACTION_BUTTONS_UPDATE,
    EVENT_INTERACTION_BAR_HIDE,
    EVENT_BRIDGE_DETONATED,
    EVENT_BRIDGE_REPAIRED,
    EVENT_INTERACTION_BAR_SHOWN,
    EVENT_UNIT_DESTROYED,
    EVENT_UNIT_REMOVED,
};

// Every tag an order button can carry; 10 and the gaps stay as the script left them.
constexpr std::pair<int, int> kAllButtonTagRanges[] = {{0, 9}, {11, 130}, {1000, 1149}, {2000, 2149}, {4000, 4149}};
// Inclusive bounds of the tags that get a transform key. They are narrower than the last range
// above: tag 4120 can be hidden by an all-buttons request but is given no key.
constexpr int kFirstSwitchTag = 4000;
constexpr int kLastSwitchTag = 4099;
const char* const kInteractionModeKey = "unit.interactionmode";

// Read from the context at every call, so no pointer to a unit is kept between events. The cast
// gives null when the active selection is something other than a unit.
Unit* selectedUnit() {
  Context* application = dunefront::Utility::getApplicationContext();
  return application != nullptr ? dynamic_cast<Unit*>(application->get(Context::CONTEXT_KEY_ACTIVE_SELECTION))
                                : nullptr;
}

// The one unit a message is about.
Unit* unitOf(const Message& message) {
  if (const auto* unit = dynamic_cast<const UnitMessage*>(&message)) return unit->getUnit();
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) return pair->getActiveUnit();
  return nullptr;
}

// Tests for the pair first, where unitOf tests for the single unit first; the two can differ only
// for a message that is both types.
Unit* activeUnitOf(const Message& message) {
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) return pair->getActiveUnit();
  if (const auto* unit = dynamic_cast<const UnitMessage*>(&message)) return unit->getUnit();
  return nullptr;
}

// Accepts null, so callers can pass a message's unit unchecked.
bool alive(const Unit* unit) { return unit != nullptr && unit->getCurrentHealth() >= 1; }

}  // namespace

InteractionButtonHandler* InteractionButtonHandler::instance_ = nullptr;

InteractionButtonHandler* InteractionButtonHandler::create(GlobalHud* hud) {
  if (instance_ == nullptr) {
    // The reference from new belongs to instance_ and is given up in purgeInstance; the object is
    // not autoreleased.
    instance_ = new InteractionButtonHandler(hud);
    instance_->init();
  }
  return instance_;
}

InteractionButtonHandler* InteractionButtonHandler::sharedInstance() { return instance_; }

void InteractionButtonHandler::purgeInstance() {
  if (instance_ == nullptr) return;
  InteractionButtonHandler* gone = instance_;
  // Cleared before the release, so sharedInstance can no longer hand out a handler that is going
  // away, and a later create builds a new one.
  instance_ = nullptr;
  // Whoever still holds the handler must not reach a HUD that goes with the match.
  gone->hud_ = nullptr;
  // Events and frame updates are cut off here and not left to the destructor, because release only
  // destroys the object when nobody else holds a reference.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(gone);
  cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(gone);
  gone->release();
}

void InteractionButtonHandler::init() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kEvents) dispatcher->registerEventReceiver(this, event, 0);
  cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

InteractionButtonHandler::~InteractionButtonHandler() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

InteractionBar* InteractionButtonHandler::getInteractionBar() const {
  return hud_ != nullptr ? hud_->getInteractionBar() : nullptr;
}

// Asks the HUD's controller first; without a HUD or a controller the recorder's own state decides.
bool InteractionButtonHandler::inReplay() const {
  std::shared_ptr<GlobalHudHandler> controller = hud_ != nullptr ? hud_->getGlobalHudHandler() : nullptr;
  return controller != nullptr ? controller->isReplay() : ActionRecorder::sharedInstance()->isReplaying();
}

bool InteractionButtonHandler::inTutorial() const {
  GameScene* scene = hud_ != nullptr ? hud_->getGameScene() : nullptr;
  return scene != nullptr && scene->isTutorial();
}

void InteractionButtonHandler::update(float) {
  if (!refreshPending_) return;
  // Cleared before the refresh, so a request that arrives while the bar is being rebuilt sets it
  // again and is served in the next frame.
  refreshPending_ = false;
  if (Unit* unit = selectedUnit()) updateInteractionButtons(unit);
}

void InteractionButtonHandler::updateInteractionButtons(Unit* unit, bool) {
  Unit* selected = selectedUnit();
  // With no selection at all the call goes through, so callers that need the unit to be the
  // selected one must check that themselves. A null unit changes nothing while some unit is
  // selected.
  if (selected != nullptr && selected != unit) return;
  showInteractionButtons(unit);
}

void InteractionButtonHandler::showInteractionButtons(Unit* unit) {
  if (InteractionBar* bar = getInteractionBar()) bar->showForUnit(unit);
}

void InteractionButtonHandler::hideInteractionButtons() {
  if (InteractionBar* bar = getInteractionBar()) bar->hide();
}

std::vector<int> InteractionButtonHandler::getDisabledInteractionButtonTags() const {
  InteractionBar* bar = getInteractionBar();
  // The -1 stands for every unit, the same value setDisabledInteractionButtonTags hides with, so
  // what is read here can be handed back there.
  return bar != nullptr ? bar->getHiddenInteractionButtons(-1) : pendingDisabledTags_;
}

void InteractionButtonHandler::setDisabledInteractionButtonTags(const std::vector<int>& tags) {
  InteractionBar* bar = getInteractionBar();
  if (bar == nullptr) {
    for (int tag : tags) {
      // Keeps the waiting list free of duplicates: with 5 already waiting, the tags 5, 7, 7 leave
      // 5, 7.
      if (std::find(pendingDisabledTags_.begin(), pendingDisabledTags_.end(), tag) == pendingDisabledTags_.end()) {
        pendingDisabledTags_.push_back(tag);
      }
    }
    return;
  }
  // Only hides: tags that are missing from the list are not made visible again.
  for (int tag : tags) bar->setButtonHiddenByTag(tag, true, -1);
}

void InteractionButtonHandler::handleEvent(const Message& message) {
  InteractionBar* bar = getInteractionBar();
  // Held: a refresh may end the last reference the game kept to the handler.
  retain();
  switch (message.getEventID()) {
    case EVENT_POPUP_SHOWN:
      // In the tutorial, popups leave the bar as it is, so the matching dismissal has nothing to
      // restore there either.
      if (!inTutorial()) hideInteractionButtons();
      break;
    case EVENT_POPUP_DISMISSED:
      if (!inTutorial() && bar != nullptr) {
        if (Unit* unit = selectedUnit()) bar->showForUnit(unit);
      }
      break;
    case EVENT_SELECTION_CHANGED:
      onSelectionChanged(message);
      break;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
      // Passed on for any unit, selected or not; the comparison with the unit on display is left
      // to the bar.
      if (bar != nullptr && unitOf(message) != nullptr) bar->checkCurrentUnitForDestroyedUnit(unitOf(message));
      break;
    case EVENT_COMBAT_FINISHED:
    case EVENT_CAPTURE_FINISHED:
      onCombatFinished(message);
      break;
    case EVENT_AOE_COMBAT_FINISHED:
      onAreaCombatFinished(message);
      break;
    case EVENT_MOVEMENT_STARTED:
      // Any unit that starts to move hides the bar, not just the selected one.
      // EVENT_MOVEMENT_FINISHED brings it back only if the unit that moved is selected.
      if (!inReplay() && unitOf(message) != nullptr) hideInteractionButtons();
      break;
    case EVENT_MOVEMENT_FINISHED:
    case EVENT_FORTIFY_FINISHED:
    case EVENT_UNFORTIFY_FINISHED:
    case EVENT_CAMOUFLAGE_CYCLE_FINISHED:
    case EVENT_UNCAMOUFLAGE_CYCLE_FINISHED:
    case EVENT_INSTANT_SUPPLY:
    case EVENT_UNIT_ACTION_FINISHED:
    case EVENT_SMOKE_FINISHED: {
      Unit* unit = unitOf(message);
      // Stricter than the test in updateInteractionButtons: with nothing selected, a unit that
      // finishes its action must not open the bar.
      if (!inReplay() && unit != nullptr && unit == selectedUnit()) updateInteractionButtons(unit);
      break;
    }
    case EVENT_SUPPLY_FINISHED: {
      const auto* supply = dynamic_cast<const UnitInteractionMessage*>(&message);
      // Supply messages with another meta value leave the bar alone. The unit shown is the active
      // one of the pair.
      if (!inReplay() && supply != nullptr && supply->getMeta() == 1) updateInteractionButtons(supply->getActiveUnit());
      break;
    }
    case EVENT_UNLOADING_FINISHED:
      if (!inReplay() && activeUnitOf(message) != nullptr) updateInteractionButtons(activeUnitOf(message));
      break;
    case EVENT_INTERACTION_BAR_SHOWN:
      giveTransformKeys(message);
      break;
    case EVENT_INTERACTION_BUTTON_ENABLE:
    case EVENT_INTERACTION_BUTTON_DISABLE:
    case EVENT_ALL_INTERACTION_BUTTONS_ENABLE:
    case EVENT_ALL_INTERACTION_BUTTONS_DISABLE:
      onHiddenTagRequest(message);
      break;
    case EVENT_INTERACTION_BUTTON_HIGHLIGHT_START:
      if (message.getArg1() >= 0) startHighlightingInteractionButton(message.getArg1());
      break;
    case EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP:
      if (message.getArg1() >= 0) stopHighlightingInteractionButton(message.getArg1());
      break;
    case EVENT_INTERACTION_BUTTONS_UPDATE:
      updateInteractionButtons(unitOf(message));
      break;
    case EVENT_INTERACTION_BAR_HIDE:
      hideInteractionButtons();
      break;
    case EVENT_MINE_DISARMED:
      // The cast serves only as a type check: a message of another kind is ignored, even if
      // activeUnitOf could find a unit in it.
      if (dynamic_cast<const UnitInteractionMessage*>(&message) != nullptr &&
          !ActionRecorder::sharedInstance()->isReplaying()) {
        updateInteractionButtons(activeUnitOf(message));
      }
      break;
    case EVENT_MINE_DETECTION_FINISHED:
      if (dynamic_cast<const UnitMessage*>(&message) != nullptr && !ActionRecorder::sharedInstance()->isReplaying()) {
        updateInteractionButtons(unitOf(message));
      }
      break;
    case EVENT_BRIDGE_REPAIRED:
    case EVENT_BRIDGE_DETONATED:
      // No replay check here, so bridge events refresh the bar during a replay as well.
      if (activeUnitOf(message) != nullptr) updateInteractionButtons(activeUnitOf(message));
      break;
    default:
      break;
  }
  release();
}

void InteractionButtonHandler::onSelectionChanged(const Message& message) {
  // Neither a replay nor a watching player gets order buttons from a selection change; the unit's
  // interaction mode is left untouched too.
  if (inReplay() || dunefront::Utility::profilePlayerWatching()) return;
  Unit* unit = unitOf(message);
  if (unit == nullptr) {
    hideInteractionButtons();
    return;
  }
  updateInteractionButtons(unit);
  // A newly selected unit starts with no interaction mode; -1 is also what
  // changeInteractionButtonModeTo stores when a mode is switched off. The null check above must
  // come first, since the context is reached through the unit.
  unit->getContext()->setInt(kInteractionModeKey, -1);
}

void InteractionButtonHandler::onCombatFinished(const Message& message) {
  const auto* combat = dynamic_cast<const UnitInteractionMessage*>(&message);
  if (inReplay() || combat == nullptr) return;
  // Takes the active unit if it is the selected one, otherwise the passive one. If the player's
  // selected unit was the one attacked, the passive side is therefore refreshed, provided it
  // survived and it is its turn.
  Unit* unit = combat->getActiveUnit() == selectedUnit() ? combat->getActiveUnit() : combat->getPassiveUnit();
  if (alive(unit) && unit->getIsMyTurn()) updateInteractionButtons(unit);
}

void InteractionButtonHandler::onAreaCombatFinished(const Message& message) {
  const auto* combat = dynamic_cast<const AoeCombatMessage*>(&message);
  if (inReplay() || combat == nullptr) return;
  Unit* selected = selectedUnit();
  Unit* attacker = combat->getActiveUnit();
  // The attacker's case ends here even when it did not survive, so the units hit are only searched
  // when the selected unit did not start the attack.
  if (attacker != nullptr && attacker == selected) {
    if (alive(attacker)) updateInteractionButtons(attacker);
    return;
  }
  for (Unit* hit : combat->getPassiveUnits()) {
    // Of all the units hit, only the selected one matters: if three are hit and the second is
    // selected, the bar is refreshed for that one alone.
    if (hit != nullptr && hit == selected && alive(selected)) updateInteractionButtons(selected);
  }
}

void InteractionButtonHandler::onHiddenTagRequest(const Message& message) {
  InteractionBar* bar = getInteractionBar();
  if (bar == nullptr) return;
  const GameEvent event = message.getEventID();
  // Both disable events give true, and the two enable events that also arrive here give false.
  const bool hidden = event == EVENT_INTERACTION_BUTTON_DISABLE || event == EVENT_ALL_INTERACTION_BUTTONS_DISABLE;
  if (event == EVENT_INTERACTION_BUTTON_ENABLE || event == EVENT_INTERACTION_BUTTON_DISABLE) {
    // Argument 1 is the tag and argument 2 the unit the setting applies to, with -1 for every
    // unit. The all-buttons events below use only argument 2.
    bar->setButtonHiddenByTag(message.getArg1(), hidden, message.getArg2());
  } else {
    // Both ends of a range are included, so one request makes 10 + 120 + 150 + 150 + 150 = 580
    // calls on the bar. That is a reason to redraw once afterwards and not per tag.
    for (const auto& range : kAllButtonTagRanges) {
      for (int tag = range.first; tag <= range.second; ++tag) bar->setButtonHiddenByTag(tag, hidden, message.getArg2());
    }
  }
  // The tags are already stored on the bar at this point; with nothing selected there is no unit
  // to redraw for. Ten requests in one frame still lead to a single refresh.
  if (selectedUnit() != nullptr) refreshPending_ = true;
}

void InteractionButtonHandler::giveTransformKeys(const Message& message) {
  const auto* shown = dynamic_cast<const ButtonMessage*>(&message);
  if (shown == nullptr) return;
  int given = 0;
  for (const std::shared_ptr<InteractionButton>& button : shown->getCurrentButtons()) {
    // An empty entry or one without a menu button gets -1, which falls below the first switch tag
    // and is skipped.
    const int tag = button && button->getButton() != nullptr ? button->getButton()->getTag() : -1;
    if (tag < kFirstSwitchTag || tag > kLastSwitchTag) continue;
    // Keys follow the order of the buttons, not their tags: for tags 12, 4010, 4003, 4050, the
    // button 4010 gets the first key, 4003 the second, and the loop stops before 4050.
    button->setKeyAction(given == 0 ? dunefront::KEY_ACTION_TRANSFORM1 : dunefront::KEY_ACTION_TRANSFORM2);
    if (++given == 2) break;
  }
}

namespace {

MenuButton* lastButtonWithTag(InteractionBar* bar, int tag) {
  if (bar == nullptr) return nullptr;
  MenuButton* found = nullptr;
  for (const std::shared_ptr<InteractionButton>& button : bar->getInteractionButtons()) {
    // No break, so if several buttons share the tag the last one wins. Starting and stopping a
    // highlight both search this way and so pick the same button as long as the bar has not
    // changed.
    if (button && button->getButton() != nullptr && button->getButton()->getTag() == tag) found = button->getButton();
  }
  return found;
}

}  // namespace

void InteractionButtonHandler::startHighlightingInteractionButton(int tag) {
  if (tag < 0 || selectedUnit() == nullptr) return;
  MenuButton* button = lastButtonWithTag(getInteractionBar(), tag);
  if (button == nullptr) return;
  button->setIsWoobbling(true);
  // One cycle takes 0.3 + 0.6 + 0.3 = 1.2 seconds and ends at scale 1.0, so the next begins
  // without a jump. The closing nullptr marks the end of the sequence's argument list and must
  // stay.
  auto* pulse = cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::EaseSineOut::create(cocos2d::ScaleTo::create(0.3f, 1.1f)),
                                cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(0.6f, 0.9f)),
                                cocos2d::EaseSineIn::create(cocos2d::ScaleTo::create(0.3f, 1.0f)), nullptr));
  // The tag is how stopHighlightingInteractionButton finds this action among others running on the
  // button.
  pulse->setTag(kHighlightActionTag);
  button->runAction(pulse);
}

void InteractionButtonHandler::stopHighlightingInteractionButton(int tag) {
  if (tag < 0 || selectedUnit() == nullptr) return;
  MenuButton* button = lastButtonWithTag(getInteractionBar(), tag);
  // A button that is not pulsing is left alone, so a stray stop request does not touch its scale.
  if (button == nullptr || button->getActionByTag(kHighlightActionTag) == nullptr) return;
  button->setIsWoobbling(false);
  button->stopActionByTag(kHighlightActionTag);
  // The pulse can be cut off anywhere between 0.9 and 1.1, so the button is eased back to its
  // normal size.
  button->runAction(cocos2d::ScaleTo::create(0.1f, 1.0f));
}

void InteractionButtonHandler::changeInteractionButtonModeTo(bool enable, Unit* unit, int mode, bool sendEvent) {
  if (unit == nullptr) return;
  // Held until the end, because the task or a receiver of the event could drop the last other
  // reference while the unit is still used below.
  unit->retain();
  unit->scheduleTask(
      TaskData(enable ? OBJECT_TASK_ENABLE_INTERACTION_MODE : OBJECT_TASK_DISABLE_INTERACTION_MODE, mode, 0));
  // Stored before the event goes out, so receivers that read the mode from the unit's context see
  // the new value.
  unit->getContext()->setInt(kInteractionModeKey, enable ? mode : -1);
  if (sendEvent) {
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitMessage(enable ? EVENT_INTERACTION_BUTTON_SELECTED : EVENT_INTERACTION_BUTTON_DESELECTED, mode, 0, unit));
  }
  unit->release();
}
