/*
 * Lets engine action sequences drive a skeleton node: each action applies its skin or animation
 * when it starts on its target. The two instant actions finish at once, while the waiting one
 * takes its length from skeleton data when it is created and then only lets that time pass.
 */
#include "spine/CCSpineActions.h"

#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

namespace spine {

CCSpineActionSetSkin* CCSpineActionSetSkin::create(const std::string& skinName) {
  auto* action = new CCSpineActionSetSkin();
  action->_skinName = skinName;
  action->autorelease();
  return action;
}

void CCSpineActionSetSkin::startWithTarget(cocos2d::Node* target) {
  ActionInstant::startWithTarget(target);
  // The cast gives null for a target of another type, so the action still runs and a sequence goes
  // on.
  if (auto* node = dynamic_cast<CCSpineSkeletonNode*>(target)) node->setSkin(_skinName);
}

CCSpineActionSetAnimation* CCSpineActionSetAnimation::create(const std::string& animationName, bool loop) {
  auto* action = new CCSpineActionSetAnimation();
  action->_animationName = animationName;
  action->_loop = loop;
  action->autorelease();
  return action;
}

void CCSpineActionSetAnimation::startWithTarget(cocos2d::Node* target) {
  ActionInstant::startWithTarget(target);
  if (auto* node = dynamic_cast<CCSpineSkeletonNode*>(target)) node->setAnimation(_animationName, _loop);
}

CCSpineActionSetAnimationAndWait* CCSpineActionSetAnimationAndWait::createWithData(const std::string& animationName,
                                                                                   CCSpineSkeletonData* data) {
  // The length comes from the data passed here, not from the node the action later runs on, so
  // both should hold the same animation. One of 1.5 seconds makes an action of 1.5 seconds; null
  // data gives 0.
  const spAnimation* animation =
      data ? spSkeletonData_findAnimation(data->skeletonData, animationName.c_str()) : nullptr;
  const float duration = animation ? animation->duration : 0.0f;
  auto* action = new CCSpineActionSetAnimationAndWait();
  if (!action->initWithDuration(duration)) {
    delete action;
    return nullptr;
  }
  action->_animationName = animationName;
  action->_duration = duration;
  action->autorelease();
  return action;
}

void CCSpineActionSetAnimationAndWait::startWithTarget(cocos2d::Node* target) {
  ActionInterval::startWithTarget(target);
  // Never looped, so that one pass matches the duration measured in createWithData.
  if (auto* node = dynamic_cast<CCSpineSkeletonNode*>(target)) node->setAnimation(_animationName, false);
}

// Nothing to interpolate: the skeleton node advances its own animation, and the action's elapsed
// time alone decides when it ends.
void CCSpineActionSetAnimationAndWait::update(float) {}

}  // namespace spine
