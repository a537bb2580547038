#include "gameobjects/components/AirplaneComponent.h"

#include "BackgroundMap/HexTile.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

AirplaneComponent* AirplaneComponent::createAirplaneComponentForUnit(Unit* unit, int priority, const char* name) {
  return createComponentForObject<AirplaneComponent>(unit, priority, name, 0);
}

bool AirplaneComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  if (const auto* record = templateRecord(owner, &dunefront::UnitData::airplaneData, unitDataIndex)) {
    landedCategory_ = record->landedCategory;
  }
  return true;
}

void AirplaneComponent::land() {
  landed_ = true;
  getOwner()->setLayer(kLandedLayer);
}

void AirplaneComponent::takeOff() {
  landed_ = false;
  getOwner()->setLayer(kFlyingLayer);
}

HexTile* AirplaneComponent::calculateNearestFriendlyAirfield(HexTile* from, bool freeOnly) {
  auto* plane = dynamic_cast<Unit*>(getOwner());
  if (plane == nullptr) return nullptr;
  const int fromX = from != nullptr ? from->getMapPositionX() : plane->getMapPositionX();
  const int fromY = from != nullptr ? from->getMapPositionY() : plane->getMapPositionY();
  int best = 500;
  HexTile* choice = nullptr;
  for (const auto& entry : Unit::getUnitList()) {
    Unit* base = entry.second;
    if (base == nullptr || base->getPlayer() != plane->getPlayer() || !base->isBase()) continue;
    SupplyComponent* supply = base->getSupplyComp();
    if (supply == nullptr) continue;
    for (HexTile* landing : supply->getLandingTiles()) {
      if (landing == nullptr) continue;
      if (freeOnly && landing->hasUnits() && !landing->hasUnit(plane)) continue;
      const int d = PathFinder::getDistance(fromX, fromY, landing->getMapPositionX(), landing->getMapPositionY());
      if (d < best) {
        best = d;
        choice = landing;
      }
    }
  }
  return choice;
}
