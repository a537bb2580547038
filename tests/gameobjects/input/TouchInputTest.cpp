/*
 * Checks how touches, wheel steps and mouse buttons turn into map tasks and game events. A typical
 * test injects input in frame pixels, lets a frame or some seconds pass, then compares the probe's
 * tasks or the event log with the expected sequence. Points in tasks are GL points, so expected
 * positions go through gl() first. The active touch count, the touch timer and the UI block count
 * are shared state, so several tests also check that a gesture leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "InputWorld.h"
#include "TestPlayer.h"
#include "gameobjects/components/PlayerTouchInputComponent.h"
#include "gameobjects/components/logic/MapControlComponent.h"
#include "ShippedTemplates.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ZoomTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"

namespace {

using Tasks = std::vector<TaskIdentifier>;

class TouchInputTest : public InputWorld {};

TEST_F(TouchInputTest, TheMapListensWithTouchPriorityTen) {
  auto* input = map()->getInputComponent();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->isListening());
  EXPECT_EQ(input->getTouchPriority(), 10);
  EXPECT_TRUE(input->getMultiTouchEnabled());
  EXPECT_FALSE(input->getTouchOnlyInside());
  EXPECT_NE(map()->getMapControlComponent(), nullptr);
}

TEST_F(TouchInputTest, AFingerThatStaysWithinTenPointsTapsWhereItBegan) {
  struct Case {
    float dx;
    Tasks expected;
  };
  const Case cases[] = {
      {0.0f, {TASK_TAP}},
      {9.0f, {TASK_TAP}},
      // The move that crosses 10 points only starts the drag; the next one scrolls.
      {10.0f, {TASK_MAP_DRAG, TASK_MAP_SCROLL, TASK_TOUCHES_ENDED, TASK_MAP_SCROLL_ENDED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    probe->seen.clear();
    began(0, 200, 150);
    moved(0, 200 + c.dx, 150);
    if (c.dx >= 10.0f) moved(0, 204 + c.dx, 152);
    // With dx 9 the finger lifts at x 213, which is 13 points from its start, and a tap is still
    // expected: moves count against the limit, the place of release does not.
    ended(0, 204 + c.dx, 152);
    ASSERT_EQ(tasks(), c.expected);
    if (c.expected.front() == TASK_TAP) {
      EXPECT_EQ(pointOf(probe->seen.front()), gl(200, 150));
    } else {
      // With dx 10 the finger goes from 200 to 210 and then to (214, 152). The drag task carries
      // that last point, and the scroll carries only the step from the crossing move: 4 right and
      // 2 down in frame pixels.
      EXPECT_EQ(pointOf(probe->seen[0]), gl(204 + c.dx, 152));
      EXPECT_EQ(pointOf(probe->seen[1]), gl(204 + c.dx, 152) - gl(200 + c.dx, 150));
    }
    EXPECT_EQ(BaseInputComponent::getActiveTouches(), 0);
  }
}

TEST_F(TouchInputTest, AHeldFingerLongPressesOnceAndReleasesToTheUnitThatTookIt) {
  GameObject* taker = GameObject::createWithContext(context());
  taker->retain();  // frames drain the autorelease pool
  auto probeOfTaker = std::make_unique<TaskProbe>(taker, std::vector<TaskIdentifier>{TASK_LONG_PRESS_RELEASED});
  TaskProbe& released = *probeOfTaker;
  began(0, 200, 150);
  stepSeconds(0.35f);
  EXPECT_EQ(probe->count(TASK_LONG_PRESS), 1);
  EXPECT_EQ(pointOf(probe->seen.front()), gl(200, 150));
  // The taker registers only after the long press has fired, while the finger is still down. From
  // then on the release belongs to it.
  TouchTimer::sharedInstance()->registerDelegatedTouchReceiver(taker);
  stepSeconds(0.5f);
  ended(0, 200, 150);
  // The map's probe also listens for releases and taps, so a single entry shows that the map got
  // neither and that another half second of holding did not fire again.
  EXPECT_EQ(tasks(), Tasks{TASK_LONG_PRESS});
  ASSERT_EQ(released.seen.size(), 1u);
  EXPECT_EQ(pointOf(released.seen.front()), gl(200, 150));
  EXPECT_EQ(TouchTimer::sharedInstance()->getDelegatedTouchReceiver(), nullptr);
  probeOfTaker.reset();  // before the object it watches goes
  taker->release();
}

TEST_F(TouchInputTest, ADragCancelsTheLongPressBeforeItFires) {
  began(0, 200, 150);
  stepSeconds(0.1f);
  moved(0, 220, 150);
  // The finger has now been down for 0.6 seconds. A still finger has long-pressed after 0.35 in
  // the tests around this one, so the zero below does not come from too short a wait.
  stepSeconds(0.5f);
  EXPECT_EQ(probe->count(TASK_LONG_PRESS), 0);
}

TEST_F(TouchInputTest, ASecondFingerReleasesTheLongPressAndPinches) {
  GameObject* taker = GameObject::createWithContext(context());
  taker->retain();  // frames drain the autorelease pool
  auto probeOfTaker = std::make_unique<TaskProbe>(taker, std::vector<TaskIdentifier>{TASK_LONG_PRESS_RELEASED});
  TaskProbe& released = *probeOfTaker;
  began(0, 200, 150);
  stepSeconds(0.35f);
  TouchTimer::sharedInstance()->registerDelegatedTouchReceiver(taker);
  began(1, 260, 150);
  // The second finger going down sends the release by itself, before either finger lifts. The same
  // count is checked again at the end, so lifting both must not send another.
  EXPECT_EQ(released.seen.size(), 1u);
  probe->seen.clear();

  // The first pinch move has no distance to compare with.
  movedBoth({190, 150}, {270, 150});
  EXPECT_TRUE(probe->seen.empty());
  // The gap grows from 80 to 100 around the same middle, x 230. A scroll task is expected after
  // the zoom even though the middle stays put.
  movedBoth({180, 150}, {280, 150});
  ASSERT_EQ(tasks(), (Tasks{TASK_MAP_ZOOM, TASK_MAP_SCROLL}));
  endedBoth({180, 150}, {280, 150});
  EXPECT_EQ(probe->count(TASK_TAP), 0);
  EXPECT_EQ(released.seen.size(), 1u);
  EXPECT_EQ(BaseInputComponent::getActiveTouches(), 0);
  probeOfTaker.reset();  // before the object it watches goes
  taker->release();
}

// The angle between the two moves picks the result, not the change in distance. In the first case
// the gap changes as well, yet it pans; the last case is exactly 30 degrees and already zooms, so
// the limit itself belongs to zooming.
TEST_F(TouchInputTest, TwoFingersPanOrZoomByTheAngleBetweenThem) {
  struct Case {
    const char* name;
    cocos2d::Vec2 firstMove;
    cocos2d::Vec2 secondMove;
    TaskIdentifier expected;
  };
  const Case cases[] = {
      {"same direction", {10, 0}, {10, 4}, TASK_MAP_SCROLL},  // about 22 degrees
      {"apart", {-10, 0}, {10, 0}, TASK_MAP_ZOOM},            // 180 degrees
      {"thirty degrees", {10, 0}, {8.660254f, 5.0f}, TASK_MAP_ZOOM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const cocos2d::Vec2 a(200, 150), b(260, 150);
    began(0, a.x, a.y);
    began(1, b.x, b.y);
    movedBoth(a + c.firstMove, b + c.secondMove);
    // The first paired move only gives the input something to compare with. The second repeats the
    // same steps, so the angle stays the same and only its tasks are checked.
    probe->seen.clear();
    const cocos2d::Vec2 a2 = a + c.firstMove * 2, b2 = b + c.secondMove * 2;
    movedBoth(a2, b2);
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_EQ(probe->seen.front().task, c.expected);
    if (c.expected == TASK_MAP_SCROLL) {
      // A pan follows the mean of both fingers: steps of (10, 0) and (10, 4) give (10, 2) in frame
      // pixels, converted to GL here.
      const cocos2d::Vec2 average = ((gl(a2.x, a2.y) - gl(a.x + c.firstMove.x, a.y + c.firstMove.y)) +
                                     (gl(b2.x, b2.y) - gl(b.x + c.secondMove.x, b.y + c.secondMove.y))) *
                                    0.5f;
      EXPECT_EQ(pointOf(probe->seen.front()), average);
    } else {
      const float before = (a + c.firstMove).distance(b + c.secondMove);
      const float after = a2.distance(b2);
      // The zoom task carries the ratio of the distances between the fingers. In the "apart" case
      // they go from 80 to 100, which gives 1.25.
      EXPECT_NEAR(TaskData::paramToFloat(probe->seen.front().param1), after / before, 1e-4);
    }
    endedBoth(a2, b2);
    EXPECT_EQ(BaseInputComponent::getActiveTouches(), 0);
  }
}

TEST_F(TouchInputTest, TouchesTheEngineRefusesNeverReachTheRegistry) {
  for (int id = 0; id < 7; ++id) began(id, 100.0f + 20.0f * static_cast<float>(id), 150);
  began(0, 100, 150);  // a finger that is already down
  // Eight touches were begun, seven fingers and one repeat, but five are counted. Ending all seven
  // must then stop at 0, so the ends of refused fingers may not lower the count.
  EXPECT_EQ(BaseInputComponent::getActiveTouches(), 5);
  for (int id = 0; id < 7; ++id) ended(id, 100.0f + 20.0f * static_cast<float>(id), 150);
  EXPECT_EQ(BaseInputComponent::getActiveTouches(), 0);
  EXPECT_EQ(probe->count(TASK_TAP), 0);
  // A plain tap afterwards shows that no finger of the crowd is still held, which would turn this
  // one into a second finger.
  driver()->tap(200, 150);
  frame();
  EXPECT_EQ(probe->count(TASK_TAP), 1);
}

TEST_F(TouchInputTest, TapsWaitForTheAttackToFinish) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_ATTACK_STARTED, 0, 0));
  EXPECT_TRUE(dunefront::Utility::isUIBlocked());
  driver()->tap(200, 150);
  frame();
  EXPECT_TRUE(probe->seen.empty());
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_COMBAT_FINISHED, 0, 0));
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());
  driver()->tap(200, 150);
  frame();
  // One tap and not two: the tap made during the attack was dropped, not kept until the block
  // ended.
  EXPECT_EQ(tasks(), Tasks{TASK_TAP});
}

TEST_F(TouchInputTest, TheBlockCountIgnoresEventsWhileTheProfilePlayerWatches) {
  player(0)->setWatching(true);
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_MOVEMENT_STARTED, 0, 0));
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());
  player(0)->setWatching(false);
}

TEST_F(TouchInputTest, APopupOrTheAbilitiesMenuTakesTheTap) {
  // Anything above the scene counts, even a node that takes no touch itself.
  cocos2d::Node* shown = cocos2d::Node::create();
  NotificationManager::sharedInstance()->displayCloudSync(shown);
  driver()->tap(200, 150);
  frame();
  // Taken away again so that the second half of the test meets the abilities menu alone.
  shown->removeFromParent();
  EXPECT_TRUE(probe->seen.empty());

  GlobalHud* hud = GlobalHud::createWithScene(context(), nullptr);
  hud->retain();  // the scene would own it; frames drain the autorelease pool
  GlobalAbilitiesMenu* menu = GlobalAbilitiesMenu::create();
  // A panel 100 points square centred under the tap at (200, 150) in view pixels; placed by its
  // origin, as the HUD places it.
  menu->getPanel()->setContentSize(cocos2d::Size(100, 100));
  menu->setAnchorPoint(cocos2d::Vec2::ZERO);
  menu->setPosition(cocos2d::Director::getInstance()->convertToGL(cocos2d::Vec2(200, 150)));
  hud->setGlobalAbilityMenu(menu);
  GameScene::globalHud_ = hud;
  driver()->tap(200, 150);
  frame();
  EXPECT_TRUE(probe->seen.empty());
  // The panel reaches 50 points from its centre, and this tap is 200 right and 150 down of it. It
  // must pass to the map and is the one tap expected at the end.
  driver()->tap(400, 300);
  frame();
  // The static pointer is cleared before the release, or it could go on pointing at a destroyed
  // HUD.
  GameScene::globalHud_ = nullptr;
  hud->release();
  EXPECT_EQ(tasks(), Tasks{TASK_TAP});
}

TEST_F(TouchInputTest, WheelStepsZoomWholeStepsOnly) {
  struct Case {
    float steps;
    std::vector<std::pair<int, int>> expected;
  };
  // Of these values only a step of one either way reports an event, with argument 1 for -1 and 0
  // for +1. Half a step and a step of -2 report nothing.
  const Case cases[] = {
      {-1.0f, {{EVENT_MOUSE_WHEEL, 1}}},
      {1.0f, {{EVENT_MOUSE_WHEEL, 0}}},
      {0.5f, {}},
      {-2.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    events.clear();
    driver()->scroll(0, c.steps);
    frame();
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(TouchInputTest, ARightClickTapsTheSelectedUnitOutsideTheTutorial) {
  Unit* unit = makeUnit(shipped::kTank, 0, 3, 3);
  ASSERT_NE(unit, nullptr);
  TaskProbe unitTasks(unit, {TASK_TAP});
  Context* root = dunefront::Utility::getApplicationContext();
  root->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, unit);

  root->setInt("game.tutorial", 1);
  driver()->mouseDown(1, 200, 150);
  driver()->mouseUp(1, 200, 150);
  frame();
  EXPECT_TRUE(unitTasks.seen.empty());
  EXPECT_TRUE(events.empty());

  root->setInt("game.tutorial", 0);
  driver()->mouseDown(1, 200, 150);
  stepSeconds(0.5f);  // the timer runs, but a held button never long-presses
  driver()->mouseUp(1, 200, 150);
  frame();
  // Cleared before the ASSERT below, which leaves the test at once when it fails and would leave
  // the unit selected in the application's context.
  root->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  ASSERT_EQ(unitTasks.seen.size(), 1u);
  EXPECT_EQ(unitTasks.seen.front().param1, -3);
  EXPECT_EQ(unitTasks.seen.front().param2, 0);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{EVENT_RIGHT_CLICK, 0}}));
  EXPECT_EQ(probe->count(TASK_LONG_PRESS), 0);
}

}  // namespace
