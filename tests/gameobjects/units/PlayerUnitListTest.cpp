/*
 * Checks how a player keeps its units: one reference per list entry, a separate view of leaders,
 * and removal with or without detaching the unit from the map. A second test covers turn
 * ownership, seen tiles and lookups in the player list.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "ShippedTemplates.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

class PlayerUnitListTest : public battlefield::UnitWorld {};

TEST_F(PlayerUnitListTest, UnitsAndLeadersAreRetainedPerEntry) {
  Unit* tank = makeUnit(kTank, -1, 3, 3);
  // Only the link matters to the player; the leader component itself comes with its own code.
  static char leaderStandIn;
  Unit* leader = makeUnit(kTank, -1, 4, 3);
  leader->setLeaderUnitComp(reinterpret_cast<LeaderUnitComponent*>(&leaderStandIn));
  // The baseline is taken after the unit is built, so the later counts show just what the player's
  // list adds.
  const unsigned int references = tank->getReferenceCount();

  player(0)->addUnit(tank);
  player(0)->addUnit(leader);
  player(0)->addUnit(tank);
  EXPECT_EQ(player(0)->countUnits(), 3) << "adding does not check for duplicates";
  // The tank was added twice and each entry holds its own reference, hence plus 2.
  EXPECT_EQ(tank->getReferenceCount(), references + 2);
  EXPECT_EQ(player(0)->getLeaderUnits(), (std::vector<Unit*>{leader}));

  // Takes out one of the tank's two entries. With false the unit stays a child of the map; the
  // leader, removed with true, loses its parent.
  player(0)->removeUnit(tank, false);
  player(0)->removeUnit(leader, true);
  EXPECT_EQ(player(0)->getActiveUnits(), (std::vector<Unit*>{tank}));
  EXPECT_TRUE(player(0)->getLeaderUnits().empty());
  EXPECT_EQ(tank->getReferenceCount(), references + 1);
  EXPECT_EQ(tank->getParent(), map());
  EXPECT_EQ(leader->getParent(), nullptr);
  player(0)->removeUnit(leader, false);
  EXPECT_EQ(player(0)->countUnits(), 1) << "removing an absent unit changes nothing";
  // The pointer leads to a single char and not to a component, so it is cleared before the unit is
  // torn down.
  leader->setLeaderUnitComp(nullptr);
}

TEST_F(PlayerUnitListTest, TurnSightAndListLookups) {
  EXPECT_TRUE(player(0)->isMyTurn());
  EXPECT_FALSE(player(1)->isMyTurn());
  EXPECT_EQ(player(1)->getIndex(), 1);
  EXPECT_EQ(player(1)->getPlayerIndex(), 1);
  EXPECT_EQ(player(1)->getFractionId(), 1);

  HexTile* tile = map()->getTile(2, 2);
  EXPECT_FALSE(player(0)->canSeeTile(tile));
  player(0)->seeTile(tile);
  EXPECT_TRUE(player(0)->canSeeTile(tile));
  EXPECT_FALSE(player(0)->canSeeTile(nullptr));

  auto* list = dynamic_cast<CCPlayerList*>(context()->get("player.list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->getPlayer(1), player(1));
  // Two players give the valid indexes 0 and 1; one past the end and a negative index both yield
  // null.
  EXPECT_EQ(list->getPlayer(2), nullptr);
  EXPECT_EQ(list->getPlayer(-1), nullptr);
}

}  // namespace
