#pragma once

#include <map>

#include "gameobjects/components/ObjectComponent.h"

// A component that takes touches for its owner. The touch registry is shared by every input
// component: the first one that accepts a touch claims it, and the others leave it alone.
class BaseInputComponent : public ObjectComponent {
 public:
  // Autoreleased and initialised, or null when initialisation fails; not enabled or added.
  template <class T>
  static T* createInputComponentForObject(GameObject* owner, int priority, const char* name, int touchPriority,
                                          bool touchOnlyInside, bool multiTouchEnabled) {
    T* component = new T();
    if (!component->initInputComponentforObject(owner, priority, name, touchPriority, touchOnlyInside,
                                                multiTouchEnabled)) {
      delete component;
      return nullptr;
    }
    component->autorelease();
    return component;
  }

  virtual bool initInputComponentforObject(GameObject* owner, int priority, const char* name, int touchPriority,
                                           bool touchOnlyInside, bool multiTouchEnabled);

  // Forgets every touch and the touch timer's receivers; a new match starts from no touches.
  static void disposeActiveTouches();

  static BaseInputComponent* getClaim(int touchId);
  static bool isTouchActive(int touchId);
  static int getActiveTouches() { return activeTouches; }

  int getTouchPriority() const { return touchPriority; }
  bool getTouchOnlyInside() const { return touchOnlyInside; }
  bool getMultiTouchEnabled() const { return multiTouchEnabled; }

 protected:
  BaseInputComponent() = default;
  // The first input component made enters the ids a device can report, none of them down.
  static void enterKnownTouchIds();

  static std::map<int, BaseInputComponent*> claimedTouches;
  static std::map<int, bool> activeTouchesArray;
  static int activeTouches;
  static bool firstInit;

  int touchPriority = 1;
  bool touchOnlyInside = false;
  bool multiTouchEnabled = false;
};
