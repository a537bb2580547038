/*
 * Checks how an engineer marks, chooses and disarms mines. Entering the mode marks the mines
 * within its reach; a first tap on a marked mine makes it the target, and a second tap disarms it,
 * after a walk if it is not adjacent. A disarm costs gold, returns supplies and reports events 135
 * and 136, and the buttons come back after a short wait. Target and marks are state of the
 * component, so the tests also check when they are dropped: on another choice, on an attack and
 * when the mine falls out of reach.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "2d/Sprite.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace minestest {
namespace {

constexpr int kDisarmCost = 10;
constexpr int kRecovery = 5;

class MineDisarming : public MineWorld {
 protected:
  void SetUp() override {
    MineWorld::SetUp();
    if (HasFatalFailure()) return;
    centre = openSpot();
    around = neighboursOf(centre);
    ASSERT_EQ(around.size(), 6u);
    engineer = spawn(kEngineer, 0, centre);
    ASSERT_NE(engineer, nullptr);
    drainEvents();
    journal.watch(engineer, "engineer", {TASK_MINE_DISARMED, TASK_START_MOVEMENT});
    journal.listen({21, 22, 135, 136, 106});
    player(0)->setLocalGold(100);
  }

  Spot spotOf(size_t i) const { return Spot{around[i]->getMapPositionX(), around[i]->getMapPositionY()}; }
  // Lays a mine and starts watching it once the events of its spawn are drained. With detected set
  // it is marked as found by hand, so no sweep is needed.
  Unit* lay(int playerIndex, Spot at, bool detected, const std::string& name) {
    Unit* mine = spawn(kLandMine, playerIndex, at);
    drainEvents();
    if (detected) mine->getMineComp()->gotDetected();
    journal.watch(mine, name, {});
    return mine;
  }
  void tap(Spot at) {
    // Clears what an earlier tap may have left in this entry, so that each tap arrives as a new
    // selection.
    engineer->getContext()->set("selection.handled", nullptr);
    engineer->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, at.x, at.y));
  }
  void enterMode() {
    engineer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DisarmMineComponent::kDisarmMineMode));
  }
  DisarmMineComponent* disarmer() const { return engineer->getDisarmMineComp(); }
  bool marked(const Unit* mine) const {
    const std::vector<Unit*>& m = disarmer()->getMarkedMines();
    return std::find(m.begin(), m.end(), mine) != m.end();
  }

  Spot centre{};
  std::vector<HexTile*> around;
  Unit* engineer = nullptr;
};

TEST_F(MineDisarming, OwnAndDetectedEnemyMinesAreMarkedOnItsTurnButNeverAnUndetectedEnemyMine) {
  Unit* own = lay(0, spotOf(0), false, "own");
  Unit* detected = lay(1, spotOf(1), true, "detected");
  Unit* hidden = lay(1, spotOf(2), false, "hidden");
  ASSERT_NE(disarmer(), nullptr);
  turnTo(1);
  enterMode();
  EXPECT_TRUE(disarmer()->getMarkedMines().empty()) << "outside its turn";
  // The result tells whether there is a mine to disarm: false here outside the turn, true further
  // down with the same mines in place.
  EXPECT_FALSE(disarmer()->calculateDisarmableMines(true));
  turnTo(0);
  hidden->getMineComp()->updateHiddenState();
  enterMode();
  EXPECT_TRUE(marked(own));
  EXPECT_TRUE(marked(detected));
  EXPECT_FALSE(marked(hidden));
  EXPECT_TRUE(disarmer()->calculateDisarmableMines(true));
  EXPECT_TRUE(own->getMineComp()->getMarker()->isVisible()) << "its marker pulses";
  // The flag is a static of PathFinder, so if it stayed up it would also affect path searches that
  // have nothing to do with disarming.
  EXPECT_FALSE(PathFinder::FLAG_DISARM_MINE) << "the flag is down after the search";
}

TEST_F(MineDisarming, AnAdjacentMineIsDisarmedAtTheSecondTapAndPaysAndReports) {
  Unit* mine = lay(1, spotOf(0), true, "mine");
  SupplyComponent* supply = engineer->getSupplyComp();
  ASSERT_NE(supply, nullptr);
  // Starts with a full store, so that the recovery of 5 would go past the maximum and has to be
  // cut back to it.
  supply->setCurrentSupplyLoad(supply->getMaxSupplyLoad(), true);
  enterMode();
  tap(spotOf(0));
  EXPECT_EQ(disarmer()->getTarget(), mine);
  EXPECT_EQ(journal.count("event 21 " + std::to_string(spotOf(0).x) + " " + std::to_string(spotOf(0).y)), 1);
  EXPECT_EQ(mine->getCurrentHealth(), mine->getMaxHealth()) << "the first tap only chooses";
  EXPECT_FALSE(disarmer()->getDontSelectTile());
  tap(spotOf(0));
  EXPECT_TRUE(mine->isDead());
  EXPECT_EQ(player(0)->getLocalGold(), 100 - kDisarmCost);
  EXPECT_EQ(supply->getCurrentSupplyLoad(), supply->getMaxSupplyLoad()) << "recovery into a full store clamps";
  const int disarmed = journal.indexOf("event 135 engineer mine 0");
  // A missing entry has a negative index, and event 136 would then pass as later than an event 135
  // that never came.
  ASSERT_GE(disarmed, 0);
  EXPECT_GT(journal.indexOf("event 136 engineer mine 0"), disarmed);
  EXPECT_FALSE(disarmer()->isInDisarmMode());
  EXPECT_EQ(journal.count("engineer 148 0"), 0) << "the buttons wait 0.3 s";
  // The two steps end at 0.2 s and 0.4 s, on either side of the wait of 0.3 s.
  stepSeconds(0.2f);
  EXPECT_EQ(journal.count("engineer 148 0"), 0);
  stepSeconds(0.2f);
  EXPECT_EQ(journal.count("engineer 148 0"), 1);
  EXPECT_EQ(journal.count("event 106 engineer"), 1);
  EXPECT_TRUE(disarmer()->getDontSelectTile());
}

TEST_F(MineDisarming, ATapOnAnUnmarkedMineChoosesNothing) {
  Unit* hidden = lay(1, spotOf(0), false, "hidden");
  hidden->getMineComp()->updateHiddenState();
  enterMode();
  ASSERT_FALSE(marked(hidden));
  tap(spotOf(0));
  // The second tap matters, since it is the one that would disarm a chosen mine.
  tap(spotOf(0));
  EXPECT_EQ(disarmer()->getTarget(), nullptr);
  EXPECT_FALSE(hidden->isDead()) << "detection cannot be bypassed";
  EXPECT_EQ(player(0)->getLocalGold(), 100);
}

TEST_F(MineDisarming, AReplayedDisarmAndAMineWithoutATilePayNothing) {
  Unit* replayed = lay(0, spotOf(0), false, "replayed");
  setReplaying(true);
  // Called directly, without mode or taps, so that only the disarm itself is tested. In a replay
  // the mine still dies but no gold is taken.
  disarmer()->disarmMine(replayed);
  EXPECT_TRUE(replayed->isDead());
  EXPECT_EQ(player(0)->getLocalGold(), 100);
  setReplaying(false);

  Unit* adrift = lay(0, spotOf(1), false, "adrift");
  // Takes the mine off its tile and off the map. The disarm must then stop before it pays, reports
  // or kills anything.
  tileAt(spotOf(1))->removeUnit(adrift);
  adrift->setMapPosition(-1, -1);
  disarmer()->disarmMine(adrift);
  EXPECT_EQ(player(0)->getLocalGold(), 100) << "nothing disarmed, nothing paid";
  EXPECT_EQ(journal.count("event 135 engineer adrift 0"), 0);
  EXPECT_FALSE(adrift->isDead());
}

TEST_F(MineDisarming, AFarMineIsWalkedToAndDisarmedOnTheTickAfterArrival) {
  std::vector<HexTile*> ring;
  // Taking the direct neighbours out of the disc of radius 2 leaves tiles the engineer has to walk
  // towards. The check for units also rules out the centre, where it stands itself.
  for (HexTile* tile : map()->getTilesInRadius(tileAt(centre), 2, false)) {
    if (std::find(around.begin(), around.end(), tile) == around.end() && tile->getTileIndex() == 0 &&
        !tile->hasUnits()) {
      ring.push_back(tile);
    }
  }
  ASSERT_FALSE(ring.empty());
  const Spot far{ring.front()->getMapPositionX(), ring.front()->getMapPositionY()};
  Unit* mine = lay(0, far, false, "mine");
  enterMode();
  ASSERT_TRUE(marked(mine));

  engineer->setCurrentActionPoints(0);
  tap(far);
  EXPECT_EQ(disarmer()->getTarget(), nullptr) << "a path too dear chooses nothing";
  // Without points the mine fell out of reach and its mark went with the recount.
  engineer->fillActionPoints();
  enterMode();
  tap(far);
  ASSERT_EQ(disarmer()->getTarget(), mine);
  tap(far);
  // For a mine that is not adjacent the second tap starts a movement and not the disarm.
  EXPECT_EQ(journal.count("engineer 72 -1"), 1);
  auto* movement = dynamic_cast<UnitMovement*>(engineer->getObjectComponent("move"));
  ASSERT_NE(movement, nullptr);
  // Arrival and disarm are waited for separately: the engineer stops on a neighbour of the mine's
  // tile, and the mine dies within a second after that.
  ASSERT_TRUE(runUntil([&] { return !movement->isMoving(); }));
  EXPECT_TRUE(engineer->getCurrentTile()->isNeighbourOf(tileAt(far)));
  ASSERT_TRUE(runUntil([&] { return mine->isDead(); }, 1.0f));
  EXPECT_EQ(player(0)->getLocalGold(), 100 - kDisarmCost);
  EXPECT_FALSE(disarmer()->isInDisarmMode());
}

TEST_F(MineDisarming, AnotherMineDropsThePreviousChoiceAndAnAttackClearsEverything) {
  Unit* first = lay(0, spotOf(0), false, "first");
  Unit* second = lay(0, spotOf(3), false, "second");
  enterMode();
  tap(spotOf(0));
  ASSERT_EQ(disarmer()->getTarget(), first);
  tap(spotOf(3));
  EXPECT_EQ(disarmer()->getTarget(), second);
  EXPECT_EQ(journal.count("event 22 " + std::to_string(spotOf(0).x) + " " + std::to_string(spotOf(0).y)), 1)
      << "the first choice's tile is deselected";
  EXPECT_TRUE(marked(first)) << "and the disarmable mines are marked again";
  EXPECT_FALSE(first->isDead());

  // Comes while a target is chosen and both mines are marked, so there is something of each kind
  // to clear.
  engineer->scheduleTask(TaskData(TASK_ATTACK_STARTED));
  EXPECT_FALSE(disarmer()->isInDisarmMode());
  EXPECT_EQ(disarmer()->getTarget(), nullptr);
  EXPECT_TRUE(disarmer()->getMarkedMines().empty());
  EXPECT_EQ(journal.count("event 106 engineer"), 1) << "the buttons are rebuilt";
}

TEST_F(MineDisarming, TheDataNamesCostAndRecovery) {
  // The payments above are computed from these constants, so a changed price in the data shows up
  // here by name.
  EXPECT_EQ(disarmer()->getGoldCosts(), kDisarmCost);
  EXPECT_EQ(disarmer()->getRessourceRecovery(), kRecovery);
}

}  // namespace
}  // namespace minestest
