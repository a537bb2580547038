// Which tiles of the movement range are marked, and when the range is computed with charge.
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "TestPlayer.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace movementtest {
namespace {

enum Occupant { kNobody, kOwn, kEnemy };

// What stands on a tile of the stored range when the range is shown.
struct MarkCase {
  const char* name;
  Occupant occupant;
  bool signalUnit;
  bool fogged;  // for the mover's player
  // Written into the template of the occupant, not into the unit, so it applies to the whole unit
  // type. Zero and negative values lead to different results.
  int sightRange;
  bool profileWatching;
  bool marked;
};

class RangeMarkTest : public MovementWorld, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RangeMarkTest, MarksTheStoredRangeButNotWhatTheMoverMustNotSee) {
  const MarkCase& c = GetParam();
  usePlainMap(8, 5);
  reveal(0);
  Unit* tank = place(kTank, 0, 3, 2);
  HexTile* own = map()->getTile(3, 2);
  HexTile* tile = map()->getTile(4, 2);
  if (c.occupant != kNobody) {
    const int templateId = c.occupant == kOwn ? kInfantry : kEnemyInfantry;
    // Changed before the occupant is placed, so the unit is created from a template that already
    // has this sight range.
    const_cast<dunefront::UnitData*>(dunefront::UnitData::get(templateId))->sightRange = c.sightRange;
    Unit* other = place(templateId, c.occupant == kOwn ? 0 : 1, 4, 2);
    other->setIsSignalUnit(c.signalUnit);
  }
  // Set after reveal and place, so that neither can overwrite the fog this case asks for.
  tile->setHasFogOfWar(player(0), c.fogged, false);
  player(0)->setWatching(c.profileWatching);
  // A range of two tiles made by hand keeps the path search out of the test: what is marked
  // depends only on the filter applied when showing.
  cocos2d::__Array* range = cocos2d::__Array::create();
  range->addObject(own);
  range->addObject(tile);
  tank->getContext()->set("movement.range", range);

  // Hiding first gives a known state. Operation 1 then shows the stored array without computing a
  // new one, so the two tiles above remain the range.
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
  EXPECT_EQ(tile->getIsWithinCurrentPathArea(), c.marked);
  EXPECT_FALSE(own->getIsWithinCurrentPathArea()) << "the mover's own tile is never marked";
  // The hide above left the flag true. A normal show turns it false, while for a watching player
  // the show is ignored and it stays true.
  EXPECT_EQ(movementOf(tank)->getRangeHidden(), c.profileWatching) << "a watcher's show changes nothing";
  player(0)->setWatching(false);
}

// A sight range of 0 still marks the tile of an own unit and -1 does not, while an enemy with -1
// is marked. A signal unit under fog is left out whichever side owns it, since the mark would give
// it away; an ordinary enemy under fog keeps its mark.
INSTANTIATE_TEST_SUITE_P(Occupants, RangeMarkTest,
                         ::testing::Values(MarkCase{"FreeTile", kNobody, false, false, 2, false, true},
                                           MarkCase{"FreeFoggedTile", kNobody, false, true, 2, false, true},
                                           MarkCase{"OwnUnit", kOwn, false, false, 2, false, true},
                                           MarkCase{"OwnUnitWithoutSight", kOwn, false, false, 0, false, true},
                                           MarkCase{"OwnUnitWithNegativeSight", kOwn, false, false, -1, false, false},
                                           MarkCase{"EnemyWithNegativeSight", kEnemy, false, false, -1, false, true},
                                           MarkCase{"EnemyUnderFog", kEnemy, false, true, 2, false, true},
                                           MarkCase{"SignalEnemyInSight", kEnemy, true, false, 2, false, true},
                                           MarkCase{"SignalEnemyUnderFog", kEnemy, true, true, 2, false, false},
                                           MarkCase{"OwnSignalUnitUnderFog", kOwn, true, true, 2, false, false},
                                           MarkCase{"ProfilePlayerWatching", kNobody, false, false, 2, true, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The range is computed with charge only when asked with param2 0 while the charge component is
// on; a range with charge replaces the overcharge list, one without leaves it as it was.
struct ChargeCase {
  const char* name;
  int operation;
  int param2;
  bool chargeActive;
  bool withCharge;
};

class RangeChargeTest : public MovementWorld, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(RangeChargeTest, ChargesTheRangeOnlyWhenAskedAndActive) {
  const ChargeCase& c = GetParam();
  usePlainMap(12, 5);
  Unit* tank = chargingTank(1, 2, 1.0f);
  // With a single action point a range without charge reaches only the adjacent tiles, which makes
  // extra tiles gained by charge easy to tell apart.
  tank->setCurrentActionPoints(1);
  ChargeComponent* charge = tank->getChargeComp();
  if (!c.chargeActive) charge->disableComponent();
  HexTile* farAway = map()->getTile(11, 2);
  // Seeds the list with a tile ten columns away from the tank at (1, 2). It serves as a tracer: if
  // it is still there the list was left alone, and if it is gone the list was replaced.
  charge->setOverchargeTiles({farAway});

  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, c.operation, c.param2));
  auto* range = dynamic_cast<cocos2d::__Array*>(tank->getContext()->get("movement.range"));
  ASSERT_NE(range, nullptr);
  const std::vector<HexTile*>& over = charge->getOverchargeTiles();
  if (c.withCharge) {
    // The list must not be empty, because the two loops below would pass on an empty one without
    // checking anything.
    EXPECT_FALSE(over.empty());
    for (HexTile* t : over) EXPECT_NE(t, farAway);
    for (HexTile* t : over) EXPECT_TRUE(range->containsObject(t)) << "overcharge tiles are part of the range";
  } else {
    EXPECT_EQ(over, std::vector<HexTile*>{farAway});
    for (ssize_t i = 0; i < range->count(); ++i) {
      auto* t = dynamic_cast<HexTile*>(range->getObjectAtIndex(i));
      EXPECT_LE(PathFinder::getDistance(1, 2, t->getMapPositionX(), t->getMapPositionY()), 1)
          << "one action point reaches the neighbours only";
    }
  }
}

// The first three cases differ only in the operation and all charge the range. The last two repeat
// operation 3 and change one condition each: param2 is 1, or the component is off.
INSTANTIATE_TEST_SUITE_P(Requests, RangeChargeTest,
                         ::testing::Values(ChargeCase{"ComputeAndShow", 3, 0, true, true},
                                           ChargeCase{"Refresh", 4, 0, true, true},
                                           ChargeCase{"ComputeOnly", 2, 0, true, true},
                                           ChargeCase{"AskedWithoutCharge", 3, 1, true, false},
                                           ChargeCase{"ChargeSwitchedOff", 3, 0, false, false}),
                         [](const ::testing::TestParamInfo<ChargeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace movementtest
