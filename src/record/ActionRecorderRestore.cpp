// Puts the match back to the start of the recorded turn, so that replaying its actions from the
// same random state reproduces it: units created during the turn go, units that died come back,
// switched units get their old template, and every unit takes its turn-start values.
#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"
#include "record/RestoreCheck.h"

namespace {

// Off its tile, without the tile's shadow; the unit itself stays.
void takeOffTile(Unit* unit) {
  if (HexTile* tile = RecordTiles::tileOf(unit)) {
    tile->removeUnit(unit);
    tile->removeObjectShadow();
  }
  unit->setMapPosition(-1, -1);
}

void removeDecoysOf(int unitId) {
  HexMap* map = HexMap::currentMap;
  if (!map) return;
  for (const DecoyData& decoy : map->getDecoyData()) {
    if (decoy.unitId != unitId) continue;
    if (decoy.sprite) decoy.sprite->removeFromParentAndCleanup(true);
    map->removeDecoyData(decoy);
  }
}

void switchBack(const RecordTransformData& trace) {
  Unit* old = Unit::getUnitByID(trace.unitId);
  if (!old) return;
  old->retain();
  const int x = old->getMapPositionX();
  const int y = old->getMapPositionY();
  if (RecordTiles::tileOf(old)) takeOffTile(old);
  old->setMapPosition(-1, -1);
  Unit::nullUnitInUnitList(trace.unitId);
  UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      trace.unitId, trace.oldTemplateId, RecordTiles::playerIndexOf(old), x, y, old->getSquadId(), -1, -1);
  old->scheduleTask(TaskData(TASK_UNIT_DESTROYED, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, old));
  old->release();
}

}  // namespace

bool ActionRecorder::restoreCurrentState() {
  if (snapshot_.empty()) {
    dunefront::Utility::setRandomSeed(static_cast<unsigned long>(turnStartRandomState_));
    return true;
  }
  // Read before anything is re-created: the factory announces every unit it makes.
  const RestoreCheck check(snapshot_, transforms_, createdUnitsCount_);
  const std::string fault = check.fault();
  if (!fault.empty()) {
    cocos2d::log("Restore refused: %s", fault.c_str());
    return false;
  }
  dunefront::Utility::setRandomSeed(static_cast<unsigned long>(turnStartRandomState_));
  UnitFactory* factory = UnitFactory::sharedInstance();
  const int idCount = check.idCount();

  for (const RecordTransformData& trace : transforms_) {
    if (!trace.createdUnit) {
      switchBack(trace);
      continue;
    }
    if (Unit* created = Unit::getUnitByID(trace.createdUnitId)) {
      if (RecordTiles::tileOf(created)) takeOffTile(created);
      factory->destroyUnit(created);
    }
  }

  // Ids are handed out in ascending order: the last ones belong to the turn's new units. A
  // turn-start unit the snapshot brings back leaves its tile for the one it stood on; any other
  // stays where it stands, inside its carrier if it has one.
  const int lastOldId = check.lastTurnStartId();
  std::vector<std::pair<int, int>> carried;
  for (int id = 0; id <= lastOldId; ++id) {
    Unit* unit = Unit::getUnitByID(id);
    if (!unit) continue;
    if (check.restores(id)) {
      if (RecordTiles::tileOf(unit)) takeOffTile(unit);
    } else if (Unit* carrier = unit->getTransportingUnit(); carrier && check.restores(carrier->getID())) {
      carried.emplace_back(carrier->getID(), id);
    }
  }

  std::vector<std::pair<int, int>> suppressing;
  for (const SerializableUnit& record : snapshot_) {
    if (record.currentHealth < 1) continue;
    Unit* unit = Unit::getUnitByID(record.unitId);
    if (!unit) {
      removeDecoysOf(record.unitId);
      unit = factory->createPlayerUnitWithUnitTemplate(record.unitId, record.templateId, record.playerIndex,
                                                       record.mapX, record.mapY, record.squadId, nullptr);
    }
    if (!unit || !unit->fromSerializable(record)) {
      cocos2d::log("Restore: unit %d could not be brought back to its turn-start state", record.unitId);
      continue;
    }
    if (record.transporterId != -1) carried.emplace_back(record.transporterId, record.unitId);
    if (record.suppressedUnitId != -1) suppressing.emplace_back(record.unitId, record.suppressedUnitId);
  }

  for (int id = lastOldId + 1; id <= idCount; ++id) {
    Unit* unit = Unit::getUnitByID(id);
    if (!unit) continue;
    if (!unit->getTransportingUnit()) takeOffTile(unit);
    factory->destroyUnit(unit);
  }

  for (const auto& [carrierId, cargoId] : carried) {
    Unit* carrier = Unit::getUnitByID(carrierId);
    Unit* cargo = Unit::getUnitByID(cargoId);
    if (!carrier || !cargo || !carrier->getTransportComp()) continue;
    carrier->getTransportComp()->loadUnit(cargo);
    cargo->setTransportingUnit(carrier, false);
    cargo->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  }
  for (const auto& [unitId, targetId] : suppressing) {
    Unit* unit = Unit::getUnitByID(unitId);
    Unit* target = Unit::getUnitByID(targetId);
    if (unit && target && unit->getSuppressComp()) unit->getSuppressComp()->setSuppressed(target);
  }
  for (int id = 0; id <= idCount; ++id) {
    Unit* unit = Unit::getUnitByID(id);
    if (unit && unit->isCamouflaged() && !unit->getTransportingUnit()) unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 1));
  }
  for (HexTile* tile : newSmokeTiles_) tile->setSmokeTurnCount(0);
  newSmokeTiles_.clear();
  if (HexMap* map = HexMap::currentMap) map->recalculateFogOfWar();
  return true;
}
