// How the HUD answers the match's events: turns, replays, cutscenes, selections and attacks.
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr float kShort = 0.12f;
constexpr int kMarkAttackSecond = 10;
constexpr int kMarkSupplySecond = 14;
constexpr int kLobbyGameMode = 6;

}  // namespace

// The cases below use unit_ and container_ without further checks, so this guard has to come
// first. The attack, supply and creation cases cast the message to the type they need and do
// nothing when the cast gives null.
void HUDComponent::handleEvent(const Message& message) {
  if (!unit_ || !container_) return;
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED:
      onTurnStarted(message);
      return;
    case EVENT_REPLAY_START:
      changeToSmall(0.0f);
      // handleTask answers this task with refreshStatus, which reads the bars and rows anew from
      // the unit's values.
      unit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
      updateFraction();
      if (isCarriedOrHidden()) {
        fadeOut(0.0f);
      } else {
        fadeIn(0.0f);
      }
      placeContainerForAirplane();
      return;
    case EVENT_CUTSCENE_STARTED:
      // While this is set, handleTask ignores TASK_AIRPLANE_WARNING_ON and markStopBobbing leaves
      // its flag alone.
      cutscene_ = true;
      unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
      fadeOut(0.0f);
      return;
    case EVENT_CUTSCENE_STOPPED:
      // Has to be cleared before the warning task below is scheduled, because handleTask drops
      // that task while cutscene_ is set.
      cutscene_ = false;
      if (isCarriedOrHidden()) {
        fadeOut(0.0f);
      } else {
        fadeIn(kShort);
      }
      if (unit_->checkForAlert()) unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_ON, 0, 0));
      return;
    case EVENT_SELECTION_CHANGED:
      onSelectionChanged(message);
      return;
    case EVENT_ATTACK_STARTED: {
      const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
      if (!interaction || unit_->getIsHidden()) return;
      if (interaction->getActiveUnit() == unit_ || interaction->getPassiveUnit() == unit_) fadeIn(kShort);
      // The unit under attack also gets the tile mark; the attacker is just faded in.
      if (interaction->getPassiveUnit() == unit_) selectMarker(kMarkAttackSecond);
      return;
    }
    case EVENT_AOE_ATTACK_STARTED: {
      const auto* area = dynamic_cast<const AoeCombatMessage*>(&message);
      if (!area || unit_->getIsHidden()) return;
      for (Unit* hit : area->getPassiveUnits()) {
        if (hit != unit_) continue;
        fadeIn(kShort);
        selectMarker(kMarkAttackSecond);
      }
      // The attacker need not be among the units hit, so it is checked apart from the loop and
      // gets no tile mark.
      if (area->getActiveUnit() == unit_) fadeIn(kShort);
      return;
    }
    case EVENT_SUPPLY_STARTED: {
      if (eventDisplaySuppressed() || dunefront::Utility::profilePlayerWatching()) return;
      const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
      if (interaction && interaction->getPassiveUnit() == unit_) {
        changeToSmall(kShort);
        selectMarker(kMarkSupplySecond);
      }
      return;
    }
    case EVENT_UNIT_CREATED_BY_UNIT: {
      const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
      if (interaction && interaction->getPassiveUnit() == unit_) updateFraction();
      return;
    }
    case EVENT_HUD_RETRACT_REQUEST:
      if (unit_->getIsSelected()) retract(0.0f);
      return;
    case EVENT_HUD_EXTEND_REQUEST:
      if (unit_->getIsSelected()) extend(0.0f);
      return;
    default:
      return;
  }
}

// A message that is no PlayerMessage, or that carries no player, is handled like another player's
// turn: the HUD goes small at once.
void HUDComponent::onTurnStarted(const Message& message) {
  const auto* turn = dynamic_cast<const PlayerMessage*>(&message);
  Player* starting = turn ? turn->getPlayer() : nullptr;
  if (starting && unit_->getPlayer() == starting) {
    // Stopped before the restart below, so a carried unit, or one whose player is watching, ends
    // up without the animation.
    stopIdleAnimation(false);
    if (!unit_->getTransportingUnit() && !starting->getIsWatching()) startIdleAnimation();
    changeToBig(kShort);
  } else {
    changeToSmall(0.0f);
  }
  // From here on, deselecting the unit leaves its idle animation running until markStopBobbing
  // sets the flag again.
  stopBobbingOnDeselect_ = false;
  unit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  updateFraction();
  // A unit without health stays faded out even if it is neither carried nor hidden.
  if (isCarriedOrHidden() || unit_->getCurrentHealth() < 1) {
    fadeOut(0.0f);
  } else {
    fadeIn(kShort);
  }
  placeContainerForAirplane();
}

void HUDComponent::onSelectionChanged(const Message& message) {
  if (dunefront::Utility::profilePlayerWatching() && unit_->getContext()->getInt("game.mode") == kLobbyGameMode) {
    return;
  }
  const auto* selection = dynamic_cast<const UnitMessage*>(&message);
  Unit* selected = selection ? selection->getUnit() : nullptr;
  // A marked attack target keeps its HUD while another unit is selected; without that test it
  // would fade out under the player's aim.
  if (selected && selected != unit_ && !markedAsAttackTarget_) {
    fadeOut(kShort);
    return;
  }
  // Reached when this unit is selected, when no unit is, or when this one is a marked target. An
  // arg1 of 1 leaves the HUD as it is.
  if (message.getArg1() == 1 || isCarriedOrHidden()) return;
  fadeIn(kShort);
}
