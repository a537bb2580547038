/*
 * Checks three small unit components in a spawned world: the looping animations, the fire range
 * marker and the stars record. The animation and stars tests edit the shared unit data before they
 * spawn, since the components take their content from it. The range test instead puts tiles into
 * the unit's context and sends tasks straight to the component, then steps the actions before it
 * looks at the markers.
 */
#include <gtest/gtest.h>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "LogCapture.h"
#include "SwitchWorld.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/GenericAnimation.h"
#include "gameobjects/components/InteractionRange.h"
#include "gameobjects/components/visual/StarsComponent.h"
#include "gameobjects/units/Unit.h"

namespace switchtest {
namespace {

class SmallPartsTest : public SwitchWorld {
 protected:
  static GenericAnimation* animationOf(Unit* unit) {
    return dynamic_cast<GenericAnimation*>(unit->getObjectComponent("generic_animation"));
  }
  // A marker sprite can exist on the tile without showing, so it counts only when it is visible
  // and its opacity is above 0.
  bool rangeMarked(int x, int y) const {
    cocos2d::Sprite* marker = map()->getTile(x, y)->getMarker(kMarkerPositionArea);
    return marker && marker->isVisible() && marker->getOpacity() > 0;
  }
};

TEST_F(SmallPartsTest, OnlyTheFirstGenericAnimationFadesAtDeath) {
  cocos2d::Vector<cocos2d::SpriteFrame*> frames;
  for (const char* name : {"N_WireBarrier_1", "N_WireBarrier_2"}) {
    frames.pushBack(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
  }
  ASSERT_NE(frames.at(0), nullptr);
  // The name has to be in the animation cache before the spawn, because the component looks its
  // entries up by name while the unit is built.
  cocos2d::AnimationCache::getInstance()->addAnimation(cocos2d::Animation::createWithSpriteFrames(frames, 0.1f),
                                                       "TestLoop");
  auto& entries = dunefront::sUnitData[kTank].animationData.front().entries;
  // Three entries, the middle one unknown: two sprites remain, and sprite 1 comes from the third
  // entry, hence its position (3, 4).
  entries = {{"TestLoop", 1, 2}, {"NoSuchAnimation", 0, 0}, {"TestLoop", 3, 4}};
  dftest::LogCapture log;
  Unit* tank = spawn(kTank, 0, kDesert);
  GenericAnimation* animation = animationOf(tank);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(log.contains("no animation 'NoSuchAnimation'"));
  ASSERT_EQ(animation->getAnimationSprites().size(), 2u) << "the missing one is skipped";
  cocos2d::Sprite* first = animation->getAnimationSprites()[0];
  cocos2d::Sprite* second = animation->getAnimationSprites()[1];
  EXPECT_EQ(second->getPosition(), cocos2d::Vec2(3, 4));
  tank->scheduleTask(TaskData(TASK_DEATH_STARTED));
  stepSeconds(0.3f);
  EXPECT_EQ(first->getOpacity(), 0);
  EXPECT_EQ(second->getOpacity(), 255);
  EXPECT_GT(second->getNumberOfRunningActions(), 0u) << "the second keeps looping";
  // The cache is a singleton that outlives the test, so the name is taken out again.
  cocos2d::AnimationCache::getInstance()->removeAnimation("TestLoop");
}

TEST_F(SmallPartsTest, TheFireRangeMarkerFollowsTheStoredTilesAndLeavesTheOwnTileOut) {
  Unit* gun = spawn(kTank, 0, kDesert);
  InteractionRange* range = nullptr;
  for (ObjectComponent* component : gun->getObjectComponents()) {
    if (auto* found = dynamic_cast<InteractionRange*>(component)) range = found;
  }
  ASSERT_NE(range, nullptr);
  // Replaces the tile list under "fire.range" in the unit's context, where the component finds the
  // tiles to mark or clear.
  auto store = [&](const std::vector<Spot>& spots) {
    cocos2d::__Array* tiles = cocos2d::__Array::create();
    for (const Spot& at : spots) tiles->addObject(map()->getTile(at.x, at.y));
    gun->getContext()->set("fire.range", tiles);
  };
  enterMap();
  store({kDesert, Spot{5, 4}, Spot{3, 4}});
  range->handleTask(TaskData(TASK_FIRE_RANGE, 2));
  stepActions(0.5f);
  EXPECT_FALSE(rangeMarked(5, 4)) << "parameter 2 shows nothing";
  range->handleTask(TaskData(TASK_FIRE_RANGE, 1));
  stepActions(0.5f);
  EXPECT_TRUE(rangeMarked(5, 4));
  EXPECT_TRUE(rangeMarked(3, 4));
  EXPECT_FALSE(rangeMarked(kDesert.x, kDesert.y)) << "never on the own tile";
  // The list shrinks from three tiles to one before the clearing task, so (3, 4) is no longer in
  // it and keeps its marker.
  store({Spot{5, 4}});
  range->handleTask(TaskData(TASK_FIRE_RANGE, 0));
  stepActions(0.5f);
  EXPECT_FALSE(rangeMarked(5, 4));
  EXPECT_TRUE(rangeMarked(3, 4)) << "only the tiles stored now are cleared";
}

TEST_F(SmallPartsTest, StarsReadTheRecordAtTheirIndex) {
  dunefront::sUnitData[kTank].starsData = {{1, 1, 1}, {3, 4, 2}};
  Unit* tank = spawn(kTank, 0, kDesert);
  StarsComponent* stars = StarsComponent::createStarsComponent(tank, 0, "stars", 1);
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->getType(), COMPONENT_TYPE_STARS);
  EXPECT_EQ(stars->getHpStars(), 3);
  EXPECT_EQ(stars->getDamageStars(), 4);
  EXPECT_EQ(stars->getMobilityStars(), 2);
  dftest::LogCapture log;
  // Index 5 lies beyond the two records. The component is still created, but with zero stars and a
  // log message.
  StarsComponent* beyond = StarsComponent::createStarsComponent(tank, 0, "stars", 5);
  EXPECT_EQ(beyond->getDamageStars(), 0);
  EXPECT_TRUE(log.contains("no stars record 5"));
}

}  // namespace
}  // namespace switchtest
