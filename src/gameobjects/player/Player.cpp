#include "gameobjects/player/Player.h"

#include <algorithm>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"

Player::~Player() {
  std::vector<Unit*> units;
  units.swap(units_);
  leaderUnits_.clear();
  for (Unit* unit : units) {
    unit->dispose();
    unit->release();
  }
}

bool Player::initWithFraction(int factionId, int playerIndex, int, int, int, bool) {
  if (!initWithContext(nullptr)) {
    return false;
  }
  factionId_ = factionId;
  playerIndex_ = playerIndex;
  return true;
}

std::string Player::getFactionSuffix() const { return dunefront::Utility::getFactionSuffix(factionId_); }

bool Player::isMyTurn() const {
  Context* root = dunefront::Utility::getApplicationContext();
  return root && root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER) == static_cast<const cocos2d::Ref*>(this);
}

void Player::addUnit(Unit* unit) {
  if (!unit) {
    return;
  }
  unit->retain();
  units_.push_back(unit);
  if (unit->getLeaderUnitComp()) {
    leaderUnits_.push_back(unit);
  }
}

void Player::removeUnit(Unit* unit, bool removeFromScene) {
  const auto leader = std::find(leaderUnits_.begin(), leaderUnits_.end(), unit);
  if (leader != leaderUnits_.end()) {
    leaderUnits_.erase(leader);
  }
  const auto it = std::find(units_.begin(), units_.end(), unit);
  if (it == units_.end()) {
    return;
  }
  units_.erase(it);
  if (removeFromScene && unit->getParent()) {
    unit->removeFromParentAndCleanup(true);
  }
  unit->release();
}

bool Player::canSeeTile(HexTile* tile) const {
  return tile && std::find(visibleTiles_.begin(), visibleTiles_.end(), tile) != visibleTiles_.end();
}
