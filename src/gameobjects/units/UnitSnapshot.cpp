/*
 * Copies a unit's state into a SerializableUnit and puts such a record back onto a living unit.
 * Saving fills the plain fields first and then lets the components add theirs through a task.
 * Restoring checks the record before touching anything, then sets owner and squad, values, cargo
 * and position, and hands the record to the components last, so they see the unit in its final
 * place. In both directions -1 stands for no player and no transporter.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace {

// Null when there is no application context or it holds no player list; the callers treat that as
// finding no player.
CCPlayerList* matchPlayers() {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? dynamic_cast<CCPlayerList*>(root->get(Context::CONTEXT_KEY_PLAYER_LIST)) : nullptr;
}

}  // namespace

SerializableUnit Unit::toSerializable() {
  SerializableUnit record;
  record.reserved19 = -1;
  record.unitId = id_;
  record.templateId = templateId_;
  record.playerIndex = player_ ? player_->getPlayerIndex() : -1;
  record.currentHealth = currentHealth_;
  record.currentFuel = currentFuel_;
  record.supplyLoad = supplyComp_ ? supplyComp_->getCurrentSupplyLoad() : 0;
  record.transporterId = transportingUnit_ ? transportingUnit_->getID() : -1;
  record.fortified = fortified_ ? 1 : 0;
  record.camouflaged = camouflaged_ ? 1 : 0;
  record.killedUnits = killedUnits_;
  // A carried unit has no place of its own on the map, so -1, -1 is stored whatever position it
  // still remembers.
  record.mapX = transportingUnit_ ? -1 : getMapPositionX();
  record.mapY = transportingUnit_ ? -1 : getMapPositionY();
  record.faceDirection = currentFaceDirection_;
  record.actionPoints = currentActionPoints_;
  record.numTransports = currentNumTransports_;
  record.squadId = squadId_;
  record.removedReinforcements = removedReinforcements_;
  record.removedReinforcementsCount = static_cast<int32_t>(removedReinforcements_.size());
  record.mineDetected = mineComp_ && mineComp_->isDetected() ? 1 : 0;
  record.lastPlayer = lastPlayer_;
  record.attackable = attackable_;
  record.canBeCaptured = canBeCaptured_;
  record.canBeTransported = canBeTransported_;
  if (trenchifyComp_) {
    record.trenchified = trenchifyComp_->getIsTrenchified();
  }
  // The task carries a pointer to this local record, so whoever handles it must write during the
  // call and not keep the pointer.
  scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &record));
  return record;
}

// Records come from savegames and from turn data an opponent sends: every index is checked
// before anything changes.
bool Unit::checkSerializable(const SerializableUnit& record) const {
  if (record.playerIndex != -1) {
    CCPlayerList* players = matchPlayers();
    if (!players || !players->getPlayerOfIndex(record.playerIndex)) {
      cocos2d::log("Unit %d: refused a snapshot naming player %d, which is not in the player list", id_,
                   record.playerIndex);
      return false;
    }
  }
  if (record.transporterId != -1) {
    Unit* carrier = getUnitByID(record.transporterId);
    // A unit cannot be its own carrier. The carrier must already exist when the record is applied,
    // since it is looked up by id.
    if (!carrier || carrier == this) {
      cocos2d::log("Unit %d: refused a snapshot naming carrier %d, which is no other living unit", id_,
                   record.transporterId);
      return false;
    }
  }
  if (!dunefront::UnitData::get(record.templateId)) {
    cocos2d::log("Unit %d: refused a snapshot naming template %d, which is not in the template table", id_,
                 record.templateId);
    return false;
  }
  return true;
}

void Unit::restorePlayer(int playerIndex) {
  CCPlayerList* players = matchPlayers();
  Player* player = playerIndex == -1 || !players ? nullptr : players->getPlayerOfIndex(playerIndex);
  // Stopping here spares an unchanged owner a needless removal and re-adding.
  if (player == player_) {
    return;
  }
  // The old player may hold the last reference but one.
  retain();
  if (player_) {
    player_->removeUnit(this, false);
  }
  if (player) {
    player->addUnit(this);
  }
  if (auto* flag = dynamic_cast<FractionFlag*>(getObjectComponent("fraction_flag"))) {
    flag->set(player ? player->getFractionId() : -1);
  }
  setPlayer(player);
  if (hudComp_) {
    hudComp_->updateFraction();
  }
  release();
}

// A change of squad alone also runs through here: restorePlayer then returns early, but the unit
// still leaves the old squad and joins the new one.
void Unit::restoreOwnerAndSquad(int playerIndex, int squadId) {
  CCPlayerList* players = matchPlayers();
  Player* next = playerIndex == -1 || !players ? nullptr : players->getPlayerOfIndex(playerIndex);
  if (next == player_ && squadId == squadId_) {
    return;
  }
  // The computer players' squads hold their members unretained: they must follow the change.
  if (auto* computer = dynamic_cast<AiPlayer*>(player_)) {
    // Leaving must come while player_ and squadId_ still name the old squad, and joining only
    // after both hold the new values.
    computer->leaveSquad(this);
  }
  restorePlayer(playerIndex);
  squadId_ = squadId;
  if (auto* computer = dynamic_cast<AiPlayer*>(player_)) {
    computer->joinSquad(this);
  }
}

// Handles two cases: a carried unit is taken off its tile and out of the scene, and any other is
// put on the recorded tile. The carried case does not set transportingUnit_.
void Unit::restorePosition(const SerializableUnit& record) {
  // The tile the unit stands on now forgets it, or it would still be found there after the move.
  HexTile* current = getCurrentTile();
  if (record.transporterId != -1) {
    if (current) {
      current->removeUnit(this);
    }
    // Passing false keeps the node's actions and scheduled callbacks, since the unit lives on and
    // can be added to the map again.
    removeFromParentAndCleanup(false);
    setMapPosition(-1, -1);
    return;
  }
  // No tile results without a map or with a negative coordinate; the recorded position is then
  // stored, but the unit is not added to any tile.
  HexTile* tile = map_ && record.mapX >= 0 && record.mapY >= 0 ? map_->getTile(record.mapX, record.mapY) : nullptr;
  if (current && current != tile) {
    current->removeUnit(this);
  }
  if (tile) {
    setPosition(tile->getPosition());
    tile->addUnit(this);
  }
  setMapPosition(record.mapX, record.mapY);
  setIsHiddenBy(HIDDEN_BY_TRANSPORT, false, 0);
  // A unit that was out of the scene, for instance because it was carried, returns to the map
  // here. A tile that was found implies that map_ is set.
  if (!getParent() && tile) {
    map_->addChild(this);
    fadeIn(0);
  }
  scheduleTask(TaskData(TASK_REORDER, 0, 0));
  transportingUnit_ = nullptr;
}

// Returns false with nothing changed if the record is refused, and true once all of it is applied.
bool Unit::fromSerializable(const SerializableUnit& record) {
  if (!checkSerializable(record)) {
    return false;
  }
  // Changing owner and leaving the scene can each drop a reference, so the unit holds itself until
  // the last step is done.
  retain();
  restoreOwnerAndSquad(record.playerIndex, record.squadId);
  setCurrentHealth(record.currentHealth, false);
  setCurrentFuel(record.currentFuel);
  currentActionPoints_ = record.actionPoints;
  currentNumTransports_ = record.numTransports;
  currentFaceDirection_ = record.faceDirection;
  fortified_ = record.fortified != 0;
  camouflaged_ = record.camouflaged != 0;
  killedUnits_ = record.killedUnits;
  if (supplyComp_) {
    supplyComp_->setCurrentSupplyLoad(record.supplyLoad, false);
  }
  if (transportComp_) {
    // Each carrier re-links its cargo from its own restored state.
    const std::vector<Unit*> cargo = transportComp_->getLoadedUnits();
    for (Unit* loaded : cargo) {
      if (loaded) {
        loaded->setIsHiddenBy(HIDDEN_BY_TRANSPORT, false, 0);
      }
    }
    transportComp_->clearLoadedUnits();
    if (auto* transporter = dynamic_cast<UnitTransporter*>(getObjectComponent("transporter"))) {
      transporter->reduceTransportingSprite(0.0f);
    }
  }
  restorePosition(record);
  removedReinforcements_ = record.removedReinforcements;
  if (mineComp_) {
    mineComp_->setDetected(record.mineDetected == 1);
  }
  lastPlayer_ = record.lastPlayer;
  attackable_ = record.attackable;
  canBeCaptured_ = record.canBeCaptured;
  canBeTransported_ = record.canBeTransported;
  if (trenchifyComp_) {
    trenchifyComp_->setTrenchified(record.trenchified, true);
  }
  // The components get a copy, so the caller's const record cannot be changed by them. Like the
  // one used for saving, it ends with this call.
  SerializableUnit forComponents = record;
  scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &forComponents));
  scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  release();
  return true;
}
