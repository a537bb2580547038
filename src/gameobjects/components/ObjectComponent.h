#pragma once

#include <string>

#include "base/Ref.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/ComponentType.h"

class GameObject;

// One piece of a game object's behaviour. Every component answers the enable and disable
// tasks for its own type and template index once it has been enabled or disabled a first
// time, which is how mission scripts switch, say, a unit's second weapon on and off.
class ObjectComponent : public cocos2d::Ref, public ITaskHandler {
 public:
  // Autoreleased and initialised, or null when initialisation fails. Neither added to the
  // owner nor enabled: the caller does both.
  template <class T>
  static T* createComponentForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
    T* component = new T();
    if (!component->initForObject(owner, priority, name, unitDataIndex)) {
      delete component;
      return nullptr;
    }
    component->autorelease();
    return component;
  }

  ~ObjectComponent() override;

  virtual bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex);
  virtual void enableComponent();
  virtual void disableComponent();
  // Releases what the component holds outside its owner; the owner calls it while disposing.
  virtual void removeThisComponent() {}
  int getPriority() override { return priority_; }
  void handleTask(const TaskData& task) override;

  std::string getComponentIdentifier() const { return componentIdentifier_; }
  int getType() const { return type_; }
  int getUnitDataIndex() const { return unitDataIndex_; }
  void setUnitDataIndex(int index) { unitDataIndex_ = index; }
  bool IsActivated() const { return activated_; }
  GameObject* getOwner() const { return owner_; }

 protected:
  ObjectComponent() = default;
  void setType(int type) { type_ = type; }

 private:
  void answerSwitchTasks();

  std::string componentIdentifier_;
  int priority_ = 0;
  bool activated_ = false;
  int unitDataIndex_ = 0;
  int type_ = COMPONENT_TYPE_NONE;
  GameObject* owner_ = nullptr;
};
