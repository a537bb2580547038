#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryRecorderWorld.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TransformMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "2d/Scene.h"
#include "gameevents/UnitMessage.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "record/ActionRecorder.h"
#include "record/RecorderSection.h"

namespace {

// A turn of player 0 in which a tank moved and lost health, fuel and ammunition, an enemy was
// killed, a unit was created and smoke was laid; the restore must undo all of it.
class RestoreTest : public FactoryRecorderWorld {
 protected:
  static constexpr int kInfantry = 4;  // carries a suppression weapon
  static constexpr int kTank = 10;
  static constexpr int kTruck = 18;
  static constexpr int kEnemyTank = 40;

  void SetUp() override {
    FactoryRecorderWorld::SetUp();
    if (HasFatalFailure()) return;
    mover_ = spawn(kTank, 0, 3, 3);
    victim_ = spawn(kEnemyTank, 1, 6, 6);
    switched_ = spawn(kTank, 0, 2, 7);
    ASSERT_TRUE(mover_ && victim_ && switched_);
    dunefront::Utility::setRandomSeed(4242);
    send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
  }
  void send(const Message& m) { GameEventDispatcher::sharedInstance()->sendMessage(m); }
  void moveTo(Unit* unit, int x, int y) {
    map()->getTile(unit->getMapPositionX(), unit->getMapPositionY())->removeUnit(unit);
    unit->setMapPosition(x, y);
    map()->getTile(x, y)->addUnit(unit);
  }

  // The recorder's turn as a section without the unit's record, read back into the recorder.
  bool readWithoutRecordOf(const Unit* unit) {
    RecorderSection section;
    section.randomState = recorder_->getTurnStartRandomState();
    section.createdUnitsCount = recorder_->getCreatedUnitsCount();
    section.transforms = recorder_->getTransforms();
    for (const SerializableUnit& record : recorder_->getSnapshot()) {
      if (record.unitId != unit->getID()) section.snapshot.push_back(record);
    }
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(section.write(*out, 7));
    DataInputStream* in = DataInputStream::createWithData(out->getBytes().data(), out->getBytes().size());
    return recorder_->read(*in, 7);
  }

  Unit* mover_ = nullptr;
  Unit* victim_ = nullptr;
  Unit* switched_ = nullptr;
};

// A turn-start unit the snapshot holds no record of is put back nowhere else: it stays on its
// tile, never on none.
TEST_F(RestoreTest, AUnitTheSnapshotDoesNotHoldStaysWhereItStands) {
  moveTo(mover_, 4, 3);
  ASSERT_TRUE(readWithoutRecordOf(mover_));
  recorder_->setReplaying(true);
  EXPECT_TRUE(recorder_->restoreCurrentState());
  drainEvents();
  recorder_->setReplaying(false);
  EXPECT_EQ(mover_->getMapPositionX(), 4);
  EXPECT_EQ(mover_->getMapPositionY(), 3);
  EXPECT_TRUE(map()->getTile(4, 3)->hasUnit(mover_));
  EXPECT_EQ(victim_->getMapPositionX(), 6) << "the units it holds are restored all the same";
}

// The match may change between a section's arrival and its restore: the restore checks again, and
// a snapshot that no longer fits changes nothing, not even the random state.
TEST_F(RestoreTest, ARestoreThatWouldStackTwoUnitsChangesNothing) {
  ASSERT_TRUE(readWithoutRecordOf(victim_));
  // The unit left where it stands is now on the tile the mover's record puts the mover back on.
  moveTo(mover_, 4, 3);
  moveTo(victim_, 3, 3);
  const uint64_t seed = dunefront::Utility::getRandomSeed();
  dftest::LogCapture log;
  recorder_->setReplaying(true);
  EXPECT_FALSE(recorder_->restoreCurrentState());
  drainEvents();
  recorder_->setReplaying(false);
  EXPECT_TRUE(log.contains("Restore refused")) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_TRUE(log.contains("(3, 3) in one layer"));
  EXPECT_EQ(dunefront::Utility::getRandomSeed(), seed);
  EXPECT_EQ(mover_->getMapPositionX(), 4);
  EXPECT_TRUE(map()->getTile(4, 3)->hasUnit(mover_));
  EXPECT_TRUE(map()->getTile(3, 3)->hasUnit(victim_));
}

TEST_F(RestoreTest, BringsBackTheTurnStart) {
  const int moverId = mover_->getID();
  const int victimId = victim_->getID();
  const int health = mover_->getCurrentHealth();
  const int fuel = mover_->getCurrentFuel();
  const int ammunition = mover_->getAttackHandlerComp()->getCurrentAmmunition();
  const uint32_t firstDraw = qzutil::Rand(static_cast<unsigned long>(dunefront::Utility::getRandomSeed())).nextNumber();

  dunefront::Utility::getRandom()->nextNumber();
  moveTo(mover_, 4, 3);
  mover_->reduceHealth(3);
  mover_->reduceFuel(2);
  mover_->getAttackHandlerComp()->setCurrentAmmunition(ammunition - 1);
  UnitFactory::sharedInstance()->destroyUnit(victim_);
  drainEvents();
  Unit* created = spawn(kTank, 0, 8, 8);
  ASSERT_NE(created, nullptr);
  const int createdId = created->getID();
  EXPECT_EQ(recorder_->getCreatedUnitsCount(), 1) << "the factory announces the new unit once";
  ASSERT_EQ(recorder_->getAwaitedEvent(), -1);
  HexTile* smoked = map()->getTile(5, 5);
  send(UnitMessage(EVENT_SMOKE_STARTED, 5, 5, mover_));
  smoked->setSmokeTurnCount(2);
  send(Message(EVENT_SMOKE_FINISHED, 0, 0));
  ASSERT_TRUE(smoked->hasSmoke());
  ASSERT_EQ(recorder_->getNewSmokeTiles(), std::vector<HexTile*>{smoked});

  const int switchedId = switched_->getID();
  send(TransformMessage(EVENT_SWITCH_STARTED, kTank, kEnemyTank, 1, 2, 7, -1, switched_));
  switched_->setTemplateID(kEnemyTank);
  send(UnitMessage(EVENT_UNIT_TRANSFORMED, 0, 0, switched_));
  ASSERT_EQ(recorder_->getTransforms().size(), 1u);

  // As at a replay start: the units the restore re-creates are not recorded.
  recorder_->setReplaying(true);
  recorder_->restoreCurrentState();
  drainEvents();
  recorder_->setReplaying(false);

  EXPECT_EQ(dunefront::Utility::getRandom()->nextNumber(), firstDraw);
  Unit* mover = Unit::getUnitByID(moverId);
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->getMapPositionX(), 3);
  EXPECT_EQ(mover->getMapPositionY(), 3);
  EXPECT_EQ(mover->getCurrentHealth(), health);
  EXPECT_EQ(mover->getCurrentFuel(), fuel);
  EXPECT_EQ(mover->getAttackHandlerComp()->getCurrentAmmunition(), ammunition);
  Unit* victim = Unit::getUnitByID(victimId);
  ASSERT_NE(victim, nullptr) << "the killed unit is back";
  EXPECT_EQ(victim->getMapPositionX(), 6);
  EXPECT_EQ(victim->getPlayer(), player(1));
  EXPECT_EQ(Unit::getUnitByID(createdId), nullptr) << "the unit created during the turn is gone";
  EXPECT_FALSE(smoked->hasSmoke());
  Unit* switched = Unit::getUnitByID(switchedId);
  ASSERT_NE(switched, nullptr);
  EXPECT_EQ(switched->getTemplateID(), kTank) << "the switched unit has its old template";
  EXPECT_EQ(switched->getMapPositionX(), 2);
  EXPECT_EQ(switched->getMapPositionY(), 7);
  EXPECT_TRUE(recorder_->getNewSmokeTiles().empty());
}

TEST_F(RestoreTest, AReplayedCreationIsRevealedOnRowZeroUnlessItsTileIsFogged) {
  scene()->addChild(recorder_);
  struct Case {
    int x;
    bool fogged;
  };
  for (const Case& c : {Case{2, false}, Case{4, true}}) {
    send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
    const int id = Unit::getCountUnitIDs() + 1;
    RecordActionData created(RECORDED_UNIT_CREATED);
    created.setUnitID(id);
    created.setTemplateID(kTank);
    created.setTargetUnitID(-1);
    created.setTargetPlayerID(0);
    created.setTargetTileXY(c.x, 0);
    recorder_->recordAction(created);
    setActivePlayer(player(1));
    send(TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, player(1), player(0)));
    if (!c.fogged) map()->getTile(c.x, 0)->setHasFogOfWar(player(1), false, false);
    // The first step, the camera's second and the fade-in pause.
    stepSeconds(3.0f);
    Unit* unit = Unit::getUnitByID(id);
    ASSERT_NE(unit, nullptr) << c.x;
    EXPECT_EQ(unit->getIsHiddenBy(0x02), c.fogged) << "tile " << c.x;
    EXPECT_FALSE(recorder_->isReplaying());
    setActivePlayer(player(0));
  }
  recorder_->removeFromParent();
}

// Who carries whom and who suppresses whom are links between two units, which the restore makes
// again once both exist: cargo unloaded in the turn is back inside, cargo loaded in the turn is
// back on its tile and out of the truck, and a suppression ended in the turn holds again.
TEST_F(RestoreTest, CarriersAndSuppressionsAreLinkedAsAtTheTurnStart) {
  UnitFactory* factory = UnitFactory::sharedInstance();
  Unit* truck = spawn(kTruck, 0, 5, 3);
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(truck->getTransportComp(), nullptr);
  Unit* carried =
      factory->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), kInfantry, 0, -1, -1, 0, truck->getID(), -1);
  Unit* walker = spawn(kInfantry, 0, 5, 4);
  Unit* suppressor = spawn(kInfantry, 0, 6, 5);
  ASSERT_TRUE(carried && walker && suppressor);
  ASSERT_NE(suppressor->getSuppressComp(), nullptr);
  suppressor->getSuppressComp()->setSuppressed(victim_);
  // As the turn handler starts a turn without replay: these units are the turn start's.
  recorder_->resetNewlyCreatedUnits();
  send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));

  TransportComponent* cargo = truck->getTransportComp();
  cargo->unloadUnit(carried);
  carried->setTransportingUnit(nullptr, false);
  carried->setMapPosition(6, 3);
  map()->getTile(6, 3)->addUnit(carried);
  map()->getTile(5, 4)->removeUnit(walker);
  walker->setMapPosition(-1, -1);
  cargo->loadUnit(walker);
  walker->setTransportingUnit(truck, false);
  suppressor->getSuppressComp()->setSuppressed(nullptr);

  recorder_->setReplaying(true);
  recorder_->restoreCurrentState();
  drainEvents();
  recorder_->setReplaying(false);

  EXPECT_EQ(cargo->getLoadedUnits(), std::vector<Unit*>{carried});
  EXPECT_EQ(carried->getTransportingUnit(), truck);
  EXPECT_EQ(carried->getMapPositionX(), -1);
  EXPECT_FALSE(map()->getTile(6, 3)->hasUnits()) << "the unloaded unit left the tile it was put on";
  EXPECT_EQ(walker->getTransportingUnit(), nullptr);
  EXPECT_EQ(walker->getMapPositionX(), 5);
  EXPECT_EQ(walker->getMapPositionY(), 4);
  EXPECT_EQ(map()->getTile(5, 4)->getFirstUnit(), walker);
  EXPECT_EQ(suppressor->getSuppressComp()->getSuppressedUnit(), victim_);
}

}  // namespace
