/*
 * Places a skeleton node over a unit and lets others move it, reorder it or ask for its bones.
 * Initialisation loads the skeleton data, copies rotation and offsets from the owner's primary
 * drawable and attaches the node to the owner. That drawable therefore has to be set before this
 * component is created. After removeThisComponent() both pointers are null and the remaining
 * methods do nothing.
 */
#include "gameobjects/components/visual/SpineSocketComponent.h"

#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

// Socket skeletons carry no pictures, so they load against an atlas without regions.
const char* const kEmptyAtlas = "emptyAtlas.txt";
// Skeleton units are twice the sprite's points.
constexpr float kSkeletonScale = 0.5f;

}  // namespace

SpineSocketComponent* SpineSocketComponent::create(GameObject* owner, int priority, const char* name,
                                                   std::string socket) {
  auto* component = new SpineSocketComponent();
  if (!component->initForObject(owner, priority, name, socket)) {
    // Deleting runs the destructor, which copes with a half-finished initialisation because unset
    // pointers are null.
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

SpineSocketComponent::~SpineSocketComponent() { SpineSocketComponent::removeThisComponent(); }

bool SpineSocketComponent::initForObject(GameObject* owner, int priority, const char* name,
                                         const std::string& skeletonName) {
  if (!ObjectComponent::initForObject(owner, priority, name, 0) || skeletonName.empty()) {
    return false;
  }
  spine::CCSpineSkeletonData* data =
      velmora::ResourceManager::sharedInstance()->findSpineSkeleton(skeletonName, kEmptyAtlas);
  if (!data) {
    return false;
  }
  skeletonNode_ = spine::CCSpineSkeletonNode::createWithData(data);
  if (!skeletonNode_) {
    return false;
  }
  // The component's own reference, apart from the owner's; changeZOrder() depends on it.
  skeletonNode_->retain();
  // Without a primary drawable the node keeps its default position and rotation, and the base
  // position stays (0, 0).
  if (const BaseVisualComponent* drawable = owner->getPrimaryDrawable()) {
    const cocos2d::Size& size = owner->getContentSize();
    skeletonNode_->setRotation(drawable->getDrawableRotation());
    // Same formula as the sprite's placement: the owner's centre plus the offsets, so a 60 x 60
    // unit with offsets 4 and 0 gives (34, 30).
    basePosition_ = cocos2d::Vec2(size.width / 2 + static_cast<float>(drawable->getDrawableOffsetX()),
                                  size.height / 2 + static_cast<float>(drawable->getDrawableOffsetY()));
    skeletonNode_->setPosition(basePosition_);
  }
  skeletonNode_->setScale(kSkeletonScale);
  owner_ = owner;
  owner->addChild(skeletonNode_);
  owner->addTaskHandler(TASK_LOAD_UNIT_STATE, this);
  return true;
}

void SpineSocketComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (task.getTaskIdentifier() != TASK_LOAD_UNIT_STATE || !owner_ || !skeletonNode_) {
    return;
  }
  if (const BaseVisualComponent* drawable = owner_->getPrimaryDrawable()) {
    // Reads what the drawable holds at this moment, so the drawable must have handled the load
    // first for the restored rotation to arrive here.
    skeletonNode_->setRotation(drawable->getDrawableRotation());
  }
}

bool SpineSocketComponent::hasBone(const std::string& boneName) const {
  const spine::CCSpineSkeletonData* data = skeletonNode_ ? skeletonNode_->getSkeletonData() : nullptr;
  // Both the node's data and the skeleton inside it can be absent; either way the bone counts as
  // not found.
  if (!data || !data->getSkeletonData()) {
    return false;
  }
  for (const auto& bone : data->getSkeletonData()->bones) {
    if (bone->name == boneName) {
      return true;
    }
  }
  return false;
}

void SpineSocketComponent::changeZOrder(int z) {
  if (!skeletonNode_ || !owner_) {
    return;
  }
  // Taking the node out drops the owner's reference, and only the one held here keeps it alive
  // until it is added again. Cleanup stops actions running on the node.
  skeletonNode_->removeFromParentAndCleanup(true);
  owner_->addChild(skeletonNode_, z);
}

void SpineSocketComponent::addToPosition(float dx, float dy) {
  if (skeletonNode_) {
    // Offsets start from the base position and do not add up: calling this twice with (3, 0)
    // leaves the node 3 to the right, not 6.
    skeletonNode_->setPosition(basePosition_ + cocos2d::Vec2(dx, dy));
  }
}

void SpineSocketComponent::resetToBasePosition() {
  if (skeletonNode_) {
    skeletonNode_->setPosition(basePosition_);
  }
}

void SpineSocketComponent::removeThisComponent() {
  if (auto* unit = dynamic_cast<Unit*>(owner_)) {
    // The unit may already be linked to another socket component, and that link must survive. This
    // needs owner_, so the pointer is cleared last.
    if (unit->getSpineSocketComp() == this) {
      unit->setSpineSocketComp(nullptr);
    }
  }
  if (skeletonNode_) {
    skeletonNode_->release();
    skeletonNode_ = nullptr;
  }
  owner_ = nullptr;
}
