/*
 * Keeps the static touch registry that input components share: which component claimed a touch id,
 * whether that id is down, and a count of touches. Lookups use find and insert nothing, so an id
 * that was never entered reads as unclaimed and not down.
 */
#include "gameobjects/components/BaseInputComponent.h"

#include "gameobjects/components/TouchTimer.h"

std::map<int, BaseInputComponent*> BaseInputComponent::claimedTouches;
std::map<int, bool> BaseInputComponent::activeTouchesArray;
int BaseInputComponent::activeTouches = 0;
bool BaseInputComponent::firstInit = false;

namespace {
constexpr int kKnownTouchIds = 5;
}  // namespace

bool BaseInputComponent::initInputComponentforObject(GameObject* owner, int priority, const char* name,
                                                     int touchPriorityValue, bool onlyInside, bool multiTouch) {
  const bool result = initForObject(owner, priority, name, 0);
  touchPriority = touchPriorityValue;
  touchOnlyInside = onlyInside;
  multiTouchEnabled = multiTouch;
  return result;
}

void BaseInputComponent::enterKnownTouchIds() {
  // Later calls return here, so claims made since the first call are not overwritten with null.
  if (firstInit) return;
  firstInit = true;
  for (int id = 0; id < kKnownTouchIds; ++id) {
    claimedTouches[id] = nullptr;
    activeTouchesArray[id] = false;
  }
}

void BaseInputComponent::disposeActiveTouches() {
  // firstInit stays true, so enterKnownTouchIds will not refill the maps; both lookups cope with
  // the absent ids.
  claimedTouches.clear();
  activeTouchesArray.clear();
  activeTouches = 0;
  TouchTimer::sharedInstance()->unregisterTouchReceivers();
}

BaseInputComponent* BaseInputComponent::getClaim(int touchId) {
  auto it = claimedTouches.find(touchId);
  return it == claimedTouches.end() ? nullptr : it->second;
}

bool BaseInputComponent::isTouchActive(int touchId) {
  auto it = activeTouchesArray.find(touchId);
  return it != activeTouchesArray.end() && it->second;
}
