#pragma once

#include <string>

#include "gameobjects/components/ObjectComponent.h"
#include "math/Vec2.h"

namespace spine {
class CCSpineSkeletonNode;
}

// A skeleton of bones only, laid exactly over the unit's sprite: its bones mark where muzzle
// flashes, hits and death effects go, and the attack and death animations attach their nodes
// to them. Placed from the drawable's stored placement, so it agrees with the sprite.
class SpineSocketComponent : public ObjectComponent {
 public:
  using ObjectComponent::initForObject;

  // Autoreleased, or null for an empty name or a skeleton that cannot be loaded. The caller
  // adds it to the unit and links it (Unit::setSpineSocketComp).
  static SpineSocketComponent* create(GameObject* owner, int priority, const char* name, std::string socket);

  SpineSocketComponent() = default;
  ~SpineSocketComponent() override;

  virtual bool initForObject(GameObject* owner, int priority, const char* name, const std::string& skeletonName);
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // Exact and case-sensitive.
  bool hasBone(const std::string& boneName) const;
  void changeZOrder(int z);
  void addToPosition(float dx, float dy);
  void resetToBasePosition();

  spine::CCSpineSkeletonNode* getSkeletonNode() const { return skeletonNode_; }
  const cocos2d::Vec2& getBasePosition() const { return basePosition_; }

 private:
  GameObject* owner_ = nullptr;
  spine::CCSpineSkeletonNode* skeletonNode_ = nullptr;
  cocos2d::Vec2 basePosition_;
};
