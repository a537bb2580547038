#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "TaskProbe.h"
#include "UnitWorld.h"
#include "gameevents/IGameEventReceiver.h"
#include "math/Vec2.h"
#include "platform/InputEvent.h"

// The map of level 90001 in a running headless scene with its own input component and the
// touch timer scheduled, a probe on the map's touch tasks and a log of the input's events.
class InputWorld : public battlefield::UnitWorld, public IGameEventReceiver {
 protected:
  void SetUp() override;
  void TearDown() override;
  void handleEvent(const Message& message) override;

  // Frame pixels, y down; one frame after each, so the engine delivers it.
  void began(int id, float x, float y);
  void moved(int id, float x, float y);
  void ended(int id, float x, float y);
  // Both fingers in one event, as a device reports a pinch.
  void movedBoth(cocos2d::Vec2 first, cocos2d::Vec2 second);
  void endedBoth(cocos2d::Vec2 first, cocos2d::Vec2 second);
  void frame();

  // The GL point of a frame pixel, as the tasks carry it.
  static cocos2d::Vec2 gl(float x, float y);
  static cocos2d::Vec2 pointOf(const TaskProbe::Seen& seen);
  std::vector<TaskIdentifier> tasks() const;

  std::unique_ptr<TaskProbe> probe;
  std::vector<std::pair<int, int>> events;  // (event, argument 1)
};
