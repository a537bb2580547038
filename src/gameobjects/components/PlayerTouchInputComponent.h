#pragma once

#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "math/Vec2.h"

namespace cocos2d {
class Event;
class EventDispatcher;
class EventListenerMouse;
class EventListenerTouchAllAtOnce;
class EventMouse;
class Touch;
}  // namespace cocos2d

// Turns the engine's touches, mouse buttons and wheel into map tasks on its owner: tap, long
// press, drag, pan, pinch zoom and the end of a scroll. It also keeps the UI block count, which
// rises with every animated action and falls when it finishes; taps are dropped meanwhile.
class PlayerTouchInputComponent : public BaseInputComponent, public IGameEventReceiver {
 public:
  PlayerTouchInputComponent() = default;
  ~PlayerTouchInputComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  bool initInputComponentforObject(GameObject* owner, int priority, const char* name, int touchPriority,
                                   bool touchOnlyInside, bool multiTouchEnabled) override;
  void handleEvent(const Message& message) override;

  bool isTouchForMe(const cocos2d::Vec2& point) const;
  bool isTouchForUnit(const cocos2d::Vec2& point) const;
  void scheduleLongPress();
  bool isListening() const { return listening_; }

 private:
  void onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onMouseDown(cocos2d::EventMouse* event);
  void onMouseUp(cocos2d::EventMouse* event);
  void onMouseScroll(cocos2d::EventMouse* event);

  void moveTwoFingers(const std::vector<cocos2d::Touch*>& touches);
  void moveOneFinger(cocos2d::Touch* touch);
  void finishTouches(const std::vector<cocos2d::Touch*>& touches, bool cancelled);
  void releaseLongPressIfFired();
  bool touchIsForGlobalAbilitiesMenu(const cocos2d::Vec2& pointInView) const;
  void scheduleOnTarget(int task, const cocos2d::Vec2& point);
  void forgetClaims();

  GameObject* target = nullptr;
  cocos2d::Vec2 touchStartLocation;
  cocos2d::Vec2 lastTouchLocation;
  bool dragging = false;
  bool mouseButtonDown = false;
  cocos2d::EventListenerTouchAllAtOnce* touchListener = nullptr;
  cocos2d::EventListenerMouse* mouseListener = nullptr;
  int gestureMode = 0;
  double lastPinchDistance = 0.0;
  cocos2d::Vec2 lastPinchCenter;
  bool listening_ = false;
  // The dispatcher the listeners were added to, retained: the engine may be torn down first.
  cocos2d::EventDispatcher* listeningDispatcher_ = nullptr;
};
