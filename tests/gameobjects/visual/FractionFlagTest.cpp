// The faction flag of a base: its colours, its place on the building, captures and fades.
#include <gtest/gtest.h>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "TestPlayer.h"
#include "VisualWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/units/Unit.h"

namespace visualtest {
namespace {

// Assembles bases and follows the flag sprite that hangs on their building through ownership,
// capture, fades and death. The flag's animation depends on who holds the base, its position on
// the offsets of the unit. Tasks sent to the base reach the flag component, which swaps the sprite
// on a capture and changes its opacity and visibility on a fade or a death. The expected pictures
// come from the shared animation cache.
class FractionFlagTest : public VisualWorld {
 protected:
  static FractionFlag* flagOf(Unit* unit) {
    return dynamic_cast<FractionFlag*>(unit->getObjectComponent("fraction_flag"));
  }
  // Null for an unknown or empty animation. A comparison with a missing flag frame could then pass
  // by accident, which is why the first test asserts that the frame exists.
  static cocos2d::SpriteFrame* firstFrame(const std::string& animation) {
    cocos2d::Animation* found = cocos2d::AnimationCache::getInstance()->getAnimation(animation);
    return found && !found->getFrames().empty() ? found->getFrames().front()->getSpriteFrame() : nullptr;
  }
  // A task carries its duration and delay as integer parameters, so both floats are packed with
  // floatToParam().
  static void fade(Unit* unit, TaskIdentifier task, float duration, float delay = 0.0f) {
    unit->scheduleTask(TaskData(task, TaskData::floatToParam(duration), TaskData::floatToParam(delay)));
  }
};

TEST_F(FractionFlagTest, ABaseCarriesTheFlagOfItsHolderOnItsBuilding) {
  struct Case {
    int player;
    const char* animation;
  };
  // Player -1 stands for a base that nobody holds, and it flies the neutral flag.
  const Case cases[] = {{-1, "Flag-N"}, {0, "Flag-L"}, {1, "Flag-X"}};
  int column = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    Unit* hq = assemble(kHeadquarters, c.player, column++, 6);
    FractionFlag* flag = flagOf(hq);
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(flag->getFlagSprite(), nullptr);
    ASSERT_NE(firstFrame(c.animation), nullptr);
    EXPECT_EQ(flag->getFlagSprite()->getSpriteFrame(), firstFrame(c.animation));
    EXPECT_EQ(flag->getFlagAnimation(), cocos2d::AnimationCache::getInstance()->getAnimation(c.animation));
    // The flag is a child of the building's sprite, so its position counts from the building's
    // corner. That is why the rectangle below starts at 0, 0.
    EXPECT_EQ(flag->getFlagSprite()->getParent(), hq->getPrimaryDrawable()->getDrawable());
    EXPECT_EQ(flag->getFlagSprite()->getPosition(), cocos2d::Vec2(hq->getFlagOffsetX(), hq->getFlagOffsetY()))
        << "the HQ's flag offset";
    const cocos2d::Size& building = hq->getPrimaryDrawable()->getDrawable()->getContentSize();
    EXPECT_TRUE(
        cocos2d::Rect(0, 0, building.width, building.height).containsPoint(flag->getFlagSprite()->getPosition()))
        << "the flag stands on the building";
    EXPECT_EQ(flag->getDrawable(), flag->getFlagSprite());
    EXPECT_EQ(flag->getHighlightDrawable(), nullptr);
    EXPECT_EQ(flag->getDecoySprite(), nullptr);
  }
}

TEST_F(FractionFlagTest, ACaptureHoistsTheCaptorsFlagFromItsFirstFrameAtTheSameSpot) {
  Unit* hq = assemble(kHeadquarters, -1, 1, 6);
  Unit* captor = assemble(kInfantry, 1, 2, 6);
  Unit* bystander = assemble(kHeadquarters, -1, 3, 6);
  cocos2d::Sprite* before = flagOf(hq)->getFlagSprite();
  // Keeps the old sprite alive past the capture. Its parent can still be read then, and a new
  // sprite cannot get the same address and look like the old one.
  before->retain();
  stepSeconds(0.3f);  // the neutral flag has waved on

  // The task is sent to the base itself but names the bystander as the captured one, so the flag
  // must compare the target with its owner before it changes.
  hq->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_FINISHED, captor, bystander));
  EXPECT_EQ(flagOf(hq)->getFlagSprite(), before) << "another base was captured";

  hq->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_FINISHED, captor, hq));
  cocos2d::Sprite* after = flagOf(hq)->getFlagSprite();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(before->getParent(), nullptr);
  before->release();
  // The old flag had waved for 0.3 s. The new one must start at its first frame and not go on from
  // there.
  EXPECT_EQ(after->getSpriteFrame(), firstFrame("Flag-X"));
  EXPECT_EQ(after->getPosition(), cocos2d::Vec2(hq->getFlagOffsetX(), hq->getFlagOffsetY()));
  EXPECT_EQ(after->getParent(), hq->getPrimaryDrawable()->getDrawable());
  EXPECT_EQ(flagOf(hq)->getFractionId(), player(1)->getFractionId());
  stepSeconds(0.3f);
  EXPECT_NE(after->getSpriteFrame(), firstFrame("Flag-X")) << "the new flag loops";
}

TEST_F(FractionFlagTest, AFlagFollowsTheFadesOfItsBase) {
  Unit* hq = assemble(kHeadquarters, 0, 1, 6);
  cocos2d::Sprite* flag = flagOf(hq)->getFlagSprite();

  // A duration of 0 with a delay of 0.5 s: the opacity drops at once, but the sprite is hidden
  // only after the delay. It is still visible at 0.3 s and gone at 0.6 s.
  fade(hq, TASK_FADED_OUT, 0.0f, 0.5f);
  EXPECT_EQ(flag->getOpacity(), 0);
  EXPECT_TRUE(flag->isVisible());
  stepSeconds(0.3f);
  EXPECT_TRUE(flag->isVisible());
  stepSeconds(0.3f);
  EXPECT_FALSE(flag->isVisible());

  fade(hq, TASK_FADED_IN, 0.0f);
  EXPECT_EQ(flag->getOpacity(), 255);
  EXPECT_TRUE(flag->isVisible());

  fade(hq, TASK_FADED_OUT, 0.4f);
  stepSeconds(0.2f);
  EXPECT_GT(flag->getOpacity(), 0);
  EXPECT_LT(flag->getOpacity(), 255);
  // A fade-in stops the fade-out half way.
  fade(hq, TASK_FADED_IN, 0.2f);
  EXPECT_TRUE(flag->isVisible());
  // The stopped fade-out had 0.2 s left. Half a second later it would have ended and hidden the
  // flag, so a visible, opaque flag shows that nothing of it still runs.
  stepSeconds(0.5f);
  EXPECT_EQ(flag->getOpacity(), 255);
  EXPECT_TRUE(flag->isVisible());
}

TEST_F(FractionFlagTest, ADeathWithAnimationFadesTheFlagOverItsLengthAndOneWithoutHidesIt) {
  const int animated = deathTemplate(kHeadquarters, "Death.json");
  Unit* hq = assemble(animated, 0, 1, 6);
  ASSERT_NE(hq->getDeatAnimationComp(), nullptr);
  ASSERT_FLOAT_EQ(hq->getDeatAnimationComp()->getAnimationDuration(), 0.6f);
  hq->getContext()->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION, 0.4f);
  cocos2d::Sprite* flag = flagOf(hq)->getFlagSprite();

  // With no health left, a finished attack would hide the flag at once on a base without a death
  // animation. Here it must stay for the fade.
  hq->setCurrentHealth(0, false);
  hq->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_TRUE(flag->isVisible()) << "the death animation fades it";
  hq->scheduleTask(TaskData(TASK_DEATH_STARTED, 0, 0));
  // The fade covers the wait and the animation together, 0.4 + 0.6 = 1.0 s. After 0.5 s it is half
  // way, at about 127 of 255, which the range from 100 to 200 allows for.
  stepSeconds(0.5f);
  EXPECT_TRUE(flag->isVisible());
  EXPECT_GT(flag->getOpacity(), 100);
  EXPECT_LT(flag->getOpacity(), 200);
  // 1.1 s in all, just past the end of the fade.
  stepSeconds(0.6f);
  EXPECT_EQ(flag->getOpacity(), 0);
  EXPECT_FALSE(flag->isVisible());

  const int noDeath =
      addTemplate(kHeadquarters, [](dunefront::UnitData& data) { data.animationData.front().skeletonFile.clear(); });
  // The record is still there but names no skeleton, so there is no animation to fade the flag
  // along with.
  Unit* plain = assemble(noDeath, 0, 2, 6);
  cocos2d::Sprite* plainFlag = flagOf(plain)->getFlagSprite();
  // The same task goes out twice. For a living base it changes nothing; once the health is 0 it
  // hides the flag, while the start of the death alone does not.
  plain->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_TRUE(plainFlag->isVisible()) << "alive";
  plain->setCurrentHealth(0, false);
  plain->scheduleTask(TaskData(TASK_DEATH_STARTED, 0, 0));
  EXPECT_TRUE(plainFlag->isVisible());
  plain->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_FALSE(plainFlag->isVisible());
}

TEST_F(FractionFlagTest, ABaseWithoutAnimationRecordFliesItsFlagAtTheOrigin) {
  const int bare = addTemplate(kHeadquarters, [](dunefront::UnitData& data) { data.animationData.clear(); });
  Unit* hq = assemble(bare, 0, 1, 6);
  ASSERT_NE(flagOf(hq)->getFlagSprite(), nullptr);
  // The flag offsets come from the animation record, so without one they are zero, and the flag is
  // still made.
  EXPECT_EQ(flagOf(hq)->getFlagSprite()->getPosition(), cocos2d::Vec2(0, 0));
  EXPECT_EQ(hq->getDeatAnimationComp(), nullptr);
}

TEST_F(FractionFlagTest, AnOwnerThatIsNoUnitGetsNoFlag) {
  GameObject* object = GameObject::createWithContext(context());
  // For an owner that is no unit the component itself is created, but it has no flag sprite. For a
  // null owner not even the component is made.
  auto* flag = ObjectComponent::createComponentForObject<FractionFlag>(object, 0, "fraction_flag", 0);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->getFlagSprite(), nullptr);
  EXPECT_EQ(ObjectComponent::createComponentForObject<FractionFlag>(nullptr, 0, "fraction_flag", 0), nullptr);
}

}  // namespace
}  // namespace visualtest
