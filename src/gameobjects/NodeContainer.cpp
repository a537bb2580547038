/*
 * Creates the container in one of two forms, which differ in whether the followed object is
 * retained, and draws it with that object's world transform. The choice has to be settled before
 * initWithParentObject runs, because init and the destructor both read retainsParent_ to keep each
 * retain paired with a release.
 */
#include "gameobjects/NodeContainer.h"

#include "gameobjects/GameObject.h"

NodeContainer* NodeContainer::createWithParentObject(GameObject* parentObject, int layer) {
  if (parentObject == nullptr) return nullptr;
  auto* container = new NodeContainer();
  if (!container->initWithParentObject(parentObject, layer)) {
    delete container;
    return nullptr;
  }
  container->autorelease();
  return container;
}

NodeContainer* NodeContainer::createWithOwnerObject(GameObject* ownerObject, int layer) {
  if (ownerObject == nullptr) return nullptr;
  auto* container = new NodeContainer();
  container->retainsParent_ = false;
  if (!container->initWithParentObject(ownerObject, layer)) {
    delete container;
    return nullptr;
  }
  container->autorelease();
  return container;
}

NodeContainer::~NodeContainer() {
  if (parentObject_ && retainsParent_) parentObject_->release();
}

bool NodeContainer::initWithParentObject(GameObject* parentObject, int layer) {
  if (!cocos2d::Node::init()) return false;
  // The new object is retained before the old one is released, so a repeated init with the same
  // object cannot free it in between.
  if (parentObject && retainsParent_) parentObject->retain();
  if (parentObject_ && retainsParent_) parentObject_->release();
  parentObject_ = parentObject;
  layer_ = layer;
  return parentObject != nullptr;
}

void NodeContainer::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4&, uint32_t parentFlags) {
  if (parentObject_ == nullptr) return;
  // The object may have moved this frame without the container noticing: always dirty.
  cocos2d::Node::visit(renderer, parentObject_->getNodeToWorldTransform(), parentFlags | FLAGS_TRANSFORM_DIRTY);
}
