#pragma once

#include "2d/Node.h"

class GameObject;

// Holds decorations of a game object (such as a unit's HUD) in another map layer than the
// object, drawn where the object is: each visit takes the object's transform instead of the one
// handed down by the container's own parent. The followed object is retained, so a container
// that outlives its object's removal from the map never draws with a freed object.
class NodeContainer : public cocos2d::Node {
 public:
  // Autoreleased; null for a null object.
  static NodeContainer* createWithParentObject(GameObject* parentObject, int layer);
  // For decorations the followed object owns itself (through a component): the object is not
  // retained, as it would then keep itself alive; the owner takes the container out of the
  // scene before the object goes. Autoreleased; null for a null object.
  static NodeContainer* createWithOwnerObject(GameObject* ownerObject, int layer);

  ~NodeContainer() override;

  bool initWithParentObject(GameObject* parentObject, int layer);
  int getLayer() const { return layer_; }
  GameObject* getParentObject() const { return parentObject_; }

  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  using cocos2d::Node::visit;

 private:
  NodeContainer() = default;

  int layer_ = 0;
  GameObject* parentObject_ = nullptr;
  bool retainsParent_ = true;
};
