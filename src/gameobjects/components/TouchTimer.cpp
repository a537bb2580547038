/*
 * Turns a touch held for LONG_PRESS_DELAY seconds into a single long press on the registered
 * component. Registering a receiver restarts the count, update adds up frame time until it fires,
 * and a unit that takes the press over can then be sent the release. The instance is replaced with
 * each installed scene, so a pointer to it must not be kept across matches.
 */
#include "gameobjects/components/TouchTimer.h"

#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "gameobjects/components/PlayerTouchInputComponent.h"

namespace {
TouchTimer* instance = nullptr;
}  // namespace

TouchTimer* TouchTimer::sharedInstance() {
  if (instance == nullptr) {
    instance = new TouchTimer();
    instance->init();
  }
  return instance;
}

void TouchTimer::installInScene(cocos2d::Node* scene) {
  BaseInputComponent::disposeActiveTouches();
  if (instance != nullptr) {
    // A fresh timer for every match: a node keeps the scheduler of the engine it was made in.
    instance->unscheduleUpdate();
    instance->removeFromParentAndCleanup(true);
    // Gives up the reference from new; the scene held a second one, dropped with the removal
    // above.
    instance->release();
    instance = nullptr;
  }
  if (scene == nullptr) return;
  TouchTimer* timer = sharedInstance();
  scene->addChild(timer);
  timer->scheduleUpdate();
}

TouchTimer::~TouchTimer() {
  if (delegatedTouchReceiver != nullptr) delegatedTouchReceiver->release();
}

void TouchTimer::registerTouchReceiver(PlayerTouchInputComponent* receiver) {
  touchReceiver = receiver;
  longPressEventHandled = false;
  delay = 0.0f;
}

void TouchTimer::registerDelegatedTouchReceiver(GameObject* receiver) {
  if (receiver == delegatedTouchReceiver) return;
  // Retained before the old receiver is released, in case that release would drop the new one's
  // last reference.
  if (receiver != nullptr) receiver->retain();
  if (delegatedTouchReceiver != nullptr) delegatedTouchReceiver->release();
  delegatedTouchReceiver = receiver;
}

void TouchTimer::unregisterTouchReceivers() {
  touchReceiver = nullptr;
  registerDelegatedTouchReceiver(nullptr);
  delay = 0.0f;
  longPressEventHandled = false;
}

// A component that has already been replaced leaves its successor registered.
void TouchTimer::forgetTouchReceiver(PlayerTouchInputComponent* receiver) {
  if (touchReceiver == receiver) touchReceiver = nullptr;
}

void TouchTimer::scheduleLongReleased(int param1, int param2) {
  if (delegatedTouchReceiver == nullptr) return;
  delegatedTouchReceiver->scheduleTask(TaskData(TASK_LONG_PRESS_RELEASED, param1, param2));
}

void TouchTimer::update(float dt) {
  if (touchReceiver == nullptr || longPressEventHandled) return;
  delay += dt;
  // With frames of 0.125 s the sums are 0.125, 0.25 and 0.375, so the third frame fires.
  if (delay < LONG_PRESS_DELAY) return;
  // Marked before the call: the long press may hand the touch to a unit that re-registers.
  longPressEventHandled = true;
  touchReceiver->scheduleLongPress();
}
