/*
 * Judges whether a move order has reached its goal and hands control back through the completion
 * callback. Arrival is measured as the distance to the target tile, or to the target unit's tile
 * if the order has none, with rules that differ for single and squad orders. Transporters that
 * arrive may first unload, which keeps the order open while the unloading tasks run. The callback
 * is called whether or not the order was completed, except where a transporter that is destroyed
 * by unloading takes the turn on itself.
 */
#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

// How close a unit must come to the centre to count as arrived, with the loose rule's margin.
constexpr int kLooseArrivalMargin = 2;

Unit* firstPassenger(Unit* transporter) {
  TransportComponent* transport = transporter ? transporter->getTransportComp() : nullptr;
  if (!transport || transport->getLoadedUnits().empty()) return nullptr;
  return transport->getLoadedUnits().front();
}

const dunefront::TransportUnitData* transportRecord(const Unit* transporter) {
  const dunefront::UnitData* data = transporter->getUnitData();
  return data && !data->transportData.empty() ? &data->transportData.front() : nullptr;
}

int distance(const Unit* unit, const HexTile* centre) {
  return PathFinder::getDistance(unit->getMapPositionX(), unit->getMapPositionY(), centre->getMapPositionX(),
                                 centre->getMapPositionY());
}

}  // namespace

// Returns the first neighbouring tile that the first passenger can enter and whose tile index is
// in the transporter's list of allowed categories. Only that one passenger is tested. An empty
// list, or a missing passenger, tile, record or map, gives null.
HexTile* MoveOrder::calcUnloadTile(Unit* transporter) const {
  Unit* passenger = firstPassenger(transporter);
  HexTile* tile = transporter ? transporter->getCurrentTile() : nullptr;
  const dunefront::TransportUnitData* record = transporter ? transportRecord(transporter) : nullptr;
  HexMap* map = tile && tile->getMap() ? tile->getMap() : HexMap::currentMap;
  if (!passenger || !tile || !record || !map) return nullptr;
  const std::vector<int>& allowed = record->unloadTileCategories;
  for (HexTile* near : map->getTilesInRadius(tile, 1, false)) {
    if (!near->isAccessibleByUnit(passenger, false, false, near, false, false)) continue;
    if (std::find(allowed.begin(), allowed.end(), near->getTileIndex()) != allowed.end()) return near;
  }
  return nullptr;
}

bool MoveOrder::unload(Unit* transporter) {
  HexTile* tile = calcUnloadTile(transporter);
  if (!tile) {
    // The failure is recorded as an error code, and false lets the caller treat the transporter as
    // an ordinary arrived unit, so a blocked unloading doesn't hold the order open.
    addError(kErrorNoUnloadTile);
    return false;
  }
  transporter->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, transporter, firstPassenger(transporter),
                                                            tile->getMapPositionX(), tile->getMapPositionY()));
  transporter->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  return true;
}

bool MoveOrder::checkAllOnCalculatedPos(Unit* unit) const {
  auto onPosition = [this](const Unit* member) {
    auto found = calculatedPositions_.find(member->getID());
    // A member with no calculated position, or a null one, counts as being in place, so units that
    // were given no goal can't block completion.
    return found == calculatedPositions_.end() || !found->second || member->getCurrentTile() == found->second;
  };
  if (!unit) return true;
  if (isSingleOrder()) return onPosition(unit);
  Player* player = unit->getPlayer();
  // Squads of human players aren't held to calculated positions.
  if (!player || !player->getIsAI()) return true;
  const std::vector<Unit*> squad = SquadData::getMembersOf(unit);
  return std::all_of(squad.begin(), squad.end(), onPosition);
}

void MoveOrder::checkOrderCompletion(Unit* unit) {
  // With flag 6 set, arrival doesn't complete the order; only the callback below runs.
  if (!isFlagEnabled(6) && unit) {
    HexTile* centre = getTargetTile();
    Unit* target = getTargetUnit();
    if (!centre && target && !target->isDead()) centre = target->getCurrentTile();
    const int radius = getTargetRadius();
    // With radius 3, flag 11 accepts a distance of up to 5.
    const int looseRadius = isFlagEnabled(11) ? radius + kLooseArrivalMargin : radius;
    auto arrived = [&](const Unit* member) { return distance(member, centre) <= looseRadius; };
    // Calling this schedules the unloading tasks, so it must come after the arrival test and run
    // just once for each member.
    auto unloads = [this](Unit* member) { return isFlagEnabled(9) && firstPassenger(member) && unload(member); };

    if (!centre) {
      setOrderCompleted();
    } else if (isSingleOrder()) {
      if (!unit->getCurrentTile()) {
        setOrderCompleted();
      } else if (arrived(unit) && !unloads(unit)) {
        // An order that must execute at least once also needs the unit on its calculated tile;
        // being within the radius isn't enough.
        if (!getExecuteAtLeastOnce() || checkAllOnCalculatedPos(unit)) setOrderCompleted();
      }
    } else {
      const std::vector<Unit*> squad = SquadData::getMembersOf(unit);
      bool allArrived = true;
      int settled = 0;  // near, arrived without unloading, or ignored
      for (Unit* member : squad) {
        const dunefront::UnitData* data = member->getUnitData();
        if (member->isDead() || !data || data->movementData.empty() || !member->getCurrentTile()) {
          // Dead, immobile and carried members can't come any closer, so they count as settled and
          // leave allArrived untouched.
          ++settled;
          continue;
        }
        if (arrived(member)) {
          if (!unloads(member)) {
            ++settled;
            continue;
          }
          allArrived = false;
          const dunefront::TransportUnitData* record = transportRecord(member);
          // The transporter leaves the match once it has unloaded; its unloading takes the turn on.
          if (record && record->destroyAfterUnloading) return;
          continue;
        }
        allArrived = false;
        // A member just outside still spoils allArrived but counts as settled: with radius 3,
        // distances 4 and 5 do.
        if (distance(member, centre) <= radius + kLooseArrivalMargin) ++settled;
      }
      // An unloading transporter isn't counted as settled, so it blocks this looser rule too.
      // Flags 10 and 11 both switch the rule off.
      const bool nearEnough = !isFlagEnabled(10) && !isFlagEnabled(11) && settled == static_cast<int>(squad.size());
      const bool done = getExecuteAtLeastOnce() ? checkAllOnCalculatedPos(unit) : allArrived || nearEnough;
      if (done) setOrderCompleted();
    }
  }
  // The executor is cleared before the callback, which may already set the order going with
  // another unit.
  clearExecutor();
  callCompletion(unit);
}
