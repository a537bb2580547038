/*
 * Builds units in two stages and takes them apart again. createPoolUnitWithUnitTemplate makes a
 * player-less base unit, which either waits in the spawn pool or goes straight on;
 * createPlayerUnitWithUnitTemplateP then gives it a position, id, owner and feature components,
 * hides it under fog and tells it that it is assembled. Identifiers are checked before anything is
 * built, so a refused call leaves no trace in the unit list. Destroying and removing both retain
 * the unit first, take it off the list, run the task and the event, and let go of it through the
 * autorelease pool.
 */
#include "gameobjects/units/UnitFactory.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/LevelRecords.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/UnitMovementAirplane.h"
#include "gameobjects/components/UnitSupplyable.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/logic/CalculateMovementPlus.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/components/logic/ReorderComponent.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/FactoryAttach.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "gameobjects/units/UnitSpawnPool.h"

namespace {

void setSound(Unit* unit, const std::string& key, const std::string& value) {
  unit->getContext()->setString(key, value.c_str());
}

}  // namespace

UnitFactory* UnitFactory::sharedInstance() {
  // The function-local static is constructed on the first call, so the spawn pool does not exist
  // before someone asks for the factory.
  static UnitFactory instance;
  return &instance;
}

UnitFactory::UnitFactory() {
  spawnPool_ = UnitSpawnPool::create();
  // The factory holds its own reference for its whole life; the release in the destructor is its
  // counterpart.
  spawnPool_->retain();
}

UnitFactory::~UnitFactory() { spawnPool_->release(); }

// Returns a unit with one reference that belongs to the caller: takeOrBuild passes it to
// autorelease, prepareNewUnits releases it once the pool has it. A null record is allowed and
// means no rotation and no offsets.
Unit* UnitFactory::createPoolUnitWithUnitTemplate(int templateId, dunefront::LevelDataUnit* record) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (!data) {
    cocos2d::log("Unit factory: no unit template %d", templateId);
    return nullptr;
  }
  auto* unit = new Unit();
  if (!unit->init()) {
    // Nobody else has seen the unit yet, so it can be deleted directly instead of being released.
    delete unit;
    return nullptr;
  }
  // Movement and combat data are lists that may be empty. Just the first row of each feeds the
  // sounds below, and a null pointer stands for "cannot move" or "has no weapon".
  const dunefront::MovementUnitData* movement = data->movementData.empty() ? nullptr : &data->movementData.front();
  const dunefront::CombatUnitData* weapon = data->combatData.empty() ? nullptr : &data->combatData.front();
  setSound(unit, Context::CONTEXT_KEY_MOVEMENT_SOUND, movement ? movement->movementSound : "");
  setSound(unit, Context::CONTEXT_KEY_MOVEMENT_END_SOUND, movement ? movement->movementEndSound : "");
  setSound(unit, Context::CONTEXT_KEY_ATTACK_SOUND, weapon ? weapon->attackSound : "");
  setSound(unit, Context::CONTEXT_KEY_ATTACK_ANIMATION, weapon ? weapon->attackAnimation : "");
  setSound(unit, Context::CONTEXT_KEY_DEATH_SOUND, data->deathSound);
  unit->getContext()->setInt("unit.interactionmode", -1);
  unit->getContext()->setInt("touch.from.player", -1);

  unit->setPlayer(nullptr);
  unit->setTemplateID(templateId);
  unit->fillActionPoints();
  unit->fillFuel();
  unit->fillHealth();
  unit->setRotation(-10.0f);

  const float rotation = record ? record->rotation : 0.0f;
  const int offsetX = record ? record->rotationParam1 : 0;
  const int offsetY = record ? record->rotationParam2 : 0;
  // A unit whose sprite cannot be created is still returned, merely without a primary drawable.
  if (SingleSpriteComponent* drawable =
          SingleSpriteComponent::createForTemplate(unit, *data, rotation, offsetX, offsetY)) {
    unit->addObjectComponent(drawable);
    unit->setPrimaryDrawable(drawable);
  }
  if (!data->spineSocket.empty()) {
    if (SpineSocketComponent* socket = SpineSocketComponent::create(unit, 3, "spineSocket", data->spineSocket)) {
      unit->addObjectComponent(socket);
      unit->setSpineSocketComp(socket);
    }
  }
  attachNewComponent<CalculateSightRange>(unit, -1, nullptr);
  attachNewComponent<UnitSupplyable>(unit, 0, "supplyable");
  // Layer and mover are chosen together. With no movement row the unit gets the ground layer and
  // no "move" component, even if it has airplane data; with movement and airplane data it flies;
  // with movement alone it gets the ground layer and UnitMovement.
  if (!movement) {
    unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  } else if (!data->airplaneData.empty()) {
    unit->setLayer(HexMap::LAYER_FLYING_AIRCRAFT);
    attachNewComponent<UnitMovementAirplane>(unit, 0, "move");
  } else {
    unit->setLayer(HexMap::LAYER_GROUND_UNITS);
    attachNewComponent<UnitMovement>(unit, 0, "move");
  }
  if (movement) attachNewComponent<CalculateMovementPlus>(unit, -1, "movePlus");
  unit->setIsSignalUnit(data->isSignalUnit);
  unit->sortImpactSpots();
  return unit;
}

// The template is checked first, then the player. Index -1 means "no player" and passes without a
// player list; any other index needs both a list and an entry in it. The operation text serves
// only the log line.
bool UnitFactory::checkCreation(int templateId, int playerIndex, const char* operation) const {
  if (!dunefront::UnitData::get(templateId)) {
    cocos2d::log("Unit factory: %s refused template %d, which is not in the unit table", operation, templateId);
    return false;
  }
  if (playerIndex == -1) return true;
  CCPlayerList* players = MatchPlayers::playerList();
  if (!players || !players->getPlayerOfIndex(playerIndex)) {
    cocos2d::log("Unit factory: %s refused player index %d, which is not in the player list", operation, playerIndex);
    return false;
  }
  return true;
}

Unit* UnitFactory::takeOrBuild(int templateId, dunefront::LevelDataUnit* record) {
  // A pooled unit keeps the pool's reference; a new one is handed to the autorelease pool.
  if (Unit* pooled = spawnPool_->getAndRemove(templateId)) return pooled;
  Unit* unit = createPoolUnitWithUnitTemplate(templateId, record);
  if (unit) unit->autorelease();
  return unit;
}

// The order of steps matters, because the feature components read the unit while they are being
// attached. Both early returns come before the unit enters the unit list, so a null result means
// nothing was registered.
Unit* UnitFactory::createPlayerUnitWithUnitTemplateP(int id, int templateId, int playerIndex, int x, int y, int squadId,
                                                     int, int lastPlayer, bool creatorFlag,
                                                     dunefront::LevelDataUnit* record) {
  if (!checkCreation(templateId, playerIndex, "a unit")) return nullptr;
  Unit* unit = takeOrBuild(templateId, record);
  if (!unit) return nullptr;
  unit->enableEvents();
  // Has to precede addFeatureComponents: addFeatureSupply measures the distance to airfields from
  // the unit's map position.
  unit->setMapPosition(x, y);
  // Also needed before the features, since addFeatureSwitches looks up the switch links by this
  // id.
  unit->setID(id);
  unit->setSquadId(squadId);
  Unit::addUnitToUnitList(unit, id);
  // checkCreation has already proved that the list and the player exist for this index, hence no
  // null check here.
  if (playerIndex != -1) unit->setPlayer(MatchPlayers::playerList()->getPlayerOfIndex(playerIndex));

  addFeatureComponents(unit, x, y);
  unit->setLastPlayer(lastPlayer);
  // Attached after the features, so among components of priority 0 it comes behind them in task
  // order.
  attachComponent(unit, ReorderComponent::createComponentForUnit(unit, 0, nullptr));

  // Must follow addFeatureComponents, which sets the mine component that hideUnderFog tests; run
  // earlier, a mine would be treated like an ordinary unit.
  hideUnderFog(unit, x, y);
  // Sent once the components are in place, so that they can all receive it. The first argument
  // carries creatorFlag as 1 or 0.
  unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, creatorFlag ? 1 : 0, 0));
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) unit->getSwitchComp(i)->setPurchasedAndMoved(false);
  return unit;
}

HexTile* UnitFactory::tileAt(int x, int y) {
  HexMap* map = HexMap::currentMap;
  return map ? map->getTile(x, y) : nullptr;
}

// Fog is judged for the watching player, not for the unit's owner. Mines are left alone here, and
// so is a unit whose coordinates give no tile.
void UnitFactory::hideUnderFog(Unit* unit, int x, int y) {
  HexTile* tile = tileAt(x, y);
  if (!tile || unit->getMineComp()) return;
  if (tile->getHasFogOfWar(MatchPlayers::watchingPlayer(), nullptr)) unit->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
}

Unit* UnitFactory::createPlayerUnitWithUnitTemplate(int id, int templateId, int playerIndex, int x, int y, int squadId,
                                                    dunefront::LevelDataUnit* record) {
  Unit* unit = createPlayerUnitWithUnitTemplateP(id, templateId, playerIndex, x, y, squadId, 0, -1, false, record);
  if (!unit) return nullptr;
  HexTile* tile = tileAt(x, y);
  if (tile && tile->getMine()) unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  // The announcement comes last, when the unit is registered, owned, hidden if need be and on its
  // final layer.
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_CREATED, x, y, unit));
  return unit;
}

// A failed build is skipped, so the pool may gain fewer than count units; a count of zero or less
// does nothing.
void UnitFactory::prepareNewUnits(int templateId, int count) {
  for (int i = 0; i < count; ++i) {
    Unit* unit = createPoolUnitWithUnitTemplate(templateId, nullptr);
    if (!unit) continue;
    spawnPool_->add(unit);
    // Only the pool's reference remains, so the unit counts as idle.
    unit->release();
  }
}

void UnitFactory::destroyUnit(Unit* unit) {
  if (!unit) return;
  // The registry may hold the last reference of a carried unit; it must outlive the destroy task
  // and event, and whatever its caller still does with it this frame.
  unit->retain();
  // The id is cleared before the task and the event run, while the unit itself stays alive through
  // the retain above.
  Unit::nullUnitInUnitList(unit->getID());
  unit->scheduleTask(TaskData(TASK_UNIT_DESTROYED, 0, 0));
  // The message carries 0, 0 instead of a position; a receiver that needs the place has to ask the
  // unit.
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, unit));
  // After the event: its receivers (the mission triggers among them) still see where the unit was.
  forgetGoneUnit(unit);
  // Balances the retain, but only when the autorelease pool is next drained, so the caller's
  // pointer lasts until then.
  unit->autorelease();
}

// Differs from destroyUnit in its order: the unit leaves its tile before the task and the event,
// so their receivers find it at (-1, -1). A unit with no current tile keeps the position it had.
void UnitFactory::removeUnit(Unit* unit, bool flag) {
  if (!unit) return;
  unit->retain();
  Unit::nullUnitInUnitList(unit->getID());
  if (HexTile* tile = unit->getCurrentTile()) {
    tile->removeUnit(unit);
    unit->setMapPosition(-1, -1);
  }
  unit->scheduleTask(TaskData(TASK_UNIT_DESTROYED, flag ? 1 : 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_REMOVED, 0, 0, unit));
  forgetGoneUnit(unit);
  unit->autorelease();
}
