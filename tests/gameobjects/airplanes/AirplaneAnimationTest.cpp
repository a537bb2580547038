/*
 * Drives the airplane's visual component on a real map and reads back what it leaves behind:
 * shadow and propeller opacities, the drawable's height, context values and journal entries. Some
 * tests send tasks to a spawned unit, whose own component answers; others build an extra component
 * with createComponentForAirplane and switch it by hand through setLandedInstantly. Animations are
 * advanced with stepActions, so whatever is checked right after a task, with no step between, has
 * to happen inside that call. Heights are measured from groundY, with flight expected 16 above it.
 */
#include <algorithm>

#include "2d/Sprite.h"
#include "AirWorld.h"
#include "LogCapture.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/components/visual/AirplaneShadowModifier.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace airtest {
namespace {

// A skeleton of the built resource tree with a "root" bone and an animation of its own name.
const char* const kPropellerSkeleton = "DeathExplosion.json";

class AirplaneAnimationTest : public AirWorld {
 protected:
  void SetUp() override {
    AirWorld::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be asked
    // for here before the map of a half-built world is entered.
    if (HasFatalFailure()) return;
    enterMap();
  }
  // The cast yields null when the component found under this name is of another type. Callers use
  // the result directly, so pass only units that are airplanes.
  static AirplaneAnimation* animationOf(Unit* unit) {
    return dynamic_cast<AirplaneAnimation*>(unit->getObjectComponent("airplane_animation"));
  }
  static cocos2d::Node* drawableOf(Unit* unit) { return unit->getPrimaryDrawable()->getDrawable(); }
  // The y a landed drawable must return to exactly. It is computed from the content size on each
  // call, so it holds for whatever picture the unit has.
  static float groundY(Unit* unit) { return drawableOf(unit)->getContentSize().height / 2; }
  // The duration travels as an integer task parameter packed by floatToParam. With 0 seconds the
  // fade must be complete when scheduleTask returns, without a step.
  void fade(Unit* unit, TaskIdentifier task, float seconds) {
    unit->scheduleTask(TaskData(task, TaskData::floatToParam(seconds), 0));
  }
  void watchDeath(Unit* unit) { journal.watch(unit, "plane", {TASK_DEATH_ANIMATION_FINISHED}); }
};

// Two factors share one sprite: the fade and the height. On the ground the height factor is full
// (255), in the air it hovers around 100, and a fade to 0 wins over either.
TEST_F(AirplaneAnimationTest, TheShadowIsTheProductOfFadeAndHeight) {
  spawn(kAirfield, 0, 1, 3);
  Unit* landed = spawn(kFighter, 0, 2, 3);
  Unit* flying = flyingFighter(0, 8, 6);
  // Puts the shadow straight into its flying state, so the 100 below doesn't depend on how far a
  // climb has come.
  animationOf(flying)->setLandedInstantly(false);
  cocos2d::Sprite* landedShadow = animationOf(landed)->getShadowSprite();
  cocos2d::Sprite* flyingShadow = animationOf(flying)->getShadowSprite();
  ASSERT_NE(landedShadow, nullptr);
  ASSERT_NE(flyingShadow, nullptr);
  EXPECT_EQ(landedShadow->getOpacity(), 255);
  EXPECT_EQ(flyingShadow->getOpacity(), 100);
  EXPECT_EQ(landedShadow->getParent(), landed) << "drawn below the unit";
  EXPECT_EQ(landedShadow->getLocalZOrder(), -1);

  fade(landed, TASK_FADED_OUT, 0.0f);
  EXPECT_EQ(landedShadow->getOpacity(), 0) << "faded out hides the shadow whatever its height says";
  fade(landed, TASK_FADED_IN, 0.3f);
  // Half of the 0.3 second fade, so the opacity must lie strictly between the two ends; the next
  // 0.3 seconds outlast the remaining 0.15.
  stepActions(0.15f);
  EXPECT_GT(landedShadow->getOpacity(), 0) << "the fade action reaches the sprite through the modifier";
  EXPECT_LT(landedShadow->getOpacity(), 255);
  stepActions(0.3f);
  EXPECT_EQ(landedShadow->getOpacity(), 255);

  // The two start at the opposite ends of the range, so the first sample replaces both. The 240
  // steps of 1/60 cover four seconds of hovering, and low < high then proves the opacity moved at
  // all, which the bounds alone would not.
  int low = 255;
  int high = 0;
  for (int i = 0; i < 240; ++i) {
    stepActions(1.0f / 60);
    low = std::min<int>(low, flyingShadow->getOpacity());
    high = std::max<int>(high, flyingShadow->getOpacity());
  }
  EXPECT_GE(low, 95);
  EXPECT_LE(high, 104);
  EXPECT_LT(low, high) << "the hovering shadow pulses";
}

TEST_F(AirplaneAnimationTest, ModifierWritesOnlyThroughALinkedPair) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::create();
  sprite->setOpacity(7);
  AirplaneShadowModifier* lone = AirplaneShadowModifier::createWithSprite(sprite);
  lone->setOpacity(200);
  EXPECT_EQ(sprite->getOpacity(), 7) << "a modifier alone keeps its opacity to itself";
  EXPECT_EQ(lone->getOpacity(), 200);
  AirplaneShadowModifier* height = AirplaneShadowModifier::createWithSprite(sprite);
  height->setParentModifier(lone);
  height->setOpacity(51);
  EXPECT_EQ(sprite->getOpacity(), 40) << "200 x 51 / 255";
  // A change on the parent's side must reach the sprite as well: 255 x 51 / 255 = 51, without the
  // height modifier being written again.
  lone->setOpacity(255);
  EXPECT_EQ(sprite->getOpacity(), 51);
  EXPECT_EQ(AirplaneShadowModifier::createWithSprite(nullptr), nullptr);
}

// Creation must succeed even when frames cannot be found; the sprite concerned is then null. The
// shadow and the propeller are looked up independently, so each row states its own expectation for
// both.
TEST_F(AirplaneAnimationTest, MissingOrEmptyFramesGiveThePlainPicture) {
  Unit* plane = flyingFighter(0, 8, 6);
  struct Case {
    const char* sprite;
    const char* propeller;
    bool shadow;
    bool propellerSprite;
  };
  for (const Case& c : {Case{"Empty", "L_FighterLight1_1", false, true}, Case{"L", "L", false, false},
                        Case{"L_FighterLight1_1", "", true, false}, Case{"NoSuchPlane", "NoSuchFrame", false, false}}) {
    AirplaneAnimation* animation =
        AirplaneAnimation::createComponentForAirplane(plane, c.sprite, c.propeller, "", 0, 0, 2, "probe");
    ASSERT_NE(animation, nullptr) << c.sprite;
    EXPECT_EQ(animation->getShadowSprite() != nullptr, c.shadow) << c.sprite;
    EXPECT_EQ(animation->getPropellerSprite() != nullptr, c.propellerSprite) << c.propeller;
    // Switching both ways runs the landed and the flying branch with whichever sprites are null in
    // this row.
    animation->setLandedInstantly(true);
    animation->setLandedInstantly(false);
    // Every row uses the name "probe" on the same plane, so each component is taken off before the
    // next is created.
    animation->removeThisComponent();
  }
  // Repeats the last row of the table while a capture is open. The shadow frame is reported with
  // "_Shadow" appended to the sprite name, the propeller frame under its plain name.
  dftest::LogCapture logs;
  AirplaneAnimation::createComponentForAirplane(plane, "NoSuchPlane", "NoSuchFrame", "", 0, 0, 2, "probe")
      ->removeThisComponent();
  EXPECT_TRUE(logs.contains("NoSuchPlane_Shadow"));
  EXPECT_TRUE(logs.contains("NoSuchFrame"));
}

TEST_F(AirplaneAnimationTest, TakeOffAndLandingAnimateOrJump) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  cocos2d::Node* drawable = drawableOf(plane);
  ASSERT_FLOAT_EQ(drawable->getPositionY(), groundY(plane));
  plane->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
  // Midway through the climb, hence strictly between ground and full height. The 0.6 seconds that
  // follow bring the total to 1.1, past its end.
  stepActions(0.5f);
  EXPECT_GT(drawable->getPositionY(), groundY(plane));
  EXPECT_LT(drawable->getPositionY(), groundY(plane) + 16);
  stepActions(0.6f);
  EXPECT_NEAR(drawable->getPositionY(), groundY(plane) + 16, 2.01f) << "up, then bobbing by 2";
  EXPECT_EQ(animationOf(plane)->getShadowSprite()->getOpacity() <= 104, true);

  plane->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  stepActions(1.1f);
  EXPECT_FLOAT_EQ(drawable->getPositionY(), groundY(plane));
  EXPECT_EQ(animationOf(plane)->getShadowSprite()->getOpacity(), 255);

  // At speed 0 no actions are stepped below: height and shadow must already have their final
  // values when scheduleTask returns, and exactly, without any bobbing or pulse.
  setAnimationSpeed(0.0f);
  plane->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
  EXPECT_FLOAT_EQ(drawable->getPositionY(), groundY(plane) + 16) << "at once at speed 0";
  EXPECT_EQ(animationOf(plane)->getShadowSprite()->getOpacity(), 100);
  plane->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  EXPECT_FLOAT_EQ(drawable->getPositionY(), groundY(plane));
  EXPECT_EQ(animationOf(plane)->getShadowSprite()->getOpacity(), 255);
}

// Landing cuts each climb off after 0.3 seconds, so the same actions are stopped halfway and
// started again. An offset left over from an interrupted round would show as a wrong ground height
// in this or a later one.
TEST_F(AirplaneAnimationTest, RetainedActionsRunAgainAndAgain) {
  spawn(kAirfield, 0, 1, 3);
  Unit* plane = spawn(kFighter, 0, 2, 3);
  for (int round = 0; round < 4; ++round) {
    plane->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
    stepActions(0.3f);
    plane->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
    stepActions(1.1f);
    EXPECT_FLOAT_EQ(drawableOf(plane)->getPositionY(), groundY(plane)) << round;
  }
}

// Each row gives how often the finished task is journalled right after the trigger (and the skip,
// if any) and again half a second later. At speed 0 the report comes inside the call; a
// self-destruction at speed 1 reports after its crash, or at once when skipped; an ordinary death
// at speed 1 crashes but never reports here.
TEST_F(AirplaneAnimationTest, CrashesEndByThemselvesOrOnSkip) {
  struct Case {
    float speed;
    TaskIdentifier task;
    bool skip;
    int finishedAtOnce;
    int finishedLater;
  };
  // An ordinary death is ended by the death animation (at once in instant mode, where nothing
  // plays); a self-destruction reports here.
  for (const Case& c : {Case{0.0f, TASK_DEATH_STARTED, false, 1, 1}, Case{0.0f, TASK_SELF_DESTROY, false, 1, 1},
                        Case{1.0f, TASK_SELF_DESTROY, false, 0, 1}, Case{1.0f, TASK_SELF_DESTROY, true, 1, 1},
                        Case{1.0f, TASK_DEATH_STARTED, false, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.task));
    setAnimationSpeed(c.speed);
    Unit* plane = flyingFighter(0, 8, 6);
    // The journal is shared by all rows, so entries of the previous plane would be added to this
    // one's count.
    journal.entries.clear();
    watchDeath(plane);
    plane->scheduleTask(TaskData(c.task, 0, 0));
    // Checked before the skip, so the skipped row also proves that a crash was running to be cut
    // short.
    EXPECT_EQ(animationOf(plane)->isCrashing(), c.speed != 0.0f);
    if (c.skip) plane->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
    EXPECT_EQ(journal.count("plane 21 0"), c.finishedAtOnce);
    stepActions(0.5f);
    EXPECT_FALSE(animationOf(plane)->isCrashing());
    EXPECT_EQ(journal.count("plane 21 0"), c.finishedLater);
    // The journal lets go of this plane before it leaves its tile, which the next row's plane then
    // takes.
    journal.detach();
    lift(plane);
  }
}

// The first value after the task selects the duration: 1 gives 0.7 and 0 gives 0.6, both at
// animation speed 2. The second kill overwrites the value the first left in the unit's context.
TEST_F(AirplaneAnimationTest, KilledPlanesTimeTheirImpact) {
  setAnimationSpeed(2.0f);
  Unit* plane = flyingFighter(0, 8, 6);
  plane->scheduleTask(TaskData(TASK_UNIT_KILLED, 1, 0));
  EXPECT_FLOAT_EQ(plane->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION), 0.7f);
  plane->scheduleTask(TaskData(TASK_UNIT_KILLED, 0, 0));
  EXPECT_FLOAT_EQ(plane->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION), 0.6f);
}

TEST_F(AirplaneAnimationTest, SpinePropellerTurnsOnTheRootBoneAndHidesUnderFog) {
  Unit* plane = flyingFighter(0, 8, 6);
  ASSERT_NE(plane->getSpineSocketComp(), nullptr);
  spine::CCSpineSkeletonNode* socket = plane->getSpineSocketComp()->getSkeletonNode();
  // Without a propeller frame: the Spine branches must not touch a sprite that is not there.
  AirplaneAnimation* animation =
      AirplaneAnimation::createComponentForAirplane(plane, "L_FighterLight1_1", "", kPropellerSkeleton, 0, 0, 2, "p");
  ASSERT_NE(animation, nullptr);
  animation->setLandedInstantly(false);
  spine::CCSpineSkeletonNode* propeller = animation->getSpinePropellerNode();
  ASSERT_NE(propeller, nullptr);
  const auto& attached = socket->getAttachedNodes();
  // Node and bone name must match in the same entry; a propeller hung on another bone would not be
  // found.
  const auto onRoot = std::find_if(attached.begin(), attached.end(),
                                   [&](const auto& a) { return a.node == propeller && a.name == "root"; });
  EXPECT_NE(onRoot, attached.end());
  EXPECT_FLOAT_EQ(propeller->getTimeScale(), 0.5f);
  EXPECT_EQ(propeller->getOpacity(), 255);
  // Landing drops the node, so the pointer taken above is no longer to be dereferenced. Each later
  // use asks the component again, and the old pointer serves only as an address to compare.
  animation->setLandedInstantly(true);
  EXPECT_EQ(animation->getSpinePropellerNode(), nullptr) << "landed, the propeller node is gone";

  // Sight is counted: the setup and the plane's own sight both have to go.
  HexTile* tile = map()->getTile(8, 6);
  // Each call takes one sight away, at most eight; the assertion after the loop tells a tile that
  // fell into fog from one where the limit ran out first.
  for (int i = 0; i < 8 && !tile->getHasFogOfWar(player(0), nullptr); ++i) tile->setHasFogOfWar(player(0), true, false);
  ASSERT_TRUE(tile->getHasFogOfWar(player(0), nullptr));
  // Taking off creates the propeller node anew, so the fog has to be respected at its creation,
  // not just when sight changes later.
  animation->setLandedInstantly(false);
  ASSERT_NE(animation->getSpinePropellerNode(), nullptr);
  EXPECT_EQ(animation->getSpinePropellerNode()->getOpacity(), 0) << "the watching player cannot see the tile";
  animation->removeThisComponent();
  EXPECT_TRUE(std::none_of(attached.begin(), attached.end(), [&](const auto& a) { return a.node == propeller; }));
}

// A skeleton that fails to load is logged and leaves no Spine node, and the propeller sprite takes
// over: visible in flight and fully opaque once landed.
TEST_F(AirplaneAnimationTest, AMissingPropellerSkeletonKeepsThePlainPicture) {
  Unit* plane = flyingFighter(0, 8, 6);
  dftest::LogCapture logs;
  AirplaneAnimation* animation = AirplaneAnimation::createComponentForAirplane(
      plane, "L_FighterLight1_1", "L_FighterLight1_1", "NoSuchPropeller.json", 0, 0, 2, "p");
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(logs.contains("NoSuchPropeller.json"));
  animation->setLandedInstantly(false);
  EXPECT_EQ(animation->getSpinePropellerNode(), nullptr);
  ASSERT_NE(animation->getPropellerSprite(), nullptr);
  EXPECT_TRUE(animation->getPropellerSprite()->isVisible());
  animation->setLandedInstantly(true);
  EXPECT_EQ(animation->getPropellerSprite()->getOpacity(), 255) << "the still propeller shows";
  animation->removeThisComponent();
}

}  // namespace
}  // namespace airtest
