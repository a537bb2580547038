/*
 * Helpers for the attack tests: build a unit table from JSON fragments, spawn units from it
 * through the real factory, and reach their weapons. loadTemplates comes before spawn, because a
 * template id is a position in the list it was given.
 */
#include "AttackWorld.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace attack {

void AttackWorld::loadTemplates(const std::vector<std::string>& templates, bool withBarrier) {
  std::string source =
      R"({"units":{"categories":["UNIT_CAT_INFANTRY","UNIT_CAT_TANK","UNIT_CAT_TRUCK","UNIT_CAT_ARTILLERY",
      "UNIT_CAT_ANTIAIR","UNIT_CAT_AIR","UNIT_CAT_BUNKER")";
  // Closes the category list, after adding an eighth entry if asked, and opens the template list.
  source += withBarrier ? R"(,"UNIT_CAT_BARRIER"],"templates":[)" : R"(],"templates":[)";
  for (size_t i = 0; i < templates.size(); ++i) {
    // Commas go between templates only, so an empty list still gives valid JSON.
    if (i > 0) source += ",";
    source += templates[i];
  }
  source += "]}}";
  loadUnitTable(source);
}

Unit* AttackWorld::spawn(int templateId, int playerIndex, int x, int y, int squadId) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, playerIndex,
                                                                         x, y, squadId, nullptr);
}

void AttackWorld::reveal(int x, int y) {
  // Fog is kept per player, so both have to be cleared.
  for (int i = 0; i < 2; ++i) map()->getTile(x, y)->setHasFogOfWar(player(i), false, false);
}

AttackHandlerComponent* AttackWorld::handlerOf(const Unit* unit) { return unit->getAttackHandlerComp(); }

AttackComponent* AttackWorld::weaponOf(const Unit* unit, int index) {
  const std::vector<AttackComponent*> weapons = unit->getAttackHandlerComp()->getAttackComps();
  // An index past the last weapon gives nullptr, for example index 1 on a unit with one weapon.
  return index < static_cast<int>(weapons.size()) ? weapons[static_cast<size_t>(index)] : nullptr;
}

}  // namespace attack
