/*
 * Plays the crate animation of a supply and checks which crates are on the map, whether the sound
 * is heard and whether input is blocked. The double form shows six crates over supplier and
 * target; the single form shows the three dropping crates over one unit and blocks input until the
 * last one ends. The block is a shared counter, so a path that failed to give it back would leave
 * the player without input. The tests therefore follow it through the normal end, a skip, speed
 * zero and a missing picture.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SupplyWorld.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/UnitSupplyable.h"
#include "gameobjects/units/Unit.h"

namespace supplytest {
namespace {

using dunefront::Utility;

class SupplyAnimationTest : public SupplyWorld {
 protected:
  void SetUp() override {
    SupplyWorld::SetUp();
    // A fatal assertion in the base SetUp leaves just that function. Without this check the spawns
    // would go on in a world that is not ready.
    if (HasFatalFailure()) return;
    truck = spawn(kTruck, 0, 10, 1);
    target = spawn(kInfantry, 0, 11, 1);
    crates = supplyableOf(truck);
  }
  void showDouble() { truck->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, truck, target)); }
  // The null target selects the single form.
  void showSingle(Unit* unit) {
    unit->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, unit, nullptr));
  }
  // The component keeps its crates when they are not shown, so having a parent is what tells
  // whether one is on the map.
  int cratesOnMap(UnitSupplyable* animation) const {
    int n = 0;
    for (int i = 0; i < UnitSupplyable::kCrateCount; ++i) n += animation->getCrate(i)->getParent() ? 1 : 0;
    return n;
  }
  Unit* truck = nullptr;
  Unit* target = nullptr;
  UnitSupplyable* crates = nullptr;
};

TEST_F(SupplyAnimationTest, SixCratesRiseAndDropInStaggeredOrder) {
  showDouble();
  EXPECT_EQ(cratesOnMap(crates), 6);
  EXPECT_EQ(plays(UnitSupplyable::kSoundName), 1);
  // Crates 0 to 2 rise at the supplier and 3 to 5 drop at the target. Each group shares the draw
  // order of its tile.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(crates->getCrate(i)->getLocalZOrder(), crates->getCrate(0)->getLocalZOrder());
  EXPECT_NE(crates->getCrate(0)->getLocalZOrder(), crates->getCrate(3)->getLocalZOrder()) << "the other tile";
  // Crate 2 rises first and crate 3 drops first; 0 and 5 wait two staggers of 0.133 s.
  stepSeconds(0.1f);
  // 0.1 s is less than one stagger of 0.133 s, so crates 2 and 3, which have no wait, are visible
  // while 0 and 5 are not.
  EXPECT_GT(crates->getCrate(2)->getOpacity(), 0);
  EXPECT_GT(crates->getCrate(3)->getOpacity(), 0);
  EXPECT_EQ(crates->getCrate(0)->getOpacity(), 0);
  EXPECT_EQ(crates->getCrate(5)->getOpacity(), 0);
  stepSeconds(1.6f);
  EXPECT_EQ(cratesOnMap(crates), 0) << "about 1.47 s in all";
  EXPECT_EQ(crates->getSoundPlayer(), nullptr) << "faded out with the last crate";
}

TEST_F(SupplyAnimationTest, WhoIsHiddenDecidesWhatIsShownAndHeard) {
  truck->setIsHiddenBy(2, true, 0);
  showDouble();
  EXPECT_EQ(cratesOnMap(crates), 6) << "the target is visible";
  EXPECT_EQ(plays(UnitSupplyable::kSoundName), 1);
  // Takes the first six crates off the map; otherwise they would still be counted after the second
  // call.
  crates->skip();
  target->setIsHiddenBy(2, true, 0);
  showDouble();
  EXPECT_EQ(cratesOnMap(crates), 0);
  EXPECT_EQ(plays(UnitSupplyable::kSoundName), 1) << "no second sound";
}

TEST_F(SupplyAnimationTest, TheSingleAnimationBlocksInputToItsLastCrate) {
  UnitSupplyable* own = supplyableOf(target);
  showSingle(target);
  EXPECT_TRUE(own->isBusy());
  EXPECT_EQ(Utility::getUIBlockCount(), 1);
  EXPECT_EQ(cratesOnMap(own), 3);
  EXPECT_EQ(own->getCrate(0)->getParent(), nullptr) << "only the drop side";
  showSingle(target);
  EXPECT_EQ(Utility::getUIBlockCount(), 1) << "a second one while busy is ignored";
  stepSeconds(1.6f);
  EXPECT_FALSE(own->isBusy());
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(SupplyAnimationTest, WhileInputIsBlockedOnlyTheSoundPlays) {
  // The test holds the block itself and must release it at the end, because the counter is shared
  // beyond this test.
  Utility::incrementBlockCount();
  showSingle(target);
  EXPECT_EQ(cratesOnMap(supplyableOf(target)), 0);
  EXPECT_FALSE(supplyableOf(target)->isBusy());
  EXPECT_EQ(plays(UnitSupplyable::kSoundName), 1);
  Utility::decrementBlockCount();
}

TEST_F(SupplyAnimationTest, ASkipClearsCratesBlockAndSound) {
  UnitSupplyable* own = supplyableOf(target);
  showSingle(target);
  ASSERT_NE(own->getSoundPlayer(), nullptr);
  target->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_EQ(cratesOnMap(own), 0);
  EXPECT_FALSE(own->isBusy());
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  EXPECT_EQ(own->getSoundPlayer(), nullptr);
}

TEST_F(SupplyAnimationTest, ALastCrateStillFlyingGivesTheInputBackAtOnce) {
  UnitSupplyable* own = supplyableOf(target);
  // The double animation of another supply still carries crate 5.
  target->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, target, truck));
  ASSERT_NE(own->getCrate(5)->getParent(), nullptr);
  // Crate 5 ends the single animation and releases the input. While it still flies for the other
  // supply it cannot do that job, so the block must be given back immediately.
  showSingle(target);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  EXPECT_FALSE(own->isBusy()) << "else every later instant supply of this unit stays invisible";
  stepSeconds(1.6f);
  showSingle(target);
  EXPECT_TRUE(own->isBusy()) << "the next refill shows";
}

TEST_F(SupplyAnimationTest, AtSpeedZeroCratesEndNextFrameSilently) {
  setAnimationSpeed(0.0f);
  showDouble();
  EXPECT_EQ(plays(UnitSupplyable::kSoundName), 0);
  frame();
  frame();
  EXPECT_EQ(cratesOnMap(crates), 0);
  showSingle(target);
  // The block of the single form is released through the same short run of frames, so speed zero
  // does not leave input blocked.
  frame();
  frame();
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(SupplyAnimationTest, AMissingCrateFrameGivesInvisibleCrates) {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName(UnitSupplyable::kCrateFrame);
  dftest::LogCapture log;
  // Spawned after the frame was removed, because the units from SetUp were created while it still
  // existed. The log capture is already in place by then.
  Unit* plain = spawn(kInfantry, 0, 12, 1);
  UnitSupplyable* own = supplyableOf(plain);
  ASSERT_NE(own, nullptr);
  showSingle(plain);
  EXPECT_TRUE(log.contains("SupplyingAnimation04 missing"));
  EXPECT_EQ(Utility::getUIBlockCount(), 1);
  stepSeconds(1.6f);
  EXPECT_EQ(Utility::getUIBlockCount(), 0) << "the input comes back all the same";
}

}  // namespace
}  // namespace supplytest
