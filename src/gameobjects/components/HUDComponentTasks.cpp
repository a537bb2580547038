// How the HUD answers its unit's tasks: target marks, previews, selection and fades.
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameobjects/NodeContainer.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "ui/SharedAnimations.h"

namespace {

constexpr float kShort = 0.12f;
constexpr float kSelection = 0.08f;
// Height of the container above an airplane in flight; 0 is the height for a landed one. The
// landing and take-off tasks compare against these two values.
constexpr float kAirborneHudY = 10.0f;

// Marker kinds of the unit's tile.
constexpr int kMarkAttack = 9;
// The Second kinds go with a mark task whose param1 is 1, the plain ones with param1 0. For attack
// and supply, handleEvent sets the Second kind too, using its own copies of the numbers, which
// have to stay equal to these.
constexpr int kMarkAttackSecond = 10;
constexpr int kMarkOwnTile = 11;
constexpr int kMarkSupply = 13;
constexpr int kMarkSupplySecond = 14;
constexpr int kMarkCapture = 16;
constexpr int kMarkCaptureSecond = 17;
constexpr int kMarkBoard = 21;
constexpr int kMarkBoardSecond = 22;

// Gives null without a context, without an active player, or when the stored object is no Player,
// so callers have to test the result.
Player* activePlayer(Context* context) {
  return context ? dynamic_cast<Player*>(context->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
}

Unit* selectedUnit(Context* context) {
  return context ? dynamic_cast<Unit*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
}

}  // namespace

// True while a replay runs or a computer player is active. Copes with a null unit_: the active
// player is then taken as absent.
bool HUDComponent::eventDisplaySuppressed() const {
  if (ActionRecorder::sharedInstance()->isReplaying()) return true;
  Player* active = activePlayer(unit_ ? unit_->getContext() : nullptr);
  return active && active->getIsAI();
}

bool HUDComponent::interactionDisplaySuppressed() const {
  return eventDisplaySuppressed() || dunefront::Utility::profilePlayerWatching();
}

// Sets a flag and stops nothing itself: the idle animation ends at the next
// OBJECT_TASK_OBJECT_UNSELECTED. A new turn or TASK_HUD_IDLE_ANIMATION_START clears the flag
// again.
void HUDComponent::markStopBobbing() {
  if (!cutscene_) stopBobbingOnDeselect_ = true;
}

CCColoredProgressTimer* HUDComponent::currentHealthPreviewBar() const {
  return small_ ? smallHealthPreviewBar_ : bigHealthPreviewBar_;
}

// Old actions are stopped first, because previews can follow one another without an end in between
// and the endless pulses would pile up on the bar.
void HUDComponent::startPulsing(CCColoredProgressTimer* preview) {
  preview->setVisible(true);
  preview->stopAllActions();
  preview->runAction(cocos2d::RepeatForever::create(SharedAnimations::PulsatingRed(1.0f, 0.1f)));
}

void HUDComponent::stopPulsing(CCColoredProgressTimer* preview) {
  preview->stopAllActions();
  preview->setVisible(false);
  // The pulse can be cut off at any point of its colour change, so the colour is put back to plain
  // red for the next preview.
  preview->setColor(cocos2d::Color3B(255, 0, 0));
}

// Used after another target icon has gone, to bring back an alert that the supply and board marks
// had hidden.
void HUDComponent::showAlertIconIfNeeded() {
  if (unit_->checkForAlert()) {
    showActionTargetIcon(HUD_ICON_ALERT);
  } else {
    hideActionTargetIcon(HUD_ICON_ALERT);
  }
}

// Sets the height at once, whereas the landing and take-off tasks move there over a second. Units
// that are no airplanes keep their height.
void HUDComponent::placeContainerForAirplane() {
  AirplaneComponent* airplane = unit_->getAirplaneComp();
  if (airplane) container_->setPositionY(airplane->isLanded() ? 0.0f : kAirborneHudY);
}

void HUDComponent::hideEveryNode() {
  for (cocos2d::Node* form : {bigForm_, smallForm_}) form->setVisible(false);
  container_->setVisible(false);
  for (cocos2d::Sprite* icon : actionIcons_) {
    // Stopped before hiding, so that no animation goes on working on an icon of a destroyed unit.
    icon->stopAllActions();
    icon->setVisible(false);
  }
}

// Entry point for the unit's tasks. Cases here run even while the display is suppressed, because
// they keep state right or test suppressed themselves; a task without a case goes on to
// handleTaskWhileShown when the display is not suppressed. A new task belongs here if skipping it
// in a replay or a computer player's turn would leave the HUD stale.
void HUDComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_ || !container_) return;
  const bool suppressed = interactionDisplaySuppressed();
  const int param1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
      checkForLeader();
      placeContainerForAirplane();
      startIdleAnimation();
      return;
    case TASK_UNIT_DESTROYED:
      hideEveryNode();
      return;
    case OBJECT_TASK_CHANGE_VALUES:
      refreshStatus();
      return;
    case TASK_HUD_COMBAT_PREVIEW_END:
      // Cleared even when suppressed, so the flag can't outlast the preview; just the bars'
      // restoration is skipped.
      combatPreview_ = false;
      if (!suppressed) onCombatPreviewEnd();
      return;
    case TASK_HUD_SUPPLY_PREVIEW:
      onSupplyPreview(task);
      return;
    case TASK_HUD_AMMO_PREVIEW:
      onAmmoPreview(task);
      return;
    case TASK_HUD_SUPPRESSED_ON: {
      showActionTargetIcon(HUD_ICON_SUPPRESSED);
      // The icon changes for any form of this task; the fade needs a TaskData3 whose third
      // parameter is 1.
      const auto* three = dynamic_cast<const TaskData3*>(&task);
      if (three && three->getParam3() == 1) fadeIn(kShort);
      return;
    }
    case TASK_HUD_SUPPRESSED_OFF: {
      // The unit may still be suppressed when this arrives, and then the icon stays.
      if (!unit_->isSuppressed()) hideActionTargetIcon(HUD_ICON_SUPPRESSED);
      const auto* three = dynamic_cast<const TaskData3*>(&task);
      if (three && three->getParam3() == 1) fadeOut(kShort);
      return;
    }
    case TASK_HUD_MARK_OWN_TILE:
      selectMarker(kMarkOwnTile);
      return;
    case TASK_HUD_SUPPRESSION_EVENT:
      deselectMarker(kMarkOwnTile);
      return;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      onAttackFinished(task);
      return;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      checkForLeader();
      // Counterpart of OBJECT_TASK_MOVEMENT_STARTED, which hid the selection and retracted the
      // strip of a selected unit.
      if (!suppressed && unit_->getIsSelected()) {
        displayUnitSelection(false);
        extend(kSelection);
      }
      return;
    case TASK_CAPTURE_FINISHED: {
      unit_->scheduleTask(TaskData(TASK_HUD_UNMARK_CAPTURE_TARGET, 0, 0));
      // Ahead of the suppressed test, so the fraction follows a capture made in a replay or by a
      // computer player too.
      updateFraction();
      if (suppressed) return;
      const auto* interaction = dynamic_cast<const UnitInteractionTaskData*>(&task);
      // Just the captured unit has a mark to lose; the capturing one goes straight on to
      // markStopBobbing.
      if (interaction && interaction->getPassiveUnit() == unit_) {
        changeToBig(kShort);
        fadeOut(kShort);
        deselectMarker(kMarkCaptureSecond);
      }
      markStopBobbing();
      return;
    }
    case TASK_CARGO_LOADING_FINISHED:
    case TASK_CARGO_UNLOADING_FINISHED:
      // Loading changes the fraction and form of an occupiable unit: big once someone is in, small
      // once they are out. Other units skip to markStopBobbing, even while the display is
      // suppressed.
      if (unit_->getIsOccupiable()) {
        updateFraction();
        if (suppressed) return;
        if (task.getTaskIdentifier() == TASK_CARGO_LOADING_FINISHED) {
          changeToBig(kShort);
        } else {
          changeToSmall(kShort);
        }
      }
      markStopBobbing();
      return;
    case TASK_AIRPLANE_WARNING_ON: {
      // No alert icon during a cutscene; EVENT_CUTSCENE_STOPPED schedules the task again if the
      // alert still holds.
      if (cutscene_) return;
      Player* watching = dynamic_cast<Player*>(unit_->getContext()->get(Context::CONTEXT_KEY_WATCHING_PLAYER));
      // Alerts are shown to the unit's own player; the null test keeps a unit without a player
      // from matching an absent watcher.
      if (unit_->getPlayer() && unit_->getPlayer() == watching) showActionTargetIcon(HUD_ICON_ALERT);
      return;
    }
    case TASK_AIRPLANE_WARNING_OFF:
      hideActionTargetIcon(HUD_ICON_ALERT);
      return;
    // The airplane component, attached before the HUD, has already switched its state when
    // these arrive; the container's height alone says whether the HUD still has to follow.
    case TASK_AIRPLANE_LAND:
      // Skips the movement if the container is already down, for instance after
      // placeContainerForAirplane.
      if (unit_->getAirplaneComp() && container_->getPositionY() != 0.0f) {
        container_->runAction(cocos2d::MoveTo::create(1.0f, cocos2d::Vec2(0.0f, 0.0f)));
      }
      markStopBobbing();
      return;
    case TASK_AIRPLANE_TAKE_OFF:
      if (unit_->getAirplaneComp() && container_->getPositionY() < kAirborneHudY) {
        container_->runAction(cocos2d::MoveTo::create(1.0f, cocos2d::Vec2(0.0f, kAirborneHudY)));
      }
      markStopBobbing();
      return;
    case TASK_HUD_FADE_IN:
      // The duration travels in the task's int parameter, and paramToFloat turns it back into a
      // float.
      fadeIn(TaskData::paramToFloat(param1));
      return;
    case TASK_HUD_FADE_OUT:
    case TASK_FADED_OUT:
      fadeOut(TaskData::paramToFloat(param1));
      return;
    case TASK_HUD_IDLE_ANIMATION_START:
      // Stopped first so that a request during a running animation starts it afresh.
      stopIdleAnimation(false);
      startIdleAnimation();
      stopBobbingOnDeselect_ = false;
      return;
    case TASK_HUD_IDLE_ANIMATION_STOP:
      stopIdleAnimation(false);
      return;
    case TASK_FADED_IN: {
      HexTile* tile = unit_->getCurrentTile();
      Player* watching = dynamic_cast<Player*>(unit_->getContext()->get(Context::CONTEXT_KEY_WATCHING_PLAYER));
      // A unit without a tile, or one in fog for the watching player, stays faded out; fading in
      // here would give away its position.
      if (tile && !tile->getHasFogOfWar(watching, unit_)) fadeIn(TaskData::paramToFloat(param1));
      return;
    }
    default:
      break;
  }
  if (!suppressed) handleTaskWhileShown(task);
}

// The tasks that change nothing while a replay runs, a computer player acts or the profile
// player only watches.
void HUDComponent::handleTaskWhileShown(const TaskData& task) {
  const int param1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
      startIdleAnimation();
      extend(kSelection);
      displayUnitSelection(false);
      return;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      // A unit that has done nothing since the turn began keeps bobbing after it is deselected;
      // one that has moved, fought or otherwise acted stops.
      if (stopBobbingOnDeselect_) stopIdleAnimation(true);
      retract(kSelection);
      hideUnitSelection();
      return;
    case TASK_HUD_FUEL_PREVIEW:
      onFuelPreview(task);
      return;
    case TASK_HUD_FUEL_PREVIEW_END:
      onFuelPreviewEnd();
      return;
    case TASK_HUD_MARK_ATTACK_TARGET:
      // Keeps onSelectionChanged from fading this HUD out while another unit is selected. It has
      // to be cleared by the matching unmark task, or the HUD would stay up for later selections.
      markedAsAttackTarget_ = true;
      unit_->setMarkedForInteraction(true);
      fadeIn(kShort);
      // 0 shows the icon and the plain mark, 1 sets the Second mark alone, and other values just
      // fade the HUD in. The capture, supply and board marks read param1 the same way.
      if (param1 == 0) {
        showActionTargetIcon(HUD_ICON_ATTACK);
        selectMarker(kMarkAttack);
      } else if (param1 == 1) {
        selectMarker(kMarkAttackSecond);
      }
      return;
    case TASK_HUD_UNMARK_ATTACK_TARGET:
      markedAsAttackTarget_ = false;
      unit_->setMarkedForInteraction(false);
      if (param1 == 0) {
        hideActionTargetIcon(HUD_ICON_ATTACK);
        // The selected unit keeps its HUD even when it loses a mark.
        if (selectedUnit(unit_->getContext()) != unit_) fadeOut(kShort);
      }
      // Both kinds are cleared whatever param1 says, so the sender need not know which one was
      // set.
      deselectMarker(kMarkAttack);
      deselectMarker(kMarkAttackSecond);
      return;
    case TASK_HUD_COMBAT_PREVIEW:
      onCombatPreview(task);
      return;
    case TASK_HUD_MARK_SUPPLY_TARGET:
      onMarkSupplyTarget(task);
      return;
    case TASK_HUD_UNMARK_SUPPLY_TARGET:
      onUnmarkSupplyTarget(task);
      return;
    case TASK_HUD_MARK_CAPTURE_TARGET:
      fadeIn(kShort);
      unit_->setMarkedForInteraction(true);
      if (param1 == 0) {
        showActionTargetIcon(HUD_ICON_CAPTURE);
        selectMarker(kMarkCapture);
      } else if (param1 == 1) {
        selectMarker(kMarkCaptureSecond);
      }
      return;
    case TASK_HUD_UNMARK_CAPTURE_TARGET:
      // Also reached through TASK_CAPTURE_FINISHED, which schedules this task with param1 0 and so
      // hides the icon and fades the HUD out.
      unit_->setMarkedForInteraction(false);
      if (param1 == 0) {
        hideActionTargetIcon(HUD_ICON_CAPTURE);
        fadeOut(kShort);
      }
      deselectMarker(kMarkCapture);
      deselectMarker(kMarkCaptureSecond);
      return;
    case TASK_HUD_MARK_BOARD_TARGET:
      onMarkBoardTarget(task);
      return;
    case TASK_HUD_UNMARK_BOARD_TARGET:
      onUnmarkBoardTarget(task);
      return;
    case TASK_HUD_NEW_PATH:
      // The path changed, so a selected unit's selection display is drawn again.
      if (unit_->getIsSelected()) displayUnitSelection(false);
      return;
    case OBJECT_TASK_MOVEMENT_STARTED:
      hideUnitSelection();
      if (unit_->getIsSelected()) retract(kSelection);
      markStopBobbing();
      return;
    case TASK_SUPPLY_FINISHED: {
      const auto* interaction = dynamic_cast<const UnitInteractionTaskData*>(&task);
      // Just the supplied unit is reset: its mark goes and the alert icon is shown or hidden by
      // its present state, which the supplies may have changed.
      if (interaction && interaction->getPassiveUnit() == unit_) {
        changeToBig(kShort);
        fadeOut(kShort);
        deselectMarker(kMarkSupplySecond);
        showAlertIconIfNeeded();
      }
      markStopBobbing();
      return;
    }
    case TASK_LOADING_STARTED:
      // The unit is about to disappear into its carrier, so the mark for the interaction and its
      // display are taken down here without waiting for an unmark task.
      unit_->setMarkedForInteraction(false);
      fadeOut(kShort);
      stopIdleAnimation(unit_->getAirplaneComp() == nullptr);
      hideActionTargetIcon(unit_->getIsOccupiable() ? HUD_ICON_BOARD_BUNKER : HUD_ICON_BOARD);
      deselectMarker(kMarkBoardSecond);
      return;
    case TASK_FORTIFY_APPLY:
    case TASK_CAMOUFLAGE:
      markStopBobbing();
      return;
    default:
      return;
  }
}

// Both sides of the fight drop their mark. A survivor fades out if another unit is selected; one
// with less than 1 health is not faded here. markStopBobbing runs for tasks that name other units
// as well.
void HUDComponent::onAttackFinished(const TaskData& task) {
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  if (combat && (combat->getPassiveUnit() == unit_ || combat->getActiveUnit() == unit_)) {
    Unit* selected = selectedUnit(unit_->getContext());
    if (selected && selected != unit_ && unit_->getCurrentHealth() >= 1) fadeOut(kShort);
    deselectMarker(kMarkAttackSecond);
  }
  markStopBobbing();
}

void HUDComponent::onCombatPreview(const TaskData& task) {
  combatPreview_ = true;
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  Unit* active = combat ? combat->getActiveUnit() : nullptr;
  Unit* passive = combat ? combat->getPassiveUnit() : nullptr;
  const bool counter = combat && combat->getIsCounterAttack();
  // Whichever role unit_ has in the fight, it ends up as the defender, because this HUD previews
  // the damage to its own unit. If unit_ is the active one, the passive unit becomes the attacker
  // and the damage is that of the blow struck back.
  Unit* attacker = passive == unit_ ? active : passive;
  Unit* defender = passive == unit_ ? unit_ : active;
  if (active && passive) {
    // An attack that clears an occupied building shows no damage on the attacker.
    AttackComponent* weapon = active->getCombatComp(passive);
    if (weapon && weapon->getBunkerClearAtAttack() && !counter && passive->getTransportComp() &&
        !passive->consumesFuel() && active == unit_) {
      return;
    }
  }
  // Without a possible attack, such as a target that can't strike back, the bars stay as they are
  // and nothing pulses.
  if (active && !dunefront::Utility::canAttack(attacker, defender, false, false, nullptr, false)) return;
  // Taken as the damage itself when the task names no pair of units; otherwise it is handed to
  // calculateDamage as one of its inputs.
  int damage = task.getParam1();
  if (active && attacker && defender) {
    damage = dunefront::Utility::calculateDamage(attacker, defender,
                                                 dunefront::CalcDmgData(counter, false, false, task.getParam1(), true));
  }
  // With 30 of 50 health and 20 damage the bars drop to 20 percent while the preview bar keeps the
  // 60 it got from setHealthBars, so the pulsing part between them is the loss.
  const float p =
      static_cast<float>(hud_layout::previewPercent(unit_->getCurrentHealth(), damage, unit_->getMaxHealth()));
  bigHealthBar_->setPercentage(p);
  smallHealthBar_->setPercentage(p);
  startPulsing(currentHealthPreviewBar());
}

// Restores the two normal bars; the preview bars' percentage was never changed and needs no reset.
// The floor is 2 here and 4 in refreshStatus, so a nearly dead unit's bar can grow slightly at the
// next refresh.
void HUDComponent::onCombatPreviewEnd() {
  const float p = hud_layout::healthPercent(unit_->getCurrentHealth(), unit_->getMaxHealth(), 2.0f);
  bigHealthBar_->setPercentage(p);
  smallHealthBar_->setPercentage(p);
  stopPulsing(currentHealthPreviewBar());
}

void HUDComponent::onFuelPreview(const TaskData& task) {
  if (!unit_->consumesFuel() || !fuelBar_) return;
  const auto* three = dynamic_cast<const TaskData3*>(&task);
  if (!three) return;
  // This task carries the target tile in its first two parameters and the path's cost in the
  // third.
  int cost = three->getParam3();
  HexTile* tile = map_ ? map_->getTile(three->getParam1(), three->getParam2()) : nullptr;
  ChargeComponent* charge = unit_->getChargeComp();
  if (charge && tile && charge->getHasOverchargeTile(tile)) {
    // A cost of 0 is replaced by the tile's own cost before multiplying. The product is truncated:
    // a cost of 3 with a multiplier of 1.5 gives 4.
    const int base = cost != 0 ? cost : tile->getCost(unit_);
    cost = static_cast<int>(charge->getCostMultiplier() * static_cast<float>(base));
  }
  fuelBar_->setPercentage(
      static_cast<float>(hud_layout::previewPercent(unit_->getCurrentFuel(), cost, unit_->getMaxFuel())));
  startPulsing(fuelPreviewBar_);
}

void HUDComponent::onFuelPreviewEnd() {
  if (!unit_->consumesFuel() || !fuelBar_) return;
  // healthPercent serves for its floor: 1 of 100 fuel shows as 2 percent, while an empty tank
  // stays at 0.
  fuelBar_->setPercentage(hud_layout::healthPercent(unit_->getCurrentFuel(), unit_->getMaxFuel(), 2.0f));
  stopPulsing(fuelPreviewBar_);
}

void HUDComponent::onSupplyPreview(const TaskData& task) {
  SupplyComponent* supply = unit_->getSupplyComp();
  if (!supply || !suppliesBar_) return;
  // A param1 of 1 starts the preview and any other value ends it; param2 is the amount to be
  // spent. With a load of 4 out of 5 and an amount of 1 the bar falls to 60 percent and the
  // preview bar stays at 80.
  if (task.getParam1() == 1) {
    suppliesPreviewBar_->setVisible(true);
    suppliesBar_->setPercentage(
        hud_layout::percent(supply->getCurrentSupplyLoad() - task.getParam2(), supply->getMaxSupplyLoad()));
    // Repeated previews would otherwise stack one endless pulse on another.
    suppliesPreviewBar_->stopAllActions();
    suppliesPreviewBar_->runAction(cocos2d::RepeatForever::create(SharedAnimations::PulsatingRed(1.0f, 0.1f)));
    return;
  }
  suppliesPreviewBar_->setVisible(false);
  suppliesBar_->setPercentage(hud_layout::percent(supply->getCurrentSupplyLoad(), supply->getMaxSupplyLoad()));
}

// Takes the same parameters as onSupplyPreview, but shows the preview bar without starting a pulse
// on it.
void HUDComponent::onAmmoPreview(const TaskData& task) {
  AttackHandlerComponent* weapons = unit_->getAttackHandlerComp();
  if (!weapons || !ammoBar_) return;
  if (task.getParam1() == 1) {
    ammoPreviewBar_->setVisible(true);
    ammoBar_->setPercentage(
        hud_layout::percent(weapons->getCurrentAmmunition() - task.getParam2(), weapons->getMaxAmmunition()));
    return;
  }
  ammoPreviewBar_->setVisible(false);
  ammoBar_->setPercentage(hud_layout::percent(weapons->getCurrentAmmunition(), weapons->getMaxAmmunition()));
}

// Gives -1 for a missing supplier or one without a supply component, so callers test for 0 or more
// before using the result as an icon index. The repair icon is for suppliers whose current record
// restores health but neither fuel nor ammunition.
int HUDComponent::supplyIconFor(Unit* supplier) const {
  SupplyComponent* supply = supplier ? supplier->getSupplyComp() : nullptr;
  if (!supply) return -1;
  const int record = supply->getUnitDataIndex();
  const bool repairOnly =
      supply->getCanSupplyHealth(record) && !supply->getCanSupplyFuel(record) && !supply->getCanSupplyAmmo(record);
  return repairOnly ? HUD_ICON_REPAIR : HUD_ICON_SUPPLY;
}

void HUDComponent::onMarkSupplyTarget(const TaskData& task) {
  fadeIn(kShort);
  changeToSmall(kShort);
  unit_->setMarkedForInteraction(true);
  if (task.getParam1() == 0) {
    // The alert makes room for the supply icon; onUnmarkSupplyTarget brings it back if it still
    // holds.
    hideActionTargetIcon(HUD_ICON_ALERT);
    // A task that names no supplier still sets the tile mark, but shows no icon.
    if (const auto* named = dynamic_cast<const UnitTaskData*>(&task)) {
      const int icon = supplyIconFor(named->getUnit());
      if (icon >= 0) showActionTargetIcon(icon);
    }
    selectMarker(kMarkSupply);
  } else if (task.getParam1() == 1) {
    selectMarker(kMarkSupplySecond);
  }
}

void HUDComponent::onUnmarkSupplyTarget(const TaskData& task) {
  unit_->setMarkedForInteraction(false);
  if (task.getParam1() == 0) {
    changeToBig(kShort);
    // The icon is worked out from the supplier again, so the unmark task has to name the same unit
    // as the mark task for the right icon to go.
    if (const auto* named = dynamic_cast<const UnitTaskData*>(&task)) {
      const int icon = supplyIconFor(named->getUnit());
      if (icon >= 0) hideActionTargetIcon(icon);
    }
    fadeOut(kShort);
    showAlertIconIfNeeded();
  }
  // Outside the param1 test, so either kind of mark is cleared.
  deselectMarker(kMarkSupply);
  deselectMarker(kMarkSupplySecond);
}

void HUDComponent::onMarkBoardTarget(const TaskData& task) {
  fadeIn(kShort);
  // Occupiable units keep their present form while marked.
  if (!unit_->getIsOccupiable()) changeToSmall(kShort);
  unit_->setMarkedForInteraction(true);
  if (task.getParam1() == 0) {
    Unit* selected = selectedUnit(dunefront::Utility::getApplicationContext());
    // Without a selected unit neither icon nor tile mark is set, though the fade and the
    // interaction mark above have already taken effect.
    if (!selected) return;
    // One occupiable side is enough for the bunker icon, whether it is the marked unit or the
    // selected one.
    showActionTargetIcon(unit_->getIsOccupiable() || selected->getIsOccupiable() ? HUD_ICON_BOARD_BUNKER
                                                                                 : HUD_ICON_BOARD);
    hideActionTargetIcon(HUD_ICON_ALERT);
    selectMarker(kMarkBoard);
  } else if (task.getParam1() == 1) {
    selectMarker(kMarkBoardSecond);
  }
}

void HUDComponent::onUnmarkBoardTarget(const TaskData& task) {
  unit_->setMarkedForInteraction(false);
  if (task.getParam1() == 0) {
    Player* active = activePlayer(unit_->getContext());
    // The big form goes to units of the active player, as in onTurnStarted; others return to the
    // small one. A unit without a player counts among the others.
    if (unit_->getPlayer() && unit_->getPlayer() == active) {
      changeToBig(kShort);
    } else {
      changeToSmall(kShort);
    }
    // Which icon was shown depended on the selection at that time, so both are hidden rather than
    // worked out again.
    hideActionTargetIcon(HUD_ICON_BOARD);
    hideActionTargetIcon(HUD_ICON_BOARD_BUNKER);
    showAlertIconIfNeeded();
    fadeOut(kShort);
  }
  deselectMarker(kMarkBoard);
  deselectMarker(kMarkBoardSecond);
}
