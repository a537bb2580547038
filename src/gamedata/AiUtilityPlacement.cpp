/*
 * Chooses a destination tile for each member of a squad, one member after another.
 * calculateNextPositions() sorts out who can move, puts the members in order and collects the
 * reserved tiles; getBestAccesibleTile() then rates the tiles in one member's movement range and
 * takes the lowest score. Earlier choices are passed on to the scoring of later members, so the
 * order of the members affects the result. The reserved tiles are kept in the order as coordinates
 * and read back on the next call.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AiUtility.h"
#include "gamedata/AiUtilityTiles.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace dunefront {

namespace {

const char* const kMovementRangeKey = "movement.range";

using aitiles::contains;

void appendMissing(std::vector<HexTile*>& list, const std::vector<HexTile*>& tiles) {
  for (HexTile* tile : tiles) {
    if (!contains(list, tile)) list.push_back(tile);
  }
}

// Accepts null, so a caller may ask for the map before it has checked the tile.
HexMap* mapOf(HexTile* tile) { return tile && tile->getMap() ? tile->getMap() : HexMap::currentMap; }

std::vector<Unit*> squadMembers(Unit* unit) {
  AiData* aiData = AiData::getFromPlayer(unit->getPlayer());
  SquadData* squad = aiData ? aiData->getSquadData(unit->getSquadId()) : nullptr;
  // Without AI data or a squad the list is empty, and a squad order then places nobody.
  return squad ? squad->getSquadMembers() : std::vector<Unit*>();
}

int distanceTo(Unit* unit, HexTile* tile) {
  return PathFinder::getDistance(unit->getMapPositionX(), unit->getMapPositionY(), tile->getMapPositionX(),
                                 tile->getMapPositionY());
}

// Defenders the parent defend order prefers come first, the last listed first of all.
void putDefendersFirst(std::vector<Unit*>& placed, const DefendOrder* defend) {
  for (int id : defend->getDefendUnitSequence()) {
    auto member = std::find_if(placed.begin(), placed.end(), [id](Unit* u) { return u->getID() == id; });
    // Rotating moves one member to the front and keeps the sequence of the others: units 1 2 3 4
    // with the preferred ids 3, 4 become 3 1 2 4 and then 4 3 1 2.
    if (member != placed.end()) std::rotate(placed.begin(), member, member + 1);
  }
}

// A stacked squad follows the member farthest from the target.
Unit* putLeaderFirst(std::vector<Unit*>& placed, HexTile* target) {
  // The list must not be empty, since its first element is read at once. Of several members
  // equally far away, the first one leads.
  auto farthest = placed.begin();
  for (auto it = placed.begin(); it != placed.end(); ++it) {
    if (distanceTo(*it, target) > distanceTo(*farthest, target)) farthest = it;
  }
  std::rotate(placed.begin(), farthest, farthest + 1);
  return placed.front();
}

std::vector<HexTile*> reservedTiles(MoveOrder* order, HexMap* map, const std::vector<Unit*>& squad, Unit* unit,
                                    const std::vector<HexTile*>& targetArea) {
  std::vector<HexTile*> reserved;
  const std::vector<int>& kept = order->getTmpData();
  // The kept list is flat, x followed by y, and a last value without a partner is ignored. Pairs
  // that give no tile on this map are dropped.
  for (size_t i = 0; i + 1 < kept.size(); i += 2) {
    HexTile* tile = map->getTile(kept[i], kept[i + 1]);
    if (tile && !contains(reserved, tile)) reserved.push_back(tile);
  }
  // The whole squad counts here, including members that cannot move.
  for (Unit* member : squad) {
    if (HexTile* tile = member->getCurrentTile()) appendMissing(reserved, map->getTilesInRadius(tile, 1, true));
  }
  for (HexTile* tile : targetArea) {
    Unit* first = tile->getFirstUnit();
    if (first && first->getPlayer() == unit->getPlayer()) appendMissing(reserved, map->getTilesInRadius(tile, 1, true));
  }
  return reserved;
}

}  // namespace

HexTile* AiUtility::getBestAccesibleTile(HexTile* target, cocos2d::Vec2 offset, std::vector<HexTile*>& targetArea,
                                         Unit* unit, Unit* leader, std::vector<HexTile*>& excluded,
                                         std::map<int, HexTile*>& chosen, Order* order, int memberIndex,
                                         std::vector<HexTile*>& reserved) {
  if (!target || !unit || !order) {
    cocos2d::log("AiUtility: no tile to place unit %d without a target, unit and order", unit ? unit->getID() : -1);
    return nullptr;
  }
  HexMap* map = mapOf(target);
  const float goalX = static_cast<float>(target->getMapPositionX()) + offset.x;
  const float goalY = static_cast<float>(target->getMapPositionY()) + offset.y;
  HexTile* goal = map ? map->getTile(ruleTrunc(goalX), ruleTrunc(goalY)) : nullptr;
  // An offset that leads to no tile falls back to the target itself.
  if (!goal) goal = target;

  // The movement range is fetched from the unit's context and not returned by the task, so the
  // task has to be scheduled before the lookup.
  unit->scheduleTask(TaskData(TASK_SHOW_RANGES, 2, order->getUseCharge() ? 0 : 1));
  auto* range = dynamic_cast<cocos2d::__Array*>(unit->getContext()->get(kMovementRangeKey));
  if (!range) return unit->getCurrentTile();

  HexTile* own = unit->getCurrentTile();
  HexTile* best = nullptr;
  int bestScore = 0;
  for (cocos2d::Ref* entry : *range) {
    auto* tile = dynamic_cast<HexTile*>(entry);
    if (!tile || contains(excluded, tile)) continue;
    // The unit's own tile is occupied by the unit itself, so it is let through; otherwise staying
    // put could never be chosen.
    if (tile->hasUnits() && tile != own) continue;
    const int score = scoreTile(order, tile, unit, leader, goal, targetArea, chosen, memberIndex, reserved);
    // The first candidate is taken whatever its score, so the starting value of bestScore has no
    // effect. On a tie the earlier tile stays: scores 5, 3, 3 pick the second tile.
    if (!best || score < bestScore) {
      best = tile;
      bestScore = score;
    }
  }
  return best;
}

std::map<int, HexTile*> AiUtility::calculateNextPositions(HexTile* target, const cocos2d::Vec2& offset, int radius,
                                                          Unit* unit, MoveOrder* order) {
  std::map<int, HexTile*> result;
  HexMap* map = mapOf(target);
  if (!target || !unit || !order || !map) {
    cocos2d::log("AiUtility: no positions without a target, unit, order and map");
    return result;
  }
  const std::vector<Unit*> squad = order->isSingleOrder() ? std::vector<Unit*>{unit} : squadMembers(unit);

  std::vector<Unit*> placed;
  for (Unit* member : squad) {
    const UnitData* data = member->getUnitData();
    HexTile* tile = member->getCurrentTile();
    // A member that cannot move is given its current tile at once, which later scoring sees as a
    // chosen one. A member without a tile gets no entry at all.
    if (data && !data->movementData.empty() && tile) {
      placed.push_back(member);
    } else if (tile) {
      result[member->getID()] = tile;
    }
  }

  Unit* leader = nullptr;
  Order* parent = order->getParentOrder();
  auto* defend = parent && parent->getType() == Order::ORDER_TYPE_DEFEND ? dynamic_cast<DefendOrder*>(parent) : nullptr;
  // The defender sequence takes precedence over stacking. leader stays null unless a squad order
  // stacks at least two movable members, and it is passed to the scoring as null.
  if (order->getPositioningType() == POSITIONING_DEFEND && defend) {
    putDefendersFirst(placed, defend);
  } else if (!order->isSingleOrder() && order->getStackTogether() && placed.size() >= 2) {
    leader = putLeaderFirst(placed, target);
  }

  std::vector<HexTile*> targetArea = map->getTilesInRadius(target, radius, true);
  std::vector<HexTile*> reserved = reservedTiles(order, map, squad, unit, targetArea);
  std::vector<HexTile*> excluded;
  for (size_t i = 0; i < placed.size(); ++i) {
    Unit* member = placed[i];
    // result is also the map of chosen tiles. Since C++17 the right side of an assignment is
    // evaluated first, so this member has no entry yet while its own tiles are rated.
    result[member->getID()] = getBestAccesibleTile(target, offset, targetArea, member, leader, excluded, result, order,
                                                   static_cast<int>(i), reserved);
  }

  std::vector<int>& kept = order->getTmpData();
  // Cleared only now, because reservedTiles() had to read the earlier pairs first. Tiles (3, 4)
  // and (5, 6) are stored as 3, 4, 5, 6.
  kept.clear();
  for (HexTile* tile : reserved) {
    kept.push_back(tile->getMapPositionX());
    kept.push_back(tile->getMapPositionY());
  }
  return result;
}

}  // namespace dunefront
