/*
 * Finds the player's bases with landing tiles in the global unit registry and measures the way to
 * them. The distance search scans the registry itself and treats the plane's own tile as taken,
 * while the tile search rebuilds friendlyAirfields_, may accept that tile and stores its choice in
 * nearestAirfield_. Both overwrite airfieldDistance_, the former with one added. Between rebuilds,
 * capture and removal events edit the list.
 */
#include <algorithm>

#include "BackgroundMap/HexTile.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

// Destroyed units may still be listed on a tile, so a non-empty list alone does not make it taken.
bool hasLivingUnit(const HexTile* tile) {
  for (const Unit* unit : tile->getUnits()) {
    if (unit && !unit->isDestroied()) return true;
  }
  return false;
}

// Players are compared by pointer, so a plane without a player matches bases without one.
bool isAirfieldOf(const Unit* base, const Player* player) {
  if (!base || base->isDestroied() || base->getPlayer() != player || !base->isBase()) return false;
  const SupplyComponent* supply = base->getSupplyComp();
  return supply && !supply->getLandingTiles().empty();
}

}  // namespace

std::vector<Unit*> AirplaneComponent::calculateFriendlyAirfields() {
  friendlyAirfields_.clear();
  for (const auto& entry : Unit::getUnitList()) {
    if (isAirfieldOf(entry.second, unit_->getPlayer())) friendlyAirfields_.push_back(entry.second);
  }
  return friendlyAirfields_;
}

int AirplaneComponent::calculateNearestFriendlyAirfieldDistance(HexTile* from) {
  const int fromX = from ? from->getMapPositionX() : unit_->getMapPositionX();
  const int fromY = from ? from->getMapPositionY() : unit_->getMapPositionY();
  int best = kNoAirfieldDistance;
  for (const auto& entry : Unit::getUnitList()) {
    Unit* base = entry.second;
    if (!base || base->isDestroied() || base->getPlayer() != unit_->getPlayer() || !base->getSupplyComp() ||
        !base->isBase()) {
      continue;
    }
    for (HexTile* landing : base->getSupplyComp()->getLandingTiles()) {
      // The plane's own tile counts as taken: the distance is what it must fly to a free one.
      if (!landing || hasLivingUnit(landing)) continue;
      best =
          std::min(best, PathFinder::getDistance(fromX, fromY, landing->getMapPositionX(), landing->getMapPositionY()));
    }
  }
  // A free tile 4 away gives 5; with none, best is still 500 and the result is 501.
  airfieldDistance_ = best + 1;
  return airfieldDistance_;
}

HexTile* AirplaneComponent::calculateNearestFriendlyAirfield(HexTile* from, bool freeOnly) {
  const int fromX = from ? from->getMapPositionX() : unit_->getMapPositionX();
  const int fromY = from ? from->getMapPositionY() : unit_->getMapPositionY();
  airfieldDistance_ = kNoAirfieldDistance;
  HexTile* choice = nullptr;
  // Rebuilt for every search: a base placed, bought or captured after this plane was made must
  // count, and one destroyed since must not be read.
  calculateFriendlyAirfields();
  for (Unit* base : friendlyAirfields_) {
    if (!base || base->getPlayer() != unit_->getPlayer() || !base->getSupplyComp() || !base->isBase()) continue;
    for (HexTile* landing : base->getSupplyComp()->getLandingTiles()) {
      if (!landing) continue;
      // The plane's own presence does not rule a tile out, so a landed plane can find the field it
      // stands on.
      if (freeOnly && hasLivingUnit(landing) && !landing->hasUnit(unit_)) continue;
      const int d = PathFinder::getDistance(fromX, fromY, landing->getMapPositionX(), landing->getMapPositionY());
      // The strict comparison keeps the first of equal tiles, and a tile 500 or more away is not
      // chosen.
      if (d < airfieldDistance_) {
        airfieldDistance_ = d;
        choice = landing;
      }
    }
  }
  nearestAirfield_ = choice;
  return choice;
}

void AirplaneComponent::onCaptureFinished(Unit* captured) {
  if (!captured || !captured->getSupplyComp() || captured->getSupplyComp()->getLandingTiles().empty()) return;
  const auto listed = std::find(friendlyAirfields_.begin(), friendlyAirfields_.end(), captured);
  // Ownership is read from the unit now: a gained base is appended once, at the end until the next
  // rebuild restores registry order, and a lost one is dropped.
  if (captured->getPlayer() == unit_->getPlayer()) {
    if (listed == friendlyAirfields_.end()) friendlyAirfields_.push_back(captured);
  } else if (listed != friendlyAirfields_.end()) {
    friendlyAirfields_.erase(listed);
  }
}

void AirplaneComponent::forgetAirfield(const Unit* base) {
  // Compares pointers without reading the base; one that is not listed leaves the list unchanged.
  friendlyAirfields_.erase(std::remove(friendlyAirfields_.begin(), friendlyAirfields_.end(), base),
                           friendlyAirfields_.end());
}
