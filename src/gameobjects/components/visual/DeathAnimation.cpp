/*
 * Turns a unit's death, spawn and skip tasks into playback on its socket skeleton. startDeath and
 * startSpawn either end at once, when there is nothing to play on, or lead to play, which blocks
 * input, hides the drawable and sets the listeners; skeleton events then attach further copies
 * through playSpineDeathAnimationOnBone. Completion, a skip and a missing animation all meet in
 * onAnimationFinished, where running_ lets only the first one through. It clears the copies, then
 * shows the unit after a spawn or schedules the finished task after a death, as reverse_ tells.
 */
#include "gameobjects/components/visual/DeathAnimation.h"

#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

const char* const kReverseSuffix = "Reverse";
const char* const kFinishedEvent = "DeathFinished";

// "gfx/DeathExplosion.json" plays the animation "DeathExplosion".
std::string animationNameOf(const std::string& file) {
  // The directory goes first, so a dot in a folder name cannot cut the result; only the last
  // extension is dropped, and an empty path gives an empty name.
  const size_t slash = file.find_last_of('/');
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

float spineSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

}  // namespace

DeathAnimation* DeathAnimation::createComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = new DeathAnimation();
  if (!component->initForUnit(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

// Runs the cleanup again for a component that was never removed explicitly; after an earlier
// removal each step finds its pointer null or its list empty.
DeathAnimation::~DeathAnimation() { DeathAnimation::removeThisComponent(); }

bool DeathAnimation::initForUnit(Unit* unit, int priority, const char* name) {
  if (!unit || !ObjectComponent::initForObject(unit, priority, name, 0)) {
    return false;
  }
  const dunefront::UnitData* data = unit->getUnitData();
  if (!data || data->animationData.empty()) {
    return false;
  }
  const std::string& file = data->animationData.front().skeletonFile;
  // An empty file name does not fail the init: the component still handles the tasks and ends a
  // death or spawn at once.
  hasAnimation_ = !file.empty();
  if (hasAnimation_) {
    deathSkeletonData_ = velmora::ResourceManager::sharedInstance()->findSpineSkeleton(file, "");
    if (deathSkeletonData_) {
      deathSkeletonData_->retain();
    }
  }
  deathAnimationName_ = animationNameOf(file);
  // Set only after the last failure return, so deleting a half-initialised component does not
  // touch the unit.
  unit_ = unit;
  for (TaskIdentifier task : {TASK_DEATH_STARTED, TASK_PLAY_SPAWN_ANIMATION, OBJECT_TASK_SKIP}) {
    unit->addTaskHandler(task, this);
  }
  unit->setDeathAnimationComp(this);
  return true;
}

spine::CCSpineSkeletonNode* DeathAnimation::unitSkeleton() const {
  SpineSocketComponent* socket = unit_ ? unit_->getSpineSocketComp() : nullptr;
  return socket ? socket->getSkeletonNode() : nullptr;
}

void DeathAnimation::block() {
  // The block count is shared, so this component adds at most one to it; a second play before the
  // first has ended does not raise it again.
  if (!blocking_) {
    dunefront::Utility::incrementBlockCount();
    blocking_ = true;
  }
}

void DeathAnimation::unblock() {
  if (blocking_) {
    blocking_ = false;
    dunefront::Utility::decrementBlockCount();
  }
}

void DeathAnimation::setDrawableOpacity(int opacity) {
  BaseVisualComponent* drawable = unit_ ? unit_->getPrimaryDrawable() : nullptr;
  if (cocos2d::Node* node = drawable ? drawable->getDrawable() : nullptr) {
    node->setOpacity(static_cast<uint8_t>(opacity));
  }
}

void DeathAnimation::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) {
    return;
  }
  switch (task.getTaskIdentifier()) {
    case TASK_DEATH_STARTED:
      startDeath();
      break;
    case TASK_PLAY_SPAWN_ANIMATION:
      startSpawn();
      break;
    case OBJECT_TASK_SKIP:
      if (hasAnimation_ && running_) {
        // Stops a death still waiting for its impact or a spawn not yet begun, which would
        // otherwise start playing after the skip. No block is held in that case, and unblock then
        // does nothing.
        unit_->stopActionByTag(kActionTag);
        onAnimationFinished();
      }
      break;
    default:
      break;
  }
}

void DeathAnimation::startDeath() {
  // A hidden unit does not wait for the impact.
  const float delay = unit_->getIsHidden() ? 0.0f : unit_->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION);
  running_ = true;
  // Without a skeleton to play on nothing would ever end the death. In instant mode the
  // skeleton would still play at its own speed, for seconds in which the dead unit holds its
  // tile and the input stays blocked while the rules go on.
  const bool instant = unit_->getContext()->getFloat("animation.speed") == 0.0f;
  if (!hasAnimation_ || !unitSkeleton() || instant) {
    running_ = false;
    scheduleAnimationFinishedTask();
    return;
  }
  reverse_ = false;
  if (delay > 0) {
    cocos2d::Action* wait = cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                                      cocos2d::CallFunc::create([this] { playAnimation(); }), nullptr);
    // The callback holds a bare this, so the tag is what lets a skip or the component's removal
    // cancel it in time.
    wait->setTag(kActionTag);
    unit_->runAction(wait);
    return;
  }
  playAnimation();
}

void DeathAnimation::startSpawn() {
  running_ = true;
  reverse_ = true;
  if (!hasAnimation_ || !unitSkeleton()) {
    running_ = false;
    showUnit();
    return;
  }
  cocos2d::Action* next = cocos2d::CallFunc::create([this] { playReverseAnimation(); });
  next->setTag(kActionTag);
  unit_->runAction(next);
}

void DeathAnimation::playAnimation() { play(false); }

void DeathAnimation::playReverseAnimation() { play(true); }

void DeathAnimation::play(bool reverse) {
  spine::CCSpineSkeletonNode* skeleton = unitSkeleton();
  // The socket may be gone since the animation was asked for; nothing would end it then.
  if (!skeleton) {
    running_ = false;
    if (reverse) {
      showUnit();
    } else {
      scheduleAnimationFinishedTask();
    }
    return;
  }
  // Set here too because playAnimation can be called directly, and onAnimationFinished ignores a
  // call while this is false.
  running_ = true;
  block();
  // Clears copies and tracks left from an earlier run before the new animation is set; done later,
  // it would wipe the new track.
  removeSpineAnimation();
  if (!reverse) {
    skeleton->setEventListener([this](spTrackEntry* entry, spEvent* event) { onAnimationEvent(entry, event); });
    skeleton->setTimeScale(spineSpeed());
  }
  skeleton->setCompleteListener([this](spTrackEntry*) { onAnimationFinished(); });
  spTrackEntry* entry =
      skeleton->setAnimation(0, reverse ? deathAnimationName_ + kReverseSuffix : deathAnimationName_, false);
  // Must precede the first copy below, which picks its bone prefix and animation name by this
  // flag.
  reverse_ = reverse;
  setDrawableOpacity(0);
  playSpineDeathAnimationOnBone(1, 0);
  // A socket without this animation would never report its end.
  if (!entry) {
    // running_ is already true, so this passes the guard, lifts the block and reports the end like
    // a normal completion.
    onAnimationFinished();
  }
}

void DeathAnimation::releaseCurrentNode() {
  if (currentDeathNode_) {
    currentDeathNode_->release();
    currentDeathNode_ = nullptr;
  }
}

void DeathAnimation::playSpineDeathAnimationOnBone(int number, int zOrder) {
  releaseCurrentNode();
  if (!deathSkeletonData_) {
    return;
  }
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(deathSkeletonData_);
  if (!node) {
    return;
  }
  // Two references are taken, one for currentDeathNode_ and one for the list, because
  // releaseCurrentNode and releaseDeathNodes each give back their own.
  node->retain();
  currentDeathNode_ = node;
  node->retain();
  deathNodes_.push_back(node);

  spine::CCSpineSkeletonNode* skeleton = unitSkeleton();
  if (!skeleton) {
    return;
  }
  // Number 1 gives "DP_1" for a death and "SP_1" for a spawn; a skeleton without that bone gets
  // the copy on "root".
  std::string bone = (reverse_ ? "SP_" : "DP_") + std::to_string(number);
  if (!unit_->getSpineSocketComp()->hasBone(bone)) {
    bone = "root";
  }
  skeleton->attachToBone(bone, node, zOrder);
  node->setTimeScale(spineSpeed());
  node->setAnimation(0, reverse_ ? deathAnimationName_ + kReverseSuffix : deathAnimationName_, false);
}

void DeathAnimation::onAnimationEvent(spTrackEntry*, spEvent* event) {
  // The listeners stay on the socket, which the attack animations play on as well.
  if (!event || !running_) {
    return;
  }
  if (event->stringValue == "DeathBone" || event->stringValue == "DeathExplosionBone") {
    // The event's integer picks the bone and its float, truncated, the z order: 3 and 2.0 put a
    // copy on "DP_3" at order 2.
    playSpineDeathAnimationOnBone(event->intValue, static_cast<int>(event->floatValue));
  }
}

void DeathAnimation::onAnimationFinished() {
  if (!running_) {
    return;
  }
  // The finish report may take the unit, and this component with it, down.
  retain();
  removeSpineAnimation();
  running_ = false;
  // Input is released before the finish is reported, so the block does not depend on this
  // component outliving the report.
  unblock();
  if (reverse_) {
    showUnit();
  } else {
    scheduleAnimationFinishedTask();
  }
  release();
}

void DeathAnimation::releaseDeathNodes(spine::CCSpineSkeletonNode* skeleton) {
  std::vector<spine::CCSpineSkeletonNode*> nodes;
  // The member list is emptied before any node is detached, so a nested call cannot release the
  // same node twice.
  nodes.swap(deathNodes_);
  for (spine::CCSpineSkeletonNode* node : nodes) {
    if (skeleton) {
      skeleton->detachFromBones(node);
    }
    node->release();
  }
}

void DeathAnimation::removeSpineAnimation() {
  releaseCurrentNode();
  spine::CCSpineSkeletonNode* skeleton = unitSkeleton();
  releaseDeathNodes(skeleton);
  if (skeleton) {
    skeleton->clearTracks();
  }
}

void DeathAnimation::showUnit() { setDrawableOpacity(255); }

void DeathAnimation::scheduleAnimationFinishedTask() {
  if (unit_) {
    unit_->scheduleTask(TaskData(TASK_DEATH_ANIMATION_FINISHED, 0, 0));
  }
}

float DeathAnimation::getAnimationDuration() const {
  spine::CCSpineSkeletonNode* skeleton = unitSkeleton();
  if (!deathSkeletonData_ || !skeleton || !skeleton->getSkeletonData()) {
    return 0.0f;
  }
  const spSkeletonData* own = skeleton->getSkeletonData()->getSkeletonData();
  const char* name = deathAnimationName_.c_str();
  const bool known = spSkeletonData_findAnimation(deathSkeletonData_->getSkeletonData(), name) ||
                     (own && spSkeletonData_findAnimation(own, name));
  const spAnimation* animation = own ? spSkeletonData_findAnimation(own, name) : nullptr;
  if (!known || !animation) {
    return 0.0f;
  }
  // Returns the time of the first matching key: with "DeathBone" at 0.5 and "DeathFinished" at 1.2
  // the result is 1.2. The key is read from the unit's own skeleton, not from the attached one.
  for (const spEventTimeline::Key& key : animation->events.keys) {
    if (key.stringValue == kFinishedEvent) {
      return key.time;
    }
  }
  return 0.0f;
}

void DeathAnimation::removeThisComponent() {
  releaseCurrentNode();
  // Only the first call, while the owner is whole, may touch it: the component can outlive it,
  // and then only the nodes this component holds are let go.
  Unit* alive = unit_ ? dynamic_cast<Unit*>(getOwner()) : nullptr;
  spine::CCSpineSkeletonNode* skeleton = alive ? unitSkeleton() : nullptr;
  releaseDeathNodes(skeleton);
  if (skeleton) {
    skeleton->clearTracks();
    // Both listeners capture this, and the skeleton belongs to the socket, so leaving them set
    // could call into a destroyed component.
    skeleton->setEventListener(nullptr);
    skeleton->setCompleteListener(nullptr);
  }
  if (alive) {
    alive->stopActionByTag(kActionTag);
    // Another component may have linked itself to the unit since; its link is left alone.
    if (alive->getDeatAnimationComp() == this) {
      alive->setDeathAnimationComp(nullptr);
    }
  }
  // Removal in the middle of an animation gives back the input block, since no completion will
  // arrive to do it.
  unblock();
  if (deathSkeletonData_) {
    deathSkeletonData_->release();
    deathSkeletonData_ = nullptr;
  }
  // Marks the component as removed: handleTask returns early from now on, and a second call no
  // longer looks up the owner.
  unit_ = nullptr;
}
