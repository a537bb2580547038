/*
 * Answers the questions that decide whether a player can go on: what is still alive, what can
 * fight, move or supply, and what can be bought. Most checks scan units_ and change nothing.
 * isStuck() combines them with the combined gold, going from direct ways to act down to what money
 * could still achieve.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/UnitUtils.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

bool living(const Unit* unit) { return unit && !unit->isDead(); }

}  // namespace

// Mines do not count as units here, and an empty list gives true.
bool Player::noUnitsLeft() const {
  return std::all_of(units_.begin(), units_.end(), [](Unit* u) { return !living(u) || u->getMineComp(); });
}

bool Player::noUnitsLeftExt(const std::vector<int>& templateIds) const {
  return std::all_of(units_.begin(), units_.end(), [&](Unit* u) {
    return !living(u) || u->getMineComp() ||
           std::find(templateIds.begin(), templateIds.end(), u->getTemplateID()) != templateIds.end();
  });
}

bool Player::onlyBaseLeft() const {
  bool base = false;
  for (Unit* u : units_) {
    if (!living(u)) continue;
    // One living unit with an attack component settles the answer, whatever else was found before
    // it.
    if (u->getAttackHandlerComp()) return false;
    base = base || u->isBase();
  }
  return base;
}

// Passing 0 accepts units that have run dry; passing 1 asks for at least one shot left.
bool Player::hasCombatUnitsLeft(int ammunition) const {
  return std::any_of(units_.begin(), units_.end(), [&](Unit* u) {
    return living(u) && u->getAttackHandlerComp() && u->getAttackHandlerComp()->getCurrentAmmunition() >= ammunition;
  });
}

bool Player::hasNoMoveableUnitsLeft() const {
  return std::none_of(units_.begin(), units_.end(), [](Unit* u) { return u && u->canMove(); });
}

bool Player::hasSupplyTruckLeft(int load) const {
  return std::any_of(units_.begin(), units_.end(), [&](Unit* u) {
    return living(u) && !u->isBase() && u->getSupplyComp() && u->getSupplyComp()->getCurrentSupplyLoad() >= load;
  });
}

bool Player::hasBaseLeft(int load) const {
  return std::any_of(units_.begin(), units_.end(), [&](Unit* u) {
    return living(u) && u->isBase() && u->getSupplyComp() && u->getSupplyComp()->getCurrentSupplyLoad() >= load;
  });
}

bool Player::canBuyAnyUnit() {
  // Without a living base that has a supply component nothing can be bought, whatever the gold.
  if (!hasBaseLeft(0)) return false;
  Player* opponent = getOpponent();
  std::vector<int> candidates;
  // Games with an AI on either side take the level's own list; an unknown level leaves it empty,
  // which gives false.
  if (getIsAI() || (opponent && opponent->getIsAI())) {
    const dunefront::LevelData* level =
        currentMap_ ? dunefront::LevelData::getLevelDataById(currentMap_->getLevelId()) : nullptr;
    if (level) candidates = level->reinforcementData;
  } else {
    candidates = dunefront::UnitUtils::getMultiplayerReinforcements(factionId_);
  }
  if (candidates.empty()) return false;
  const dunefront::UnitData* first = dunefront::UnitData::get(candidates.front());
  return first && first->price <= getCombinedGold();
}

bool Player::isStuck() {
  // Units with ammunition prevent being stuck only if some unit can move or has an enemy in range.
  if (hasCombatUnitsLeft(1)) {
    const bool anyMoves = std::any_of(units_.begin(), units_.end(), [](Unit* u) { return u && u->canMove(); });
    if (anyMoves) return false;
    if (std::any_of(units_.begin(), units_.end(), [](Unit* u) { return u && u->canAttackEnemyInRange(); })) {
      return false;
    }
  }
  if (canBuyAnyUnit()) return false;
  const int combined = getCombinedGold();
  if (hasCombatUnitsLeft(0) && combined > 149) return false;
  if (hasSupplyTruckLeft(0) && combined > 99) return false;
  // With a base, no truck and nothing affordable, 95 gold is not stuck but 89 is; without a base
  // both are.
  return combined < 90 || !hasBaseLeft(0);
}
