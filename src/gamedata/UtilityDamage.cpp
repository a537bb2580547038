/*
 * Computes the damage one attack does. calculateDamage multiplies the weapon's strength, its base
 * damage and the terrain modifiers, then scales the result by the attacker's health, the distance,
 * the random spread, area and fortification, and at last the best leader bonus. Several stages
 * round to a whole number before the next, so their order is part of the rules. The current map
 * supplies the tiles, and the shared random generator is drawn from only for a real random spread.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

// Damages are recomputed by replays and by the other side of an online match, so every step is
// single precision with its own rounding; the two fused steps of the range term are the only ones.
namespace dunefront {

namespace {

constexpr float kFortifiedFactor = 0.8f;

// The tile under a unit's node, as the map's geometry finds it.
HexTile* tileUnderNode(const HexMap* map, const Unit* unit) {
  const cocos2d::Vec2 at = map->getTileCoordinates(unit->getPositionX(), unit->getPositionY());
  return map->getTile(ruleTrunc(at.x), ruleTrunc(at.y));
}

bool isTutorialMatch() {
  GlobalHud* hud = GameScene::globalHud_;
  GameScene* scene = hud ? hud->getGameScene() : nullptr;
  return scene && scene->isTutorial();
}

// A landed aircraft is rated by its landed category, the same choice canTechnicallyAttack makes,
// so a weapon allowed to attack it also has a strength here.
float strengthAgainst(const AttackComponent* weapon, const Unit* defender) {
  const AirplaneComponent* plane = defender->getAirplaneComp();
  if (plane && plane->isLanded()) return weapon->getStrongAgainst(plane->getLandedCat());
  return weapon->getStrongAgainst(defender->getCategory());
}

int baseDamage(const AttackComponent* weapon, const Unit* attacker, const Unit* defender) {
  int base = weapon->getDamage();
  const SuppressionComponent* suppression = attacker->getSuppressComp();
  if (!suppression) return base;
  if (suppression->isMarkingAsSuppressed()) base = suppression->getReducedDmg();
  // Comes second on purpose of precedence: when the attacker is marked as suppressed and also
  // suppresses this very defender, the multiplied damage replaces the reduced one.
  if (suppression->isSuppressAttack() && suppression->getTarget() == defender) base = suppression->getMultipliedDmg();
  return base;
}

// Damage falls with lost health, by at most the unit's health damage ratio. With 5 of 10 health,
// no pre-damage and a ratio of 0.5, q is 2, r and t are 0.5, u is 0.25 and the factor is 0.75.
// Pre-damage is taken off first, as if the attacker had already suffered it.
float healthFactor(const Unit* attacker, int preDamage) {
  const int64_t remaining = static_cast<int64_t>(attacker->getCurrentHealth()) - preDamage;
  // A pre-damage beyond the current health would push the factor below 1 - ratio and the damage
  // below zero; such an attacker counts as one with no health left.
  const int32_t h = remaining < 0 ? 0 : static_cast<int32_t>(remaining > INT32_MAX ? INT32_MAX : remaining);
  // With h at 0 the float division gives infinity, so r becomes 0 and the factor ends at 1 -
  // ratio; no separate branch is needed.
  const float q = static_cast<float>(attacker->getMaxHealth()) / static_cast<float>(h);
  const float r = 1.0f / q;
  const float t = 1.0f - r;
  const float u = attacker->getHealthDamageRatio() * t;
  return 1.0f - u;
}

// Adds up to sUnitMaxRangeDmg percent by distance. Type 2 gains with distance, the other types
// that get here gain when close. Take a minimum range of 0, a firing range of 3, a maximum of 20
// and 50 damage: at distance 1 the share is 0, so type 2 stays at 50 and the others reach 60; at
// distance 3 the share is 1 and the results swap.
int32_t applyRangeTerm(int32_t dmg, const AttackComponent* weapon, int rangeType, const HexTile* from,
                       const HexTile* to) {
  const int64_t distance = std::abs(PathFinder::getDistance(from->getMapPositionX(), from->getMapPositionY(),
                                                            to->getMapPositionX(), to->getMapPositionY()));
  const int64_t minRange = weapon->getMinFiringRange();
  const int64_t span = static_cast<int64_t>(weapon->getFiringRange()) - minRange;
  // One firing distance only: the term would be 0 / 0 there and infinite elsewhere.
  if (span == 1) return dmg;
  const float n = static_cast<float>(distance - minRange) - 1.0f;
  const float r = static_cast<float>(span) - 1.0f;
  const float m = static_cast<float>(sUnitMaxRangeDmg);
  const float share = n / r;
  const float f = rangeType == 2 ? share * m : std::fmaf(-share, m, m);
  const float percent = f / 100.0f;
  return ruleTrunc(std::fmaf(static_cast<float>(dmg), percent, static_cast<float>(dmg)));
}

int32_t applyRandomSpread(int32_t dmg, const CalcDmgData& data) {
  if (isTutorialMatch()) return dmg;
  float spread = 0.0f;
  // The average uses the middle of the spread and leaves the generator untouched, so a forecast
  // does not shift later draws. With limits of -10 and 20 the spread is 30 * 0.5 - 10 = 5, and 100
  // damage becomes 105. This flag wins when both are set.
  if (data.getAverageRandom()) {
    const float width = static_cast<float>(static_cast<int64_t>(sUnitMaxRandomDmg) - sUnitMinRandomDmg);
    spread = (width * 0.5f) + static_cast<float>(sUnitMinRandomDmg);
  } else if (data.getIncludeRandomValues()) {
    // Each call advances the shared generator, so an added, dropped or reordered draw changes
    // every later random result in a replay.
    spread = static_cast<float>(random.inRange(sUnitMinRandomDmg, sUnitMaxRandomDmg));
  } else {
    return dmg;
  }
  const float hundredth = static_cast<float>(dmg) / 100.0f;
  const float scaled = hundredth * spread;
  return ruleTrunc(scaled + static_cast<float>(dmg));
}

// The strongest leader of the attacker's side whose radius reaches the attacker; leaders do not
// stack and the attacker may be the leader itself.
float leaderFactor(const Unit* attacker) {
  // Starting at 1 means that a leader with a smaller multiplier never weakens the attacker. The
  // attacker must have a player, which calculateDamage checks before calling.
  float best = 1.0f;
  for (Unit* leader : attacker->getPlayer()->getLeaderUnits()) {
    if (!leader || !leader->getCurrentTile()) continue;
    const LeaderUnitComponent* aura = leader->getLeaderUnitComp();
    if (!aura) continue;
    const int distance = PathFinder::getDistance(leader->getMapPositionX(), leader->getMapPositionY(),
                                                 attacker->getMapPositionX(), attacker->getMapPositionY());
    const float multiplier = aura->getDmgMultiplier();
    if (best < multiplier && distance <= aura->getRadius()) best = multiplier;
  }
  return best;
}

}  // namespace

int Utility::calculateDamage(Unit* attacker, Unit* defender, CalcDmgData data) {
  if (!attacker || !defender) {
    cocos2d::log("Damage: no attacker or no defender");
    return 0;
  }
  const AttackComponent* weapon = attacker->getCombatComp(defender);
  if (!weapon) {
    cocos2d::log("Damage: unit %d has no weapon against unit %d", attacker->getID(), defender->getID());
    return 0;
  }
  const HexMap* map = HexMap::currentMap;
  HexTile* attackerTile = map ? tileUnderNode(map, attacker) : nullptr;
  HexTile* defenderTile = map ? tileUnderNode(map, defender) : nullptr;
  if (!attackerTile || !defenderTile || !attackerTile->getTileData() || !defenderTile->getTileData()) {
    cocos2d::log("Damage: unit %d or unit %d stands off the map", attacker->getID(), defender->getID());
    return 0;
  }

  const float strength = strengthAgainst(weapon, defender);
  const int base = baseDamage(weapon, attacker, defender);
  // Units with an airplane component ignore the terrain modifier of their tile, even when landed.
  const float attackMod = attacker->getAirplaneComp() ? 1.0f : attackerTile->getTileData()->attackMod;
  const float defenceMod = defender->getAirplaneComp() ? 1.0f : defenderTile->getTileData()->defenceMod;
  const float health = healthFactor(attacker, data.getPreDamage());
  // Rounded before health is applied; merging the two steps could change the result. Strength 0.5,
  // base 40 and modifiers of 1 give 20, and a health factor of 0.75 then gives 15.
  const int32_t plain = ruleTrunc(((strength * static_cast<float>(base)) * attackMod) * defenceMod);
  int32_t dmg = ruleTrunc(health * static_cast<float>(plain));

  const int rangeType = attacker->getRangeDmgType();
  if (rangeType != 1) dmg = applyRangeTerm(dmg, weapon, rangeType, attackerTile, defenderTile);
  dmg = applyRandomSpread(dmg, data);

  float area = 1.0f;
  // The tile an area attack is aimed at takes full damage; defenders on other tiles get the area
  // multiplier.
  if (weapon->IsAoeAttack() && defenderTile != weapon->getAoeTargetTile()) area = weapon->getAoeDmgMultiplier();
  const float fortified = defender->getIsFortified() ? kFortifiedFactor : 1.0f;
  const int32_t res = ruleTrunc((fortified * static_cast<float>(dmg)) * area);

  if (!attacker->getPlayer()) return res;
  return ruleTrunc(leaderFactor(attacker) * static_cast<float>(res));
}

}  // namespace dunefront
