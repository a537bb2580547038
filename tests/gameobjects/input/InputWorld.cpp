/*
 * Drives a map with simulated touches and records what comes out. The touch helpers hand an event
 * to the headless driver and then step one frame, so a test can check results right after the
 * call. Tasks sent to the map land in the probe, while the four registered game events arrive
 * through handleEvent and are logged.
 */
#include "InputWorld.h"

#include "BackgroundMap/HexMap.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "gameobjects/components/TouchTimer.h"
#include "headless/HeadlessDriver.h"

namespace {
const TaskIdentifier kMapTasks[] = {TASK_TAP,        TASK_LONG_PRESS,      TASK_LONG_PRESS_RELEASED,
                                    TASK_MAP_DRAG,   TASK_TOUCHES_ENDED,   TASK_MAP_ZOOM,
                                    TASK_MAP_SCROLL, TASK_MAP_SCROLL_ENDED};
}  // namespace

void InputWorld::SetUp() {
  UnitWorld::SetUp();
  if (HasFatalFailure()) return;
  dunefront::Utility::resetBlockCount();
  TouchTimer::installInScene(scene());
  probe = std::make_unique<TaskProbe>(map(), std::vector<TaskIdentifier>(std::begin(kMapTasks), std::end(kMapTasks)));
  for (GameEvent event : {EVENT_MOUSE_WHEEL, EVENT_RIGHT_CLICK, EVENT_TILE_TAPPED, EVENT_TILE_SELECTED}) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  }
}

void InputWorld::TearDown() {
  // Unregistering comes first, so no event reaches the fixture while the rest is taken apart. The
  // probe goes next, while the map it watches still exists.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  probe.reset();
  TouchTimer::installInScene(nullptr);
  dunefront::Utility::resetBlockCount();
  UnitWorld::TearDown();
}

void InputWorld::handleEvent(const Message& message) { events.emplace_back(message.getEventID(), message.getArg1()); }

void InputWorld::frame() { driver()->step(); }

void InputWorld::began(int id, float x, float y) {
  driver()->touchBegan(id, x, y);
  frame();
}

void InputWorld::moved(int id, float x, float y) {
  driver()->touchMoved(id, x, y);
  frame();
}

void InputWorld::ended(int id, float x, float y) {
  driver()->touchEnded(id, x, y);
  frame();
}

void InputWorld::movedBoth(cocos2d::Vec2 first, cocos2d::Vec2 second) {
  // The event starts with finger 0 and gets finger 1 appended. Two calls of moved() would instead
  // show one finger moving at a time, with a frame between them.
  cocos2d::InputEvent event = cocos2d::InputEvent::touch(cocos2d::InputEvent::Kind::TOUCH_MOVED, 0, first.x, first.y);
  event.touches.push_back({1, second.x, second.y});
  driver()->inject(event);
  frame();
}

void InputWorld::endedBoth(cocos2d::Vec2 first, cocos2d::Vec2 second) {
  cocos2d::InputEvent event = cocos2d::InputEvent::touch(cocos2d::InputEvent::Kind::TOUCH_ENDED, 0, first.x, first.y);
  event.touches.push_back({1, second.x, second.y});
  driver()->inject(event);
  frame();
}

cocos2d::Vec2 InputWorld::gl(float x, float y) {
  return cocos2d::Director::getInstance()->convertToGL(cocos2d::Vec2(x, y));
}

cocos2d::Vec2 InputWorld::pointOf(const TaskProbe::Seen& seen) {
  // Both coordinates travel encoded in the task's parameters, so they must be decoded before a
  // comparison with gl().
  return {TaskData::paramToFloat(seen.param1), TaskData::paramToFloat(seen.param2)};
}

std::vector<TaskIdentifier> InputWorld::tasks() const {
  std::vector<TaskIdentifier> ids;
  for (const TaskProbe::Seen& seen : probe->seen) ids.push_back(seen.task);
  return ids;
}
