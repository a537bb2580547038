// Hidden enemies on the path ahead, and the one-second reveal of one of them.
#include <memory>

#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"

namespace {

constexpr float kRevealSeconds = 1.0f;

// Holds the taps blocked for one reveal and lets them go exactly once: at the reveal's second
// call, or when the reveal's actions are dropped first (the unit's actions stopped, the unit
// taken off the map), which would otherwise leave the map blocked for the rest of the match.
class RevealBlock {
 public:
  // Both objects are retained because the second call comes a second later, when either may have
  // lost its other owners.
  RevealBlock(UnitMovement* movement, Unit* hidden) : movement_(movement), hidden_(hidden) {
    movement_->retain();
    hidden_->retain();
  }
  // If the actions were dropped after the first call, the block is still raised and is lowered
  // here; after both calls lower() does nothing.
  ~RevealBlock() {
    lower();
    hidden_->release();
    movement_->release();
  }
  RevealBlock(const RevealBlock&) = delete;
  RevealBlock& operator=(const RevealBlock&) = delete;

  // The first call raises the block, later ones lower it. The visibility switch follows in both
  // cases.
  void toggle() {
    if (!raised_ && !lowered_) {
      raised_ = true;
      dunefront::Utility::incrementBlockCount();
    } else {
      lower();
    }
    movement_->revealUnitTemporarily(hidden_);
  }

 private:
  void lower() {
    if (raised_ && !lowered_) {
      lowered_ = true;
      dunefront::Utility::decrementBlockCount();
    }
  }

  UnitMovement* movement_;
  Unit* hidden_;
  bool raised_ = false;
  bool lowered_ = false;
};

}  // namespace

// Looks along the occupied tiles at the front of the path and ends at the first free one. With
// units on tiles 0 and 1 and tile 2 empty, i ends at 2. Returns true when a hidden enemy was dealt
// with; stopReason_ is then STOP_BLOCKED, which decideStop acts on at arrival.
bool UnitMovement::checkForHiddenEnemyUnit(Path* path, bool whileMoving) {
  if (!path) return false;
  const bool replaying = isReplaying();
  const int size = path->getPathSize();
  int i = 0;
  for (; i < size && path->getTileAt(i)->hasUnits(); ++i) {
    HexTile* tile = path->getTileAt(i);
    Unit* u = tile->getFirstUnit();
    if (!u) continue;
    if (u->isCamouflaged() && u->getPlayer() != unit_->getPlayer() && !replaying &&
        !dunefront::Utility::profilePlayerWatching()) {
      u->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, whileMoving ? 1 : 0, 0));
      // In fog the enemy is also shown for a moment, if reveals are allowed; otherwise uncovering
      // it and stopping is enough.
      if (tile->getHasFogOfWar(unit_->getPlayer(), nullptr) && revealAllowed_) {
        executeRevealUnit(u);
      } else {
        stopReason_ = STOP_BLOCKED;
      }
      return true;
    }
    // A unit hidden by other means matters only on the path's last tile, where this unit would
    // have to stop.
    if (u->getIsHiddenByMechanic(false, nullptr) && !replaying && i == size - 1 && revealAllowed_ &&
        !dunefront::Utility::profilePlayerWatching()) {
      executeRevealUnit(u);
      return true;
    }
  }
  // The path has no free tile, so there is no tile behind the blockers to test for smoke.
  if (i >= size) return false;
  HexTile* freeTile = path->getTileAt(i);
  const bool smokeCase = dunefront::Utility::pathBlockedHiddenUnits(path, unit_) && !unit_->getAirplaneComp() &&
                         !dunefront::Utility::pathBlockedByPlanes(path) && i > 0 && !replaying &&
                         freeTile->hasSmoke() && revealAllowed_ && !dunefront::Utility::profilePlayerWatching();
  if (smokeCase) {
    // The loop ended on the smoke tile, so the last blocker stands one tile before it; i > 0
    // guarantees that tile exists.
    Unit* u = path->getTileAt(i - 1)->getFirstUnit();
    if (u && u->getPlayer() != unit_->getPlayer()) {
      executeRevealUnit(u);
      return true;
    }
  }
  // A free tile was reached with nothing to reveal. While this stays false, later checks on the
  // way start no timed reveal.
  revealAllowed_ = false;
  return false;
}

void UnitMovement::executeRevealUnit(Unit* hidden) {
  stopReason_ = STOP_BLOCKED;
  if (!hidden) return;
  // Both callbacks share the block, so it lives until the sequence lets go of them, whether it
  // finished or was dropped.
  auto block = std::make_shared<RevealBlock>(this, hidden);
  hidden->runAction(cocos2d::Sequence::create(cocos2d::CallFunc::create([block] { block->toggle(); }),
                                              cocos2d::DelayTime::create(kRevealSeconds),
                                              cocos2d::CallFunc::create([block] { block->toggle(); }), nullptr));
}

void UnitMovement::revealUnitTemporarily(cocos2d::Ref* object) {
  auto* hidden = dynamic_cast<Unit*>(object);
  if (!hidden || !unit_) return;
  // Switches on the current state, so two calls in a row show the unit and hide it again. The
  // range markers are removed while it is shown and recalculated afterwards if the mover is still
  // selected.
  if (hidden->getIsHiddenBy(2)) {
    hidden->setIsHiddenBy(2, false, 0.0f);
    sendToUnit(TASK_SHOW_RANGES, 0);
  } else {
    hidden->setIsHiddenBy(2, true, 0.0f);
    if (unit_->getIsSelected()) sendToUnit(TASK_SHOW_RANGES, 3);
  }
}
