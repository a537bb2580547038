/*
 * Brings up a headless engine with a two-player battlefield and assembles units on it from the
 * template tables. SetUp starts the engine and its scene before the base fixture and the map, and
 * TearDown lets the engine go last. makeUnit does the assembly; placeLevelUnits runs it over the
 * level's placements and uses load to put carried units into their carriers. The unit registry and
 * the event dispatcher are shared beyond one fixture, so TearDown drains the dispatcher and resets
 * the registry.
 */
#include "UnitWorld.h"

#include <cmath>

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestDrawable.h"
#include "TestPlayer.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "ui/NotificationManager.h"

namespace battlefield {

void UnitWorld::SetUp() {
  driver_ = std::make_unique<cocos2d::HeadlessDriver>();
  scene_ = cocos2d::Scene::create();
  cocos2d::Director::getInstance()->runWithScene(scene_);
  // runWithScene only queues the scene; the director makes it the running one on its next frame.
  driver_->step();
  MapFixture::SetUp();
  // A fatal assertion in the base SetUp leaves only that function, so without this check the lines
  // below would run on a half-built fixture.
  if (HasFatalFailure()) return;
  Unit::resetUnitList();
  ASSERT_NE(buildShippedMap(kLevelId), nullptr);
  scene_->addChild(map());
  CCPlayerList* list = CCPlayerList::create();
  for (int index = 0; index < 2; ++index) {
    TestPlayer* p = TestPlayer::create(index, index);
    // The fixture's own reference, given back in TearDown after setPlayers has dropped the list.
    p->retain();
    // As the match hangs players below the HUD, so unit lookups reach the application's keys.
    p->getContext()->setParentContext(context());
    players_.push_back(p);
    list->addPlayer(p);
  }
  setPlayers(list, players_[0], players_[0]);
}

void UnitWorld::TearDown() {
  // Delivered first, while the units, players and map that handlers may reach still exist.
  drainEvents();
  // A selection left in the application's keys would name this test's unit and player in the next.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  // Events go off before a unit leaves the tree, so it does not react to the teardown. Loaded
  // cargo has no parent, and removing it does nothing.
  for (const auto& entry : Unit::getUnitList()) {
    if (entry.second) {
      entry.second->disableEvents();
      entry.second->removeFromParent();
    }
  }
  Unit::resetUnitList();
  setPlayers(nullptr, nullptr, nullptr);
  for (TestPlayer* p : players_) p->release();
  players_.clear();
  // Objects held only by the autorelease pool are destroyed here, while the engine is still up,
  // and not after the driver has gone.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  MapFixture::TearDown();
  scene_ = nullptr;
  // The manager hangs on this engine's director; the next test brings a fresh one.
  NotificationManager::purgeInstance();
  driver_.reset();
}

Unit* UnitWorld::makeUnit(int templateId, int playerIndex, int x, int y) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (!data) return nullptr;
  Unit* unit = Unit::create();
  unit->setTemplateID(templateId);
  TestDrawable::createFor(unit, true, true);
  if (!data->combatData.empty()) {
    auto* handler = ObjectComponent::createComponentForObject<AttackHandlerComponent>(unit, 0, "attack_handler", 0);
    unit->addObjectComponent(handler);
    // One weapon per combat record, told apart by the record's index. The handler is enabled only
    // after it has been given every weapon.
    for (int i = 0; i < static_cast<int>(data->combatData.size()); ++i) {
      auto* weapon = ObjectComponent::createComponentForObject<AttackComponent>(unit, 0, "attack", i);
      unit->addObjectComponent(weapon);
      handler->addAttackComp(weapon);
    }
    handler->enableComponent();
  }
  if (!data->supplyData.empty()) {
    SupplyComponent* supply = SupplyComponent::createSupplyComponentForUnit(unit, 0, "supply");
    unit->addObjectComponent(supply);
    supply->fillSupplyLoad();
  }
  if (!data->transportData.empty()) {
    TransportComponent* transport = TransportComponent::createTransportComponentForUnit(unit, 0, "transport");
    unit->addObjectComponent(transport);
    unit->setTransportComp(transport);
  }
  if (!data->airplaneData.empty()) {
    AirplaneComponent* plane = AirplaneComponent::createAirplaneComponentForUnit(unit, 0, "airplane");
    unit->addObjectComponent(plane);
    unit->setAirplaneComp(plane);
    plane->setMaxTurns(3);
    plane->fillTurnsLeft();
    plane->takeOff();
  }
  if (!data->mineData.empty()) {
    UnitMine* mine = UnitMine::createMineComponent(unit, 0, "mine");
    unit->addObjectComponent(mine);
    unit->setMineComp(mine);
  }
  if (unit->getCanCamouflage()) {
    unit->addObjectComponent(UnitCamouflage::createCamouflageComponent(unit, data->spriteFrame, 0, "camouflage"));
  }
  unit->setIsSignalUnit(data->isSignalUnit);
  // The same id goes into the unit and the registry key, so a lookup by id finds this unit.
  const int id = Unit::getNextUnitID();
  unit->setID(id);
  Unit::addUnitToUnitList(unit, id);
  // With an owner, context lookups go from the unit to the player and on to the fixture's context.
  // player() does not check its index, so an owner index has to be 0 or 1.
  if (playerIndex >= 0) {
    TestPlayer* owner = player(playerIndex);
    unit->getContext()->setParentContext(owner->getContext());
    unit->setPlayer(owner);
    owner->addUnit(unit);
  }
  unit->fillActionPoints();
  unit->fillFuel();
  unit->setCurrentHealth(unit->getMaxHealth(), false);
  unit->setMapPosition(x, y);
  // Coordinates that name no tile stay on the unit, but it gets no place in the node tree. Cargo
  // starts out this way at (-1, -1).
  if (HexTile* tile = map()->getTile(x, y)) {
    unit->setPosition(tile->getPosition());
    tile->addUnit(unit);
    map()->addChild(unit);
  }
  unit->enableEvents();
  return unit;
}

// Placements with an unknown template are skipped, so an index into the result need not match the
// level's list. Cargo is left out of the result and is reached through its carrier.
std::vector<Unit*> UnitWorld::placeLevelUnits() {
  std::vector<Unit*> units;
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevelId);
  if (!level) return units;
  for (const dunefront::LevelDataUnit& placed : level->getUnitData()) {
    Unit* unit = makeUnit(placed.templateId, placed.playerIndex, placed.x, placed.y);
    if (!unit) continue;
    unit->setCurrentFaceDirection(placed.faceDirection);
    unit->setSquadId(placed.squadId);
    units.push_back(unit);
    if (placed.carriedTemplateId >= 0) {
      Unit* cargo = makeUnit(placed.carriedTemplateId, placed.playerIndex, -1, -1);
      if (cargo) load(unit, cargo);
    }
  }
  return units;
}

// The carrier must have a transport component. Removing the cargo without cleanup keeps its
// actions and scheduled callbacks.
void UnitWorld::load(Unit* carrier, Unit* cargo) {
  if (HexTile* tile = cargo->getCurrentTile()) tile->removeUnit(cargo);
  cargo->removeFromParentAndCleanup(false);
  cargo->setMapPosition(-1, -1);
  carrier->getTransportComp()->loadUnit(cargo);
  cargo->setTransportingUnit(carrier, false);
}

TestDrawable* UnitWorld::drawableOf(Unit* unit) const {
  return dynamic_cast<TestDrawable*>(unit->getPrimaryDrawable());
}

void UnitWorld::stepSeconds(float seconds) {
  driver_->setDeltaTime(kFrameSeconds);
  // Rounds to the nearest frame, so float error in the division cannot drop one: 1 second gives 20
  // frames, 0.12 gives 2 and 0.02 gives none.
  driver_->step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void UnitWorld::drainEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  // Handlers may queue further events, hence the loop; the bound of 1000 updates keeps events that
  // go on raising each other from hanging the test.
  for (int guard = 0; guard < 1000 && dispatcher->queuedMessageCount() > 0; ++guard) dispatcher->update(0);
}

}  // namespace battlefield
