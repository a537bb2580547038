// Two turns of a match on level 90001 with factory-built units: side 0 fights a turn as a computer
// turn does (instant, the skip right after each attack), the recorder keeps it, and side 1 watches
// the replay. The replay must leave every unit exactly as the live turn did, and the random
// generator where the live turn left it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "2d/Scene.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryRecorderWorld.h"
#include "RecorderWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "core/DataOutputStream.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"

namespace {

using dunefront::Utility;

// Every registry entry as its snapshot record, by id: the state a replay has to reproduce.
std::map<int, SerializableUnit> registryState() {
  std::map<int, SerializableUnit> state;
  for (const auto& [id, unit] : Unit::getUnitList()) {
    state[id] = unit ? unit->toSerializable() : SerializableUnit::destroyedId(id);
  }
  return state;
}

std::string bytesOf(const SerializableUnit& record) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  record.write(*out, 7);
  return out->getBytes();
}

class ReplayMatchTest : public FactoryRecorderWorld {
 protected:
  static constexpr unsigned long kSeed = 46;
  static constexpr int kInfantry = 4;
  static constexpr int kTank = 10;
  static constexpr int kHowitzer = 26;
  static constexpr int kEnemyTank = 40;
  static constexpr int kMortar = 55;  // with a smoke mortar beside its area weapon

  void SetUp() override {
    FactoryRecorderWorld::SetUp();
    if (HasFatalFailure()) return;
    scene()->addChild(recorder_);
    // A wide spread, so that every hit shows which draw it took.
    savedSpread_ = {dunefront::sUnitMinRandomDmg, dunefront::sUnitMaxRandomDmg};
    dunefront::sUnitMinRandomDmg = -50;
    dunefront::sUnitMaxRandomDmg = 50;
    for (int x = 2; x <= 8; ++x) {
      for (int y : {3, 8}) reveal(x, y);
    }
    first_ = spawn(kTank, 0, 3, 3);
    victim_ = spawn(kEnemyTank, 1, 4, 3);
    second_ = spawn(kTank, 0, 5, 3);
    mortar_ = spawn(kMortar, 0, 3, 8);
    shelled_ = spawn(kInfantry, 1, 7, 8);
    ASSERT_TRUE(first_ && victim_ && second_ && mortar_ && shelled_);
    weakenVictimToDieOfTheSecondHit();
  }
  void TearDown() override {
    dunefront::sUnitMinRandomDmg = savedSpread_.first;
    dunefront::sUnitMaxRandomDmg = savedSpread_.second;
    FactoryRecorderWorld::TearDown();
  }
  void reveal(int x, int y) {
    for (int i = 0; i < 2; ++i) map()->getTile(x, y)->setHasFogOfWar(player(i), false, false);
  }
  // The victim survives the first tank's hit and strikes back; the second tank's hit kills it.
  void weakenVictimToDieOfTheSecondHit() {
    Utility::getRandom()->seed(kSeed);
    const int firstHit = Utility::calculateDamage(first_, victim_, dunefront::CalcDmgData(false, false, true));
    ASSERT_GT(firstHit, 0);
    victim_->setCurrentHealth(firstHit + 1, false);
  }

  // Side 0's turn as a computer plays it, from the turn start the recorder snapshots.
  void playLiveTurn() {
    Utility::getRandom()->seed(kSeed);
    recorder_->resetNewlyCreatedUnits();
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
    Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
    attack(first_, victim_);
    mortar_->scheduleTask(CombatTaskData(TASK_ATTACK, mortar_, nullptr, false, 6, 8));
    attack(second_, victim_);
    settle();
  }
  void attack(Unit* attacker, Unit* target) {
    attacker->scheduleTask(CombatTaskData(TASK_ATTACK, attacker, target, false));
    attacker->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  void settle() {
    drainEvents();
    stepSeconds(3.0f);
    drainEvents();
  }
  std::vector<int> recordedCodes() const {
    std::vector<int> codes;
    for (const RecordActionData& r : recorder_->getActions()) codes.push_back(r.getActionType());
    return codes;
  }

  // Side 1 watches; a skipped replay is cut short at once, a watched one runs on the clock.
  void watchReplay(bool skipped) {
    setActivePlayer(player(1));
    GameEventDispatcher::sharedInstance()->sendMessage(
        TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, player(1), player(0)));
    if (skipped) recorder_->skip();
    for (int second = 0; second < 60 && recorder_->isReplaying(); ++second) stepSeconds(1.0f);
    settle();
  }

  void expectTheLiveTurnReproduced(bool skipped) {
    const int victimId = victim_->getID();
    const int shelledHealth = shelled_->getCurrentHealth();
    playLiveTurn();
    ASSERT_EQ(recordedCodes(), (std::vector<int>{RECORDED_ATTACK, RECORDED_AREA_ATTACK, RECORDED_ATTACK}))
        << "one record per attack, nothing of their counter-attacks and deaths";
    ASSERT_EQ(Unit::getUnitByID(victimId), nullptr) << "the second hit killed the victim";
    ASSERT_LT(shelled_->getCurrentHealth(), shelledHealth) << "the shell hit the infantry";
    expectTheReplayToReproduce(registryState(), Utility::getRandomSeed(), skipped);
    EXPECT_EQ(Unit::getUnitByID(victimId), nullptr) << "the victim died again";
  }

  // Side 1 watches the recorded turn; afterwards every registry entry and the generator must be
  // as the live turn left them.
  void expectTheReplayToReproduce(const std::map<int, SerializableUnit>& live, uint64_t liveRandom, bool skipped) {
    ReplayEnds end;
    watchReplay(skipped);
    ASSERT_FALSE(recorder_->isReplaying());
    EXPECT_EQ(end.arguments, std::vector<int>{skipped ? 1 : 0});
    EXPECT_FALSE(recorder_->hasActions());
    EXPECT_EQ(Utility::getRandomSeed(), liveRandom) << "the replay drew exactly what the live turn drew";
    const std::map<int, SerializableUnit> replayed = registryState();
    ASSERT_EQ(replayed.size(), live.size());
    for (const auto& [id, record] : live) {
      const SerializableUnit& again = replayed.at(id);
      EXPECT_EQ(again.templateId, record.templateId) << "unit " << id;
      EXPECT_EQ(again.currentHealth, record.currentHealth) << "unit " << id;
      EXPECT_EQ(again.ammunition, record.ammunition) << "unit " << id;
      EXPECT_EQ(again.supplyLoad, record.supplyLoad) << "unit " << id;
      EXPECT_EQ(again.attacksLeft, record.attacksLeft) << "unit " << id;
      EXPECT_EQ(again.killedUnits, record.killedUnits) << "unit " << id;
      EXPECT_EQ(again.mapX, record.mapX) << "unit " << id;
      EXPECT_EQ(again.mapY, record.mapY) << "unit " << id;
      EXPECT_EQ(bytesOf(again), bytesOf(record)) << "unit " << id << ": some other field differs";
    }
  }

  std::pair<int, int> savedSpread_;
  Unit* first_ = nullptr;
  Unit* victim_ = nullptr;
  Unit* second_ = nullptr;
  Unit* mortar_ = nullptr;
  Unit* shelled_ = nullptr;
};

// What the opponent saw of a shelling is settled when it is recorded: any tile of the ring around
// the shelled tile, the tile itself included. A smoke mortar's counts by its own and the
// message's tile instead, so the shelling here is a howitzer's.
TEST_F(ReplayMatchTest, AnAreaAttackIsRecordedWithItsTileAndWhetherTheOpponentSawItsRing) {
  // No unit of the opponent near the shelled tile, so it sees only what the test lets it see.
  UnitFactory::sharedInstance()->removeUnit(shelled_, false);
  Unit* howitzer = spawn(kHowitzer, 0, 2, 8);
  ASSERT_NE(howitzer, nullptr);
  ASSERT_EQ(howitzer->getSmokeMortarComp(), nullptr);
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> seen;
    bool visible;
  };
  const Case cases[] = {
      {"nothing seen", {}, false},
      {"the shelled tile", {{6, 8}}, true},
      {"a tile of its ring", {{7, 8}}, true},
      {"only a tile two steps away", {{8, 8}}, false},
  };
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  for (const Case& c : cases) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
    // A turn start recomputes what the players see; the howitzer gets the shot of a new turn.
    for (const auto& [x, y] : c.seen) player(1)->seeTile(map()->getTile(x, y));
    howitzer->scheduleTask(TaskData(TASK_NEW_TURN));
    howitzer->scheduleTask(CombatTaskData(TASK_ATTACK, howitzer, nullptr, false, 6, 8));
    settle();
    ASSERT_EQ(recordedCodes(), std::vector<int>{RECORDED_AREA_ATTACK}) << c.name;
    const RecordActionData& r = recorder_->getActions().front();
    EXPECT_EQ(r.getUnitID(), howitzer->getID()) << c.name;
    EXPECT_EQ(r.getTemplateID(), kHowitzer) << c.name;
    EXPECT_EQ(r.getTargetTileX(), 6) << c.name;
    EXPECT_EQ(r.getTargetTileY(), 8) << c.name;
    EXPECT_EQ(r.getTargetPlayerID(), 1) << c.name;
    EXPECT_EQ(r.getIsVisible(), c.visible) << c.name;
    EXPECT_EQ(recorder_->getAwaitedEvent(), -1) << c.name << ": the strike has finished";
  }
}

TEST_F(ReplayMatchTest, AWatchedReplayReproducesTheLiveTurn) { expectTheLiveTurnReproduced(false); }

TEST_F(ReplayMatchTest, ASkippedReplayReproducesTheLiveTurn) { expectTheLiveTurnReproduced(true); }

// An engineer's turn: a wire built and a mine laid, each a unit with an id of its own. The
// restore takes both away, and the replay makes them again with the same ids and costs.
TEST_F(ReplayMatchTest, BuildingsAndMinesAreMadeAgainWithTheirIdsAndCosts) {
  constexpr int kEngineer = 8;
  constexpr int kWire = 66;
  for (int x = 2; x <= 5; ++x) {
    for (int y = 4; y <= 6; ++y) reveal(x, y);
  }
  Unit* engineer = spawn(kEngineer, 0, 3, 5);
  ASSERT_NE(engineer, nullptr);
  ASSERT_TRUE(engineer->getBuilderComp() && engineer->getMinelayerComp());
  for (const bool skipped : {false, true}) {
    // Each tap starts unhandled, as the map's selection handling starts it.
    Utility::getRandom()->seed(kSeed);
    recorder_->resetNewlyCreatedUnits();
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
    const int idsBefore = Unit::getCountUnitIDs();
    engineer->getContext()->set("selection.handled", nullptr);
    engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, BuilderComponent::kBuildMode, kWire));
    ASSERT_FALSE(engineer->getBuilderComp()->getAvailableTiles().empty());
    HexTile* site = engineer->getBuilderComp()->getAvailableTiles().front();
    engineer->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, site->getMapPositionX(), site->getMapPositionY()));
    engineer->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    settle();
    engineer->getContext()->set("selection.handled", nullptr);
    engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
    ASSERT_FALSE(engineer->getMinelayerComp()->getAvailableTiles().empty());
    HexTile* field = engineer->getMinelayerComp()->getAvailableTiles().back();
    engineer->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, field->getMapPositionX(), field->getMapPositionY()));
    settle();
    ASSERT_EQ(recordedCodes(), (std::vector<int>{RECORDED_BUILD, RECORDED_MINE_LAID})) << skipped;
    ASSERT_EQ(Unit::getCountUnitIDs(), idsBefore + 2) << "two new ids";
    ASSERT_EQ(recorder_->getCreatedUnitsCount(), 2);
    expectTheReplayToReproduce(registryState(), Utility::getRandomSeed(), skipped);
    EXPECT_EQ(Unit::getCountUnitIDs(), idsBefore + 2) << "the replay made no ids of its own";
    setActivePlayer(player(0));
  }
}

}  // namespace
