/*
 * Builds a unit from a template and places it on a map tile for a test.
 */
#include "GroundUnit.h"

#include "BackgroundMap/HexMap.h"
#include "gameobjects/units/Unit.h"

namespace battlefield {

Unit* makeGroundUnit(HexMap* map, int templateId, Player* owner, int x, int y) {
  Unit* unit = Unit::create();
  unit->setTemplateID(templateId);
  unit->setPlayer(owner);
  // Maximum health is read after the template is set, not before.
  unit->setCurrentHealth(unit->getMaxHealth(), true);
  unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  unit->setMapPosition(x, y);
  map->addOnTile(x, y, unit, HexMap::LAYER_GROUND_UNITS);
  return unit;
}

}  // namespace battlefield
