/*
 * Answers whether one unit may attack, see or suppress another, and which tiles surround a tile.
 * canAttack is the full check: it rules out dead, hidden, friendly and exhausted cases, passes the
 * chosen weapon to canTechnicallyAttack for the category match, and looks at the fire range last.
 * The functions read the current map and the active player from shared state. Null units lead to a
 * refusal or an empty list.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace dunefront {

namespace {

const char* const kBunkerCategory = "UNIT_CAT_BUNKER";
const char* const kBarrierCategory = "UNIT_CAT_BARRIER";
const char* const kTruckCategory = "UNIT_CAT_TRUCK";

// Matches only a bunker that has a transport component with nobody loaded; canAttack refuses such
// an attacker because there is no crew to fire.
bool isEmptyBunker(const Unit* unit) {
  const TransportComponent* transport = unit->getTransportComp();
  return transport && transport->getLoadedUnits().empty() && unit->getCategoryString() == kBunkerCategory;
}

bool isHiddenFrom(const Unit* target, const Unit* attacker) {
  // Null outside replays: the active player, as the turn itself asked.
  if (target->getIsHiddenByMechanic(false, ActionRecorder::replayedPlayer())) return true;
  return attacker->getPlayer() && target->isSignalUnitUnderFoW(attacker->getPlayer());
}

// A negative maximum switches the ammunition check off. With 1 round left and a consumption of 2,
// a maximum of 5 refuses the attack, while a maximum of -1 allows it. ignoreLimits skips both the
// attack count and the ammunition.
bool hasAttackLeft(const AttackHandlerComponent* handler, bool ignoreLimits) {
  if (ignoreLimits) return true;
  if (handler->getCurrentNumAttacks() <= 0) return false;
  const bool noAmmo =
      handler->getCurrentAmmunition() < handler->getAmmoConsumption() && handler->getMaxAmmunition() >= 0;
  return !noAmmo;
}

// Asks the attacker's fire-range component for the weapon's tiles and looks the target up.
bool targetInFireRange(Unit* attacker, Unit* target, AttackComponent* weapon) {
  // The request has to come before the context is read, because the answer is picked up there
  // under kFireRangeKey. The weapon's index tells the component which weapon to compute for.
  attacker->scheduleTask(TaskData(TASK_FIRE_RANGE, 2, weapon->getUnitDataIndex()));
  Context* context = attacker->getContext();
  auto* tiles = context ? dynamic_cast<cocos2d::__Array*>(context->get(CalculateFireRange::kFireRangeKey)) : nullptr;
  if (tiles == nullptr) return false;
  // An area weapon that already has a target tile is tested against that tile, not against the one
  // the target stands on.
  HexTile* targetTile = weapon->getAoeTargetTile();
  if (targetTile == nullptr && HexMap::currentMap) {
    targetTile = HexMap::currentMap->getTile(target->getMapPositionX(), target->getMapPositionY());
  }
  return targetTile && tiles->containsObject(targetTile);
}

}  // namespace

bool Utility::canAttack(Unit* attacker, Unit* target, bool checkRange, bool ignoreHidden, AttackComponent* weapon,
                        bool ignoreLimits) {
  if (attacker == nullptr || target == nullptr) return false;
  if (target->getCurrentHealth() < 1 || !target->getIsAttackable()) return false;
  if (isEmptyBunker(attacker)) return false;
  // Without a given weapon the attacker picks the one that fits this target; the same weapon then
  // serves the category and range checks below.
  if (weapon == nullptr) weapon = attacker->getCombatComp(target);
  if (weapon == nullptr) return false;
  const bool hidden = !ignoreHidden && isHiddenFrom(target, attacker);
  // An attacker without a player can never attack, and units of the same player never attack each
  // other.
  if (attacker->getPlayer() == nullptr || attacker->getPlayer() == target->getPlayer()) return false;
  // Attackers with a mine component may hit hidden targets, and further down they also skip the
  // range check.
  if (hidden && attacker->getMineComp() == nullptr) return false;
  const AttackHandlerComponent* handler = attacker->getAttackHandlerComp();
  if (handler == nullptr || !hasAttackLeft(handler, ignoreLimits)) return false;
  // Runs before the range check, so a weapon that cannot hurt the target never triggers the
  // fire-range request.
  if (!canTechnicallyAttack(attacker, target, weapon)) return false;
  if (attacker->getMineComp() != nullptr || !checkRange) return true;
  return targetInFireRange(attacker, target, weapon);
}

bool Utility::canTechnicallyAttack(Unit* attacker, Unit* target, AttackComponent* weapon) {
  if (attacker == nullptr || target == nullptr) return false;
  if (weapon == nullptr) weapon = attacker->getCombatComp(target);
  if (weapon == nullptr) return false;
  int category = target->getCategory();
  const AirplaneComponent* targetPlane = target->getAirplaneComp();
  // A landed aircraft is hit as its landed category, so weapons made for ground targets can reach
  // it and the strength against its flying category no longer counts.
  if (targetPlane && targetPlane->isLanded()) category = targetPlane->getLandedCat();
  const AirplaneComponent* plane = attacker->getAirplaneComp();
  bool able = true;
  if (plane && plane->isLanded()) {
    Player* owner = attacker->getPlayer();
    // A landed plane may attack only for an AI player and only during its own turn; for other
    // owners, or with no owner, it is unable to.
    able = owner && owner->getIsAI() && attacker->getIsMyTurn();
  }
  return able && weapon->getStrongAgainst(category) > 0.0f;
}

// Judges from the active player's side: fog on the unit's tile hides it first, then a hiding
// mechanic does, though the active player's own units stay visible despite the mechanic.
bool Utility::isUnitVisisble(Unit* unit) {
  if (unit == nullptr || HexMap::currentMap == nullptr) return false;
  Context* root = getApplicationContext();
  Player* active = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
  const HexTile* tile = HexMap::currentMap->getTile(unit->getMapPositionX(), unit->getMapPositionY());
  if (tile == nullptr || tile->getHasFogOfWar(active, nullptr)) return false;
  return !(unit->getIsHiddenByMechanic(false, nullptr) && unit->getPlayer() != active);
}

bool Utility::canBeSuppressed(Unit* unit) {
  if (unit == nullptr) return false;
  const std::string category = unit->getCategoryString();
  if (category == kBarrierCategory) return false;
  if (unit->getSuppressComp() != nullptr) {
    // Without a transport component nothing is loaded, so there is nobody to suppress.
    const TransportComponent* transport = unit->getTransportComp();
    if (transport == nullptr || transport->getLoadedUnits().empty()) return false;
  }
  // Passing no target asks whether the unit has a weapon at all. Trucks are the exception that can
  // be suppressed without one.
  if (unit->getCombatComp(nullptr) != nullptr) return true;
  return category == kTruckCategory;
}

std::vector<HexTile*> Utility::getTilesArroundTile(HexTile* tile, HexMap* map) {
  std::vector<HexTile*> around;
  if (tile == nullptr || map == nullptr) return around;
  const int x = tile->getMapPositionX();
  const int y = tile->getMapPositionY();
  // Odd rows sit half a tile further right, so the lower column among the neighbours above and
  // below depends on the row. Tile (3, 1) has left = 3 and touches columns 3 and 4 in rows 0 and
  // 2; tile (3, 2) has left = 2 and touches columns 2 and 3 in rows 1 and 3.
  const int left = y % 2 == 1 ? x : x - 1;
  const int positions[6][2] = {{left, y + 1}, {left + 1, y + 1}, {x - 1, y},
                               {x + 1, y},    {left, y - 1},     {left + 1, y - 1}};
  for (const auto& position : positions) {
    HexTile* neighbour = map->getTile(position[0], position[1]);
    if (neighbour) around.push_back(neighbour);
  }
  return around;
}

std::vector<HexTile*> Utility::getTilesArroundUnit(Unit* unit, HexMap* map) {
  if (unit == nullptr) return {};
  return getTilesArroundTile(unit->getCurrentTile(), map);
}

bool Utility::isLayerEqual(int a, int b) {
  if (a == b) return true;
  return (a == HexMap::LAYER_GROUND_UNITS && b == HexMap::LAYER_LANDED_AIRCRAFT) ||
         (a == HexMap::LAYER_LANDED_AIRCRAFT && b == HexMap::LAYER_GROUND_UNITS);
}

}  // namespace dunefront
