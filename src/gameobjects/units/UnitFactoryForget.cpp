#include <algorithm>
#include <vector>

#include "BackgroundMap/HexTile.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace {

bool tileNames(const HexTile& tile, Unit* unit) {
  if (tile.hasUnit(unit) || tile.getMine() == unit || tile.isOccupiedByUnit(unit)) return true;
  const std::vector<Unit*> objects = tile.getObjectUnits();
  return std::find(objects.begin(), objects.end(), unit) != objects.end();
}

}  // namespace

// The tile and the transporter point at their units without holding them; once the destroy's own
// references go, a unit they still named would be read after it is freed (a unit spawned beside
// it looks through the tile for enemies it sees). The death logic and a removal take a unit off
// its tile first, but scripts, the recorder's restore and dying transports destroy units that no
// one took off, and nothing else unloads a carried unit that goes.
void UnitFactory::forgetGoneUnit(Unit* unit) {
  if (HexTile* tile = unit->getCurrentTile(); tile != nullptr && tileNames(*tile, unit)) {
    tile->removeUnit(unit);
    tile->removeUnitOccupyingTile(unit);
    unit->setMapPosition(-1, -1);
  }
  Unit* carrier = unit->getTransportingUnit();
  if (TransportComponent* transport = carrier != nullptr ? carrier->getTransportComp() : nullptr) {
    transport->unloadUnit(unit);
  }
}
