/*
 * Creates a level's units in slices, so that the work can be spread over several frames.
 * startPlacingUnits takes a copy of the unit records, placeMoreUnits is called until it returns
 * true, endPlacingUnits sets the id counter, and loadCargo then fills the transporters. Cargo
 * comes last because it looks up carriers that must already stand and asks for new ids, which must
 * not meet those in the records.
 */
#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "gamedata/LevelData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "scenes/GameScene.h"

void GameScene::startPlacingUnits() {
  Unit::resetUnitList();
  unitsToPlace_ = dunefront::LevelData::getLevelDataById(levelId_)->getUnitData();
  unitsPlaced_ = 0;
  highestPlacedId_ = 0;
}

bool GameScene::placeMoreUnits(int count) {
  UnitFactory* factory = UnitFactory::sharedInstance();
  // count is spent on records, not on created units, so a refused record uses up one too. With 10
  // records and a count of 4 the calls take 4, 4 and 2, and the third returns true.
  for (; count > 0 && unitsPlaced_ < unitsToPlace_.size(); --count) {
    dunefront::LevelDataUnit& entry = unitsToPlace_[unitsPlaced_++];
    // Noted before the unit is created, so the id of a unit that is left out is not handed out
    // again either.
    highestPlacedId_ = std::max(highestPlacedId_, entry.unitId);
    Unit* unit = factory->createPlayerUnitWithUnitTemplate(entry.unitId, entry.templateId, entry.playerIndex, entry.x,
                                                           entry.y, entry.squadId, &entry);
    if (unit == nullptr) {
      cocos2d::log("GameScene: unit %d of level %d is left out", entry.unitId, levelId_);
      continue;
    }
    // Every unit starts behind the fog; the first turn's fog pass shows what its side sees.
    // Mines keep their own hiding.
    if (unit->getMineComp() == nullptr) unit->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
    // The record names a direction as direction + 1; 0 keeps the template's.
    if (entry.faceDirection >= 1) {
      // A 3 in the record becomes direction 2.
      unit->setCurrentFaceDirection(entry.faceDirection - 1);
      unit->scheduleTask(TaskData(TASK_REFRESH_SPRITE_DIRECTION, 0, 0));
    }
  }
  return unitsPlaced_ >= unitsToPlace_.size();
}

void GameScene::endPlacingUnits() {
  Unit::setCountUnitIDs(highestPlacedId_);
  unitsToPlace_.clear();
  // clear() alone would keep the vector's memory.
  unitsToPlace_.shrink_to_fit();
  unitsPlaced_ = 0;
  // No computer order or priority survives from an earlier match.
  Order::resetOrders();
  AttackOrder::clearPriorities();
  AttackOrder::clearPrioritiesOrder();
}

void GameScene::loadCargo() {
  UnitFactory* factory = UnitFactory::sharedInstance();
  for (const dunefront::LevelDataUnit& entry : dunefront::LevelData::getLevelDataById(levelId_)->getUnitData()) {
    if (entry.carriedTemplateId == -1) continue;
    Unit* carrier = Unit::getUnitByID(entry.unitId);
    // A carrier that was left out during placing gives null here and is logged like one that
    // cannot carry.
    TransportComponent* transport = carrier ? carrier->getTransportComp() : nullptr;
    if (transport == nullptr || !transport->canTransportUnit(entry.carriedTemplateId)) {
      cocos2d::log("GameScene: unit %d of level %d cannot carry its cargo", entry.unitId, levelId_);
      continue;
    }
    // A full transporter would hold more than it has room for.
    if (!transport->hasSpace()) {
      cocos2d::log("GameScene: unit %d of level %d has no room for its cargo", entry.unitId, levelId_);
      continue;
    }
    Unit* cargo = factory->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), entry.carriedTemplateId,
                                                            entry.playerIndex, -1, -1, carrier->getSquadId(), nullptr);
    if (cargo == nullptr) {
      cocos2d::log("GameScene: the cargo of unit %d of level %d is left out", entry.unitId, levelId_);
      continue;
    }
    // The link has two sides: the transporter takes the cargo in, then the cargo learns its
    // carrier.
    transport->loadUnit(cargo);
    cargo->setTransportingUnit(carrier, false);
  }
}
