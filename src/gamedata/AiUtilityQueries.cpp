/*
 * Answers what a computer player asks about units and tiles: who stands around a target, where
 * cargo can get off, what a weapon can hit or reach, and which units can camouflage or fortify.
 * Each query works from its arguments and the current map and keeps no state between calls. Null
 * units and bad weapon indexes get an ordinary answer, usually false or an empty list;
 * canUnloadOnPos instead answers true when nothing is loaded. The local helpers supply
 * neighbouring tiles, squad members and weapon records to several of the queries.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gamedata/AiUtility.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace dunefront {

namespace {

// Hidden by the mechanic of bit 1.
constexpr uint8_t kHiddenByCamouflage = 1;

// The map is taken from the tile itself, so the tile must not be null.
std::vector<HexTile*> tilesAround(HexTile* tile) { return Utility::getTilesArroundTile(tile, tile->getMap()); }

// Gives an empty list for a unit without a player, for a human player's unit and for a squad the
// AI data does not know, so callers can use the size without further checks.
std::vector<Unit*> squadOf(Unit* unit) {
  Player* player = unit->getPlayer();
  if (!player || !player->getIsAI()) return {};
  AiData* aiData = AiData::getFromPlayer(player);
  SquadData* squad = aiData ? aiData->getSquadData(unit->getSquadId()) : nullptr;
  return squad ? squad->getSquadMembers() : std::vector<Unit*>();
}

// The weapon record of a template, or null with a log line: indexes come from orders and
// scripts, and a bad one must not end the match.
const CombatUnitData* weaponRecord(int templateId, int weaponIndex, const char* caller) {
  const UnitData* data = UnitData::get(templateId);
  if (!data || weaponIndex < 0 || weaponIndex >= static_cast<int>(data->combatData.size())) {
    cocos2d::log("AiUtility::%s: template %d has no weapon %d", caller, templateId, weaponIndex);
    return nullptr;
  }
  // The pointer leads into the template's own data, so callers read it and must not delete it.
  return &data->combatData[static_cast<size_t>(weaponIndex)];
}

// Compares players only, so a unit of any other player counts, whatever its relation to the owner.
// Units without a player are ignored.
bool neighbourOfOtherPlayer(Unit* unit, HexTile* tile) {
  for (HexTile* around : tilesAround(tile)) {
    for (Unit* other : around->getUnits()) {
      if (other && other->getPlayer() && other->getPlayer() != unit->getPlayer()) return true;
    }
  }
  return false;
}

}  // namespace

// Tells whether there is still room for the squad around a capturable target. The limit is the
// smaller of squad size and count, and the answer turns false once the units counted around the
// target reach it.
bool AiUtility::moveUnitOnTargetUnit(Unit* target, Unit* unit, const std::vector<int>& ids, int count) {
  if (!target || !unit || !target->getIsCapturable()) return false;
  HexTile* targetTile = target->getCurrentTile();
  if (!targetTile) return false;
  const int limit = std::min(static_cast<int>(squadOf(unit).size()), count);
  // Only ids within the limit are compared. With a limit of 2 and ids {7, 9, 4}, unit 4 is not
  // counted.
  const int listed = std::min(limit, static_cast<int>(ids.size()));
  int counter = 0;
  for (HexTile* tile : tilesAround(targetTile)) {
    const std::vector<Unit*> units = tile->getUnits();
    if (units.empty()) continue;
    for (Unit* standing : units) {
      if (!standing) continue;
      const bool ownSide = standing->getPlayer() == unit->getPlayer();
      // Without an id list, each unit of the same player counts towards the limit.
      if (ids.empty()) {
        if (ownSide) ++counter;
        continue;
      }
      counter += static_cast<int>(std::count(ids.begin(), ids.begin() + listed, standing->getID()));
      // When the limit exceeds the list, own units outside the list fill the rest. With limit 3
      // and ids {7, 9}, units 7 and 9 plus one unlisted own unit reach 3, and the answer is false.
      if (limit > static_cast<int>(ids.size()) && ownSide &&
          std::find(ids.begin(), ids.end(), standing->getID()) == ids.end()) {
        ++counter;
      }
    }
    // The counter runs on across tiles. The test comes after a tile's units are counted, and empty
    // tiles skip it, so a limit of 0 still gives true when nobody stands around the target.
    if (counter >= limit) return false;
  }
  return true;
}

// Picks up to count units standing around a capturable target: first those named in ids, in the
// order of that list, then others in the order they were found. Owners are not compared.
std::vector<Unit*> AiUtility::getBestDefendUnitsOnTargetUnit(Unit* target, Unit*, const std::vector<int>& ids,
                                                             int count) {
  std::vector<Unit*> chosen;
  HexTile* targetTile = target && target->getIsCapturable() ? target->getCurrentTile() : nullptr;
  // Refusing counts below 1 here keeps the later cast to size_t from turning a negative count into
  // a huge one.
  if (!targetTile || count < 1) return chosen;
  std::vector<Unit*> around;
  for (HexTile* tile : tilesAround(targetTile)) {
    for (Unit* standing : tile->getUnits()) {
      if (standing) around.push_back(standing);
    }
  }
  const size_t wanted = static_cast<size_t>(count);
  const size_t listed = std::min(ids.size(), wanted);
  for (size_t i = 0; i < listed && chosen.size() < wanted; ++i) {
    for (Unit* standing : around) {
      if (standing->getID() == ids[i] && chosen.size() < wanted) chosen.push_back(standing);
    }
  }
  // Fills the remaining places; the search in chosen keeps a unit already picked by id from being
  // added again.
  for (Unit* standing : around) {
    if (chosen.size() >= wanted) break;
    if (std::find(chosen.begin(), chosen.end(), standing) == chosen.end()) chosen.push_back(standing);
  }
  return chosen;
}

bool AiUtility::getTileIsAccesible(HexTile* tile, Unit* unit) {
  if (!tile || !unit) return false;
  // The unit's own tile is accepted even if the access test refuses it.
  return tile->isAccessibleByUnit(unit, true, false, tile, false, false) || tile == unit->getCurrentTile();
}

// True if the first loaded unit could step onto at least one tile around the given one. That tile
// must be accessible to the cargo and its index must be in the transporter's unload list; meeting
// one condition is not enough.
bool AiUtility::canUnloadOnPos(Unit* transporter, HexTile* tile) {
  TransportComponent* transport = transporter ? transporter->getTransportComp() : nullptr;
  // Without a loaded unit there is nobody who could fail to get off.
  if (!transport || transport->getLoadedUnits().empty() || !transport->getLoadedUnits().front()) return true;
  Unit* cargo = transport->getLoadedUnits().front();
  const UnitData* data = transporter->getUnitData();
  if (!data || data->transportData.empty() || !tile) {
    cocos2d::log("AiUtility::canUnloadOnPos: unit %d has no transport record", transporter->getID());
    return false;
  }
  const std::vector<int>& allowed = data->transportData.front().unloadTileCategories;
  for (HexTile* around : tilesAround(tile)) {
    if (!around->isAccessibleByUnit(cargo, false, false, around, false, false)) continue;
    if (std::find(allowed.begin(), allowed.end(), around->getTileIndex()) != allowed.end()) return true;
  }
  return false;
}

bool AiUtility::isVisibleForAiUnit(Unit* viewer, Unit* target, bool flag) {
  if (!viewer || !target) return false;
  const UnitData* data = viewer->getUnitData();
  // The fog argument is true only for a viewer with movement data and with flag unset.
  const bool ignoreFog = data && !data->movementData.empty() && !flag;
  return !target->getIsHiddenByMechanic(ignoreFog, nullptr);
}

bool AiUtility::canTechnicallyAttackWithSwitch(Unit* unit, Unit* target, int switchIndex, int weaponIndex) {
  if (!unit || !target) return false;
  SwitchComponent* form = unit->getSwitchComp(switchIndex);
  if (!form) {
    cocos2d::log("AiUtility::canTechnicallyAttackWithSwitch: unit %d has no switch %d", unit->getID(), switchIndex);
    return false;
  }
  // The weapon comes from the template of the switched form, not from the one the unit has now.
  const CombatUnitData* weapon = weaponRecord(form->getTemplateID(), weaponIndex, "canTechnicallyAttackWithSwitch");
  if (!weapon) return false;
  int category = target->getCategory();
  const AirplaneComponent* plane = target->getAirplaneComp();
  // A landed plane is rated by its landed category, so a weapon's value against it can differ from
  // that in flight.
  if (plane && plane->isLanded()) category = plane->getLandedCat();
  // The category indexes strongAgainst, so one beyond the table means the weapon cannot attack:
  // with 5 entries, 0 to 4 are valid.
  if (category < 0 || category >= static_cast<int>(weapon->strongAgainst.size())) return false;
  return weapon->strongAgainst[static_cast<size_t>(category)] > 0.0f;
}

// Builds the ring between minimum and maximum range first, then lets calculateFireTiles replace it
// for direct-firing or cone weapons. The position holds tile coordinates, and -1 in either one
// gives an empty list.
std::vector<HexTile*> AiUtility::getAttackRangeFor(cocos2d::Vec2 position, int templateId, int weaponIndex) {
  std::vector<HexTile*> tiles;
  const CombatUnitData* weapon = weaponRecord(templateId, weaponIndex, "getAttackRangeFor");
  if (!weapon || weapon->firingRange < 1) return tiles;
  const int x = ruleTrunc(position.x);
  const int y = ruleTrunc(position.y);
  if (x == -1 || y == -1 || !HexMap::currentMap) return tiles;
  std::vector<int> reach = PathFinder::getTilesInRange(x, y, weapon->firingRange, weapon->minFiringRange);
  if (weapon->hasDirectFiring || weapon->coneDir >= 1) {
    reach = Utility::calculateFireTiles(templateId, weapon->coneDir, weapon->firingRange, position, reach,
                                        weapon->minFiringRange < 1, weapon->minFiringRange);
  }
  CountedTileList::forEach(reach, [&tiles](int column, int row) {
    // Coordinates for which the map has no tile are dropped, so the result holds no null pointers.
    if (HexTile* tile = HexMap::currentMap->getTile(column, row)) tiles.push_back(tile);
  });
  return tiles;
}

int AiUtility::getCountCamouflagedUnits(const std::vector<Unit*>& units) {
  return static_cast<int>(std::count_if(units.begin(), units.end(), [](Unit* u) { return u && u->isCamouflaged(); }));
}

int AiUtility::getCountFortifiedUnits(const std::vector<Unit*>& units) {
  return static_cast<int>(std::count_if(units.begin(), units.end(), [](Unit* u) { return u && u->getIsFortified(); }));
}

std::vector<Unit*> AiUtility::getUnitsAbleToCamouflage(const std::vector<Unit*>& units) {
  std::vector<Unit*> able;
  for (Unit* unit : units) {
    if (!unit) continue;
    const UnitCamouflage* camouflage = unit->getCamoComp();
    // Only a component that reports a block rules the unit out here; having no component does not.
    if (camouflage && camouflage->getIsCamoBlocked()) continue;
    if (!unit->getCanCamouflage(true)) continue;
    HexTile* tile = unit->getCurrentTile();
    if (!tile || !tile->getTileData() || !tile->getTileData()->camouflageAllowed) continue;
    if (unit->isCamouflaged() || unit->getIsHiddenBy(kHiddenByCamouflage) || unit->getIsFortified()) continue;
    // The neighbour search comes last because it walks the surrounding tiles and their units,
    // while the earlier tests look at the unit and its own tile.
    if (neighbourOfOtherPlayer(unit, tile)) continue;
    able.push_back(unit);
  }
  return able;
}

// Unlike the camouflage query, this one does not look at neighbouring units. A camouflaged or
// already fortified unit is left out.
std::vector<Unit*> AiUtility::getUnitsAbleToFortify(const std::vector<Unit*>& units) {
  std::vector<Unit*> able;
  for (Unit* unit : units) {
    if (!unit || !unit->getCanFortify(true)) continue;
    HexTile* tile = unit->getCurrentTile();
    if (!tile || !tile->getTileData() || !tile->getTileData()->fortifyAllowed) continue;
    if (unit->getIsFortified() || unit->isCamouflaged() || unit->getIsHiddenBy(kHiddenByCamouflage)) continue;
    able.push_back(unit);
  }
  return able;
}

}  // namespace dunefront
