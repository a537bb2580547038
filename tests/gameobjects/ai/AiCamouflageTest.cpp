/*
 * Runs one AI calculation for a squad of four and checks how many members are told to camouflage,
 * and which. A probe on each unit answers the camouflage task and writes the unit's id into a
 * shared journal, which runTurn returns. The seed source is injected, so the choice can be
 * repeated. Units, orders and the two order singletons are global and must be cleared after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "GroundUnit.h"
#include "MapFixture.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kInfantry = 4;  // camouflages on command
constexpr int kOasis = 4;     // camouflage allowed

// Stands in for the camouflage component: takes effect at once, or (stuck) never does.
class CamouflageProbe : public ITaskHandler {
 public:
  CamouflageProbe(Unit* unit, bool takesEffect, std::vector<int>& journal)
      : unit_(unit), takesEffect_(takesEffect), journal_(journal) {}
  // The id is written down before the effect, so the journal also holds attempts that change
  // nothing. That is how a stuck member becomes visible.
  void handleTask(const TaskData& task) override {
    if (task.getTaskIdentifier() != TASK_CAMOUFLAGE) return;
    journal_.push_back(unit_->getID());
    if (takesEffect_) unit_->setIsCamouflaged(true);
  }
  int getPriority() override { return 0; }

 private:
  Unit* unit_;
  bool takesEffect_;
  std::vector<int>& journal_;
};

class AiCamouflageTest : public battlefield::MapFixture {
 protected:
  void TearDown() override {
    AiPlayer::setSeedSource(nullptr);
    Unit::resetUnitList();
    Order::resetOrders();
    OrderEventHandler::purgeInstance();
    OrderScheduler::purgeInstance();
    MapFixture::TearDown();
  }

  // Four able members of squad 2 keeping `count` camouflaged; returns who was told to camouflage.
  std::vector<int> runTurn(int count, bool takesEffect, unsigned long seed) {
    // The lambda carries its own counter: seed 7 yields 7, 8, 9 and so on. Each call to runTurn
    // installs a fresh one, so the same seed repeats the same sequence.
    AiPlayer::setSeedSource([seed]() mutable { return seed++; });
    EXPECT_NE(buildTinyMap(6, 3, std::vector<std::vector<int>>(3, std::vector<int>(6, kOasis))), nullptr);
    AiPlayer* ai = Player::createWithFraction<AiPlayer>(1, 1, 0, 0, 0, false);
    ai->retain();
    setActivePlayer(ai);
    ai->onEnter();
    std::vector<int> journal;
    std::vector<CamouflageProbe> probes;
    // The units keep pointers to the elements. Without the reserve a growing vector would move the
    // probes and leave those pointers dangling.
    probes.reserve(4);
    std::vector<Unit*> units;
    for (int i = 0; i < 4; ++i) {
      Unit* unit = battlefield::makeGroundUnit(map(), kInfantry, ai, i, 1);
      map()->getTile(i, 1)->addUnit(unit);
      unit->retain();
      // Fixed ids 30 to 33 make journals of separate runs comparable, and the clean-up below turns
      // them back into probe indices.
      unit->setID(30 + i);
      unit->setSquadId(2);
      probes.emplace_back(unit, takesEffect, journal);
      unit->addTaskHandler(TASK_CAMOUFLAGE, &probes.back());
      // The squad id is already set when the player hears of the unit, and the squad is looked up
      // right after the loop.
      ai->handleEvent(UnitMessage(EVENT_UNIT_CREATED, 0, 0, unit));
      units.push_back(unit);
    }
    ai->getAiData()->getSquadData(2)->setCamouflageCount(count);
    ai->handleEvent(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai));
    // Ten frames give work that is spread over the scheduler time to finish.
    for (int i = 0; i < 10; ++i) cocos2d::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
    int camouflaged = 0;
    for (Unit* unit : units) camouflaged += unit->isCamouflaged() ? 1 : 0;
    if (takesEffect) {
      // A count of -1 stands for no camouflage, so it is raised to 0 here.
      EXPECT_EQ(camouflaged, std::max(count, 0));
    }
    for (Unit* unit : units) {
      // The probes are local and die on return, so they are detached while the units are still
      // alive.
      unit->removeTaskHandler(&probes[static_cast<size_t>(unit->getID() - 30)]);
      unit->setSquadMemberComp(nullptr);
      unit->release();
    }
    ai->onExit();
    ai->release();
    Unit::resetUnitList();
    return journal;
  }
};

TEST_F(AiCamouflageTest, CountTwoOfFourCamouflagesExactlyTwoAndTheSeedDecidesWhich) {
  const std::vector<int> first = runTurn(2, true, 7);
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(runTurn(2, true, 7), first) << "the same injected seed picks the same members";
}

TEST_F(AiCamouflageTest, MembersThatNeverTakeCamouflageAreTriedOnceAndTheQuotaStepEnds) {
  // The seed decides the order, so the ids are sorted first. Equality with the four ids then
  // proves that everyone was tried and nobody twice.
  std::vector<int> told = runTurn(2, false, 3);
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (std::vector<int>{30, 31, 32, 33}));
}

TEST_F(AiCamouflageTest, CountMinusOneCamouflagesNobody) { EXPECT_TRUE(runTurn(-1, true, 5).empty()); }

}  // namespace
