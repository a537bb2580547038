/*
 * Rates a tile as a position for an AI unit, with one formula for each positioning type and
 * scoreTile choosing between them. Advantages such as cover, trenches or a target in range
 * subtract, while distance and threat add, so a lower value marks a better tile. Each formula
 * starts from termsFor, which reads the tile's category data and the unit's abilities, and adds
 * its own placement terms. Sums with large terms are built in 64 bits and clamped to int at the
 * end, so they cannot wrap round into a good score.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/AiUtility.h"
#include "gamedata/AiUtilityTiles.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace dunefront {

namespace {

constexpr int64_t kFarStep = 9000000;

using aitiles::contains;
using aitiles::distance;

// Values outside the int range end at its nearest limit, which keeps very bad tiles bad instead of
// changing their sign.
int clampToInt(int64_t value) {
  return static_cast<int>(std::min<int64_t>(std::max<int64_t>(value, INT_MIN), INT_MAX));
}

// The terms every rating shares except camouflage, whose use differs between them.
struct TileTerms {
  int terrain = 0;
  int camo = 0;
  int fortify = 0;
  int sight = 0;
  int trench = 0;
};

// A tile without category data keeps all terms at 0. The abilities are asked of the unit, so the
// same tile can rate differently for two units.
TileTerms termsFor(const HexTile* tile, const Unit* unit) {
  TileTerms terms;
  const TileCategoryData* data = tile->getTileData();
  if (!data) return terms;
  terms.terrain = AiUtility::terrainTerm(data->attackMod, data->defenceMod);
  if (data->camouflageAllowed && unit->getCanCamouflage(true)) terms.camo = -15;
  if (data->fortifyAllowed && unit->getCanFortify(true)) terms.fortify = -30;
  // Better sight lowers the value, for example a sightMod of 2 gives -10; units with an airplane
  // component get nothing from it.
  if (!unit->getAirplaneComp()) terms.sight = -5 * data->sightMod;
  if (data->isTrench && unit->getCanTrenchify()) terms.trench = -55;
  return terms;
}

bool allowsCamouflage(const HexTile* tile) { return tile->getTileData() && tile->getTileData()->camouflageAllowed; }

// Adds up the damage that the enemies able to attack this tile would do to the unit. Without AI
// data for the player the threat is 0.
int threatOn(const HexTile* tile, Unit* unit, bool camouflaged) {
  AiData* aiData = AiData::getFromPlayer(unit->getPlayer());
  if (!aiData) return 0;
  int64_t threat = 0;
  for (Unit* enemy : aiData->getAttackers(tile->getMapPositionX(), tile->getMapPositionY())) {
    // A camouflaged unit is found only by its neighbours.
    if (camouflaged && PathFinder::getDistance(enemy->getMapPositionX(), enemy->getMapPositionY(),
                                               unit->getMapPositionX(), unit->getMapPositionY()) >= 2) {
      continue;
    }
    threat += Utility::calculateDamage(enemy, unit, CalcDmgData(false, false, false));
  }
  return clampToInt(threat);
}

int healthTerm(int threat, int maxHealth) {
  // A unit without health to lose counts as fully threatened.
  if (maxHealth <= 0) return 100;
  // The division is done in integers before the multiplication, so the term steps in whole
  // multiples of maxHealth: a threat of 99 against 100 health gives 0, and 100 or 250 gives 100.
  return static_cast<int>(std::min<int64_t>(100 * static_cast<int64_t>(threat / maxHealth), 100));
}

// Looks for a defend order as the parent of the given order. Member indexes below its count of
// units to move on qualify, so with a count of 2 these are members 0 and 1.
bool nextToDefendedUnit(Order* order, const HexTile* tile, int memberIndex) {
  Order* parent = order ? order->getParentOrder() : nullptr;
  auto* defend = parent && parent->getType() == Order::ORDER_TYPE_DEFEND ? dynamic_cast<DefendOrder*>(parent) : nullptr;
  if (!defend || memberIndex >= defend->getCountUnitsToMoveOn()) return false;
  Unit* guarded = defend->getUnitToDefend();
  HexTile* guardedTile = guarded ? guarded->getCurrentTile() : nullptr;
  if (!guardedTile) return false;
  return contains(Utility::getTilesArroundTile(guardedTile, guardedTile->getMap()), tile);
}

}  // namespace

// Modifiers of 1.0 are neutral and higher ones lower the value. An attack modifier of 1.5 gives -5
// and a defence modifier of 1.25 also gives -5, together -10.
int AiUtility::terrainTerm(float attackModifier, float defenceModifier) {
  // Each lane rounds once; splitting a multiply-add would change the sum on some tiles.
  const float t0 = std::fmaf(-10.0f, attackModifier, 10.0f);
  const float t1 = std::fmaf(-20.0f, defenceModifier, 20.0f);
  const float sum = t0 + t1;
  return ruleTrunc(sum);
}

// Inside the target area the distance hardly matters; outside it dominates. Three tiles from the
// goal gives 2 * 3 - 50 = -44 inside and 200 * 3 = 600 outside, plus the leader term.
int AiUtility::calculateTileValueMove(HexTile* tile, Unit* unit, Unit* leader, HexTile* goal,
                                      const std::vector<HexTile*>& targetArea, const std::map<int, HexTile*>& chosen) {
  const TileTerms t = termsFor(tile, unit);
  int64_t leaderTerm = 0;
  if (leader && leader != unit) {
    // The leader's planned tile is used, not its current one, so the term works only if the leader
    // was placed in chosen beforehand.
    auto placed = chosen.find(leader->getID());
    if (placed != chosen.end() && placed->second) {
      const int apart = distance(tile, placed->second);
      // Up to two tiles from the leader cost nothing; the third brings the full 3 * 350 = 1050.
      if (apart > 2) leaderTerm = 350 * static_cast<int64_t>(apart);
    }
  }
  const int64_t toGoal = distance(tile, goal);
  const int64_t placement = contains(targetArea, tile) ? 2 * toGoal - 50 : 200 * toGoal + leaderTerm;
  return clampToInt(static_cast<int64_t>(t.terrain) + t.camo + t.fortify + t.sight + t.trench + placement);
}

int AiUtility::calculateTileValueDefend(Order* order, HexTile* tile, Unit* unit, HexTile* goal,
                                        const std::vector<HexTile*>& targetArea, int memberIndex) {
  const TileTerms t = termsFor(tile, unit);
  const bool camoOk = allowsCamouflage(tile) && unit->getCanCamouflage(true);
  // Camouflage is settled before the threat, because threatOn leaves out distant enemies for a
  // unit that can hide.
  const int health = healthTerm(threatOn(tile, unit, camoOk), unit->getMaxHealth());
  const bool airfield = tile->getTileData() && tile->getTileData()->isAirfield;
  // The bonus of 900 outweighs four tiles of distance to the goal outside the area (800), but not
  // five (1000).
  const int defendTerm = nextToDefendedUnit(order, tile, memberIndex) ? -900 : 0;
  const int64_t toGoal = distance(tile, goal);
  const int64_t placement = contains(targetArea, tile) ? 2 * toGoal - 50 : 200 * toGoal;
  return clampToInt(static_cast<int64_t>(t.terrain) + (camoOk ? -15 : 0) + t.fortify + t.sight + t.trench +
                    (airfield ? 0 : -30) + defendTerm + placement + health);
}

// Combines the distance to the target, the reach of the weapon and the distance to the goal.
// Target and weapon may be missing, in which case their distances and ranges count as 0; goal must
// not be null.
int AiUtility::calculateTileValueAttack(HexTile* tile, Unit* unit, HexTile* goal, Unit* target, int moveRadius) {
  const TileTerms t = termsFor(tile, unit);
  HexTile* targetTile = target ? target->getCurrentTile() : nullptr;
  const int dT = targetTile ? PathFinder::getDistance(tile->getMapPositionX(), tile->getMapPositionY(),
                                                      target->getMapPositionX(), target->getMapPositionY())
                            : 0;
  const int dG = distance(tile, goal);

  AttackComponent* weapon = unit->getCombatComp(nullptr);
  const AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  // The weapon is chosen by target only when the unit has at least two attack components.
  if (target && handler && handler->getAttackComps().size() >= 2) weapon = unit->getCombatComp(target);
  const int minR = weapon ? weapon->getMinFiringRange() : 0;
  const int maxR = weapon ? weapon->getFiringRange() : 0;

  int fireTerm = 0;
  if (weapon && maxR >= 1) {
    const int x = tile->getMapPositionX();
    const int y = tile->getMapPositionY();
    std::vector<int> reach = PathFinder::getTilesInRange(x, y, maxR, minR);
    bool goalInReach = CountedTileList::contains(reach, goal->getMapPositionX(), goal->getMapPositionY());
    // Fire lines keep only tiles of the ring they are handed, so a goal outside it needs no walk
    // (most tiles of a map-wide order); a cone is laid out on its own and may reach past the ring.
    const bool linesDecide = weapon->getHasDirectFiring() || weapon->getConeDir() >= 1;
    if (linesDecide && (goalInReach || weapon->getConeDir() != 0)) {
      reach = Utility::calculateFireTiles(unit->getTemplateID(), weapon->getConeDir(), maxR,
                                          cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), reach, minR < 1,
                                          minR);
      goalInReach = CountedTileList::contains(reach, goal->getMapPositionX(), goal->getMapPositionY());
    }
    if (goalInReach) fireTerm = -500;
  }

  // 9000000 per tile leaves int32 from 239 tiles on; such a tile scores the largest value.
  const int64_t farTerm = dG > moveRadius && moveRadius > 0 ? std::min<int64_t>(kFarStep * dG, INT_MAX) : 0;
  // With ranges 1 to 4, a target 6 tiles away costs 1200, one 3 tiles away earns -1000, and one 1
  // tile away costs 800. Without a target tile the distance is 0, so the last branch adds the same
  // amount to every tile.
  int64_t rangeTerm = 0;
  if (dT > maxR) {
    rangeTerm = 200 * static_cast<int64_t>(dT);
  } else if (dT > minR) {
    rangeTerm = -1000;
  } else {
    rangeTerm = 200 * static_cast<int64_t>(maxR);
  }
  return clampToInt(static_cast<int64_t>(t.camo) + t.terrain + t.fortify + t.sight + t.trench + farTerm + rangeTerm +
                    fireTerm);
}

// Both area terms grow with the radius and add up: at radius 3, a tile in the target area gets
// -300, a reserved one -600, and one in both -900.
int AiUtility::calculateTileValueSearchArea(HexTile* tile, Unit* unit, HexTile*,
                                            const std::vector<HexTile*>& targetArea,
                                            const std::vector<HexTile*>& reserved, int radius) {
  const TileTerms t = termsFor(tile, unit);
  const int64_t inArea = contains(targetArea, tile) ? -100 * static_cast<int64_t>(radius) : 0;
  const int64_t inReserved = contains(reserved, tile) ? -200 * static_cast<int64_t>(radius) : 0;
  // The camouflage bonus depends on the tile alone here, whatever the unit can do, so t.camo is
  // left out of the sum.
  return clampToInt(static_cast<int64_t>(allowsCamouflage(tile) ? -150 : 0) + t.terrain + t.fortify + t.sight +
                    t.trench + inArea + inReserved);
}

int AiUtility::calculateTileValueMoveOutBorder(HexTile* tile, Unit* unit) {
  const TileTerms t = termsFor(tile, unit);
  return (allowsCamouflage(tile) ? -150 : 0) + t.terrain + t.fortify + t.sight + t.trench;
}

// The order must not be null. Its positioning type decides which of the other arguments matter; an
// unlisted type rates every tile 0 and so expresses no preference.
int AiUtility::scoreTile(Order* order, HexTile* tile, Unit* unit, Unit* leader, HexTile* goal,
                         const std::vector<HexTile*>& targetArea, const std::map<int, HexTile*>& chosen,
                         int memberIndex, const std::vector<HexTile*>& reserved) {
  switch (order->getPositioningType()) {
    case POSITIONING_MOVE:
      return calculateTileValueMove(tile, unit, leader, goal, targetArea, chosen);
    case POSITIONING_DEFEND:
      return calculateTileValueDefend(order, tile, unit, goal, targetArea, memberIndex);
    case POSITIONING_ATTACK:
      // The target is looked up by id for each tile rated, so the order holds no pointer to a unit
      // here.
      return calculateTileValueAttack(tile, unit, goal, Unit::getUnitByID(order->getTargetUnitId()),
                                      order->getMoveRadius());
    case POSITIONING_SEARCH_AREA:
      return calculateTileValueSearchArea(tile, unit, goal, targetArea, reserved, order->getTargetRadius());
    case POSITIONING_MOVE_OUT_BORDER:
      return calculateTileValueMoveOutBorder(tile, unit);
    default:
      return 0;
  }
}

}  // namespace dunefront
