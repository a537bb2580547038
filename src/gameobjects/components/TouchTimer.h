#pragma once

#include "2d/Node.h"

class GameObject;
class PlayerTouchInputComponent;

// Times how long the one claimed touch has been held and fires the long press once it has been
// held long enough. One instance; the game scene carries it as a child and runs its update.
class TouchTimer : public cocos2d::Node {
 public:
  static constexpr float LONG_PRESS_DELAY = 0.3f;

  static TouchTimer* sharedInstance();
  // What the game scene does when it builds a match: a fresh touch registry, and a fresh timer as
  // a scheduled child of the scene. Null takes the timer down, as the scene does when it goes.
  static void installInScene(cocos2d::Node* scene);

  void registerTouchReceiver(PlayerTouchInputComponent* receiver);
  // The unit that took over the long press; it is kept alive until the receivers are cleared.
  void registerDelegatedTouchReceiver(GameObject* receiver);
  void unregisterTouchReceivers();
  // A component that goes away must not be called by a later frame.
  void forgetTouchReceiver(PlayerTouchInputComponent* receiver);

  PlayerTouchInputComponent* getTouchReceiver() const { return touchReceiver; }
  GameObject* getDelegatedTouchReceiver() const { return delegatedTouchReceiver; }
  bool isLongPressEventHandled() const { return longPressEventHandled; }
  float getDelay() const { return delay; }
  void scheduleLongReleased(int param1, int param2);

  void update(float dt) override;

 protected:
  TouchTimer() = default;
  ~TouchTimer() override;

 private:
  PlayerTouchInputComponent* touchReceiver = nullptr;
  GameObject* delegatedTouchReceiver = nullptr;
  float delay = 0.0f;
  bool longPressEventHandled = false;
};
