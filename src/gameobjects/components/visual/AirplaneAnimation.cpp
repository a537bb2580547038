/*
 * Animates an airplane: climbing, hovering, landing, crashing, its propeller and its shadow. Init
 * builds the propeller, the shadow and a set of reusable flight actions; tasks then start and stop
 * these on two parallel targets, the unit's drawable and its optional Spine skeleton. The
 * propeller is either a sprite or a Spine node attached to a bone. One flag, crashing_, blocks
 * propeller changes during a fall and makes its end run once. A hidden unit or an animation speed
 * of 0 skips the motion and goes straight to the end state.
 */
#include "gameobjects/components/visual/AirplaneAnimation.h"

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/Animate.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/visual/AirplaneShadowModifier.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {TASK_AIRPLANE_LAND, TASK_AIRPLANE_TAKE_OFF, TASK_UNIT_KILLED,
                                            TASK_DEATH_STARTED, TASK_SELF_DESTROY,      TASK_FADED_IN,
                                            TASK_FADED_OUT,     OBJECT_TASK_SKIP};
// Shared by the movement and the shadow's fade, so that both end together; the animation speed
// does not scale it.
constexpr float kClimbSeconds = 1.0f;
constexpr float kHoverLift = 2.0f;
constexpr float kEaseRate = 2.0f;
// The fall takes this share of the animation speed value, the fade the whole: at speed 2 the plane
// falls for 0.7 seconds and fades over 2.
constexpr float kCrashFallShare = 0.35f;
constexpr int kHoverLow = 95;
constexpr int kHoverHigh = 104;
constexpr int kPropellerZ = 0;
constexpr float kPropellerTimeScale = 0.5f;
const char* const kPropellerBone = "root";
// The hover jitter only desynchronises the bobbing of neighbouring planes; it must never draw
// from the match's generator, whose sequence recorded turns replay.
constexpr unsigned kJitterSeed = 0x5eed;

// Strips the directory and the last extension: "fx/prop.v2.json" gives "prop.v2". The dot is
// sought after the slash, so a dot in a directory name does no harm.
std::string animationNameOf(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

cocos2d::ActionInterval* eased(cocos2d::ActionInterval* action) {
  return cocos2d::EaseInOut::create(action, kEaseRate);
}

// The flight actions outlive each run and are started again later, so the component holds its own
// reference; removeThisComponent gives it back.
cocos2d::Action* retained(cocos2d::Action* action) {
  action->retain();
  return action;
}

void releaseRef(cocos2d::Ref*& ref) {
  if (ref) ref->release();
  ref = nullptr;
}

// A T*& cannot bind to a Ref*&, hence the local copy. releaseRef clears only that copy, so the
// member is cleared separately; a second release then does nothing.
template <class T>
void releaseAs(T*& pointer) {
  cocos2d::Ref* ref = pointer;
  releaseRef(ref);
  pointer = nullptr;
}

void stop(cocos2d::Node* node, cocos2d::Action* action) {
  if (node && action) node->stopAction(action);
}

void run(cocos2d::Node* node, cocos2d::Action* action) {
  if (node && action) node->runAction(action);
}

// A fade that may last zero seconds: the opacity is set before the action runs, so the change
// shows in this very frame rather than on the action's first step.
void fadeNode(cocos2d::Node* node, int opacity, float duration, int tag, bool hideAtEnd) {
  if (!node) return;
  if (duration == 0.0f) node->setOpacity(static_cast<GLubyte>(opacity));
  // An earlier fade-out may have ended in Hide, which opacity alone would not undo.
  if (!hideAtEnd) node->setVisible(true);
  cocos2d::FiniteTimeAction* fade = cocos2d::FadeTo::create(duration, static_cast<uint8_t>(opacity));
  cocos2d::Action* action =
      hideAtEnd ? static_cast<cocos2d::Action*>(cocos2d::Sequence::create(fade, cocos2d::Hide::create(), nullptr))
                : fade;
  // The tag sits on the whole sequence, so stopping a fade-out by tag also cancels its Hide and
  // cannot make the node vanish later.
  action->setTag(tag);
  node->runAction(action);
}

}  // namespace

// The two unnamed numbers are ignored. The result is autoreleased, so the caller has to retain it
// or hand it to an owner; null means init failed.
AirplaneAnimation* AirplaneAnimation::createComponentForAirplane(Unit* unit, std::string spriteFrame,
                                                                 std::string propellerFrame,
                                                                 std::string propellerAnimation, int, int, int priority,
                                                                 const char* name) {
  auto* component = new AirplaneAnimation();
  if (!component->initForAirplane(unit, spriteFrame, propellerFrame, propellerAnimation, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

AirplaneAnimation::~AirplaneAnimation() { AirplaneAnimation::removeThisComponent(); }

// The order matters: the hover duration must be set before createActions, which builds it into the
// actions, and the sprites must exist before placeShadow attaches them.
bool AirplaneAnimation::initForAirplane(Unit* unit, const std::string& spriteFrame, const std::string& propellerFrame,
                                        const std::string& propellerAnimation, int priority, const char* name) {
  if (!unit || !ObjectComponent::initForObject(unit, priority, name, 0)) return false;
  unit_ = unit;
  createPropeller(propellerFrame, propellerAnimation);
  createShadow(spriteFrame);
  const AirplaneComponent* plane = unit->getAirplaneComp();
  // Seeded from the unit's ID, so the same unit gets the same rhythm each time. The jitter adds 0
  // to 0.09 seconds.
  std::minstd_rand jitter(kJitterSeed + static_cast<unsigned>(unit->getID()));
  hoverDuration_ = (plane ? plane->getHoverSpeed() : 0.0f) + static_cast<float>(jitter() % 10) * 0.01f;
  createActions();
  for (TaskIdentifier task : kHandledTasks) unit->addTaskHandler(task, this);
  placeShadow();
  return true;
}

// A name shorter than two characters means there is none. Missing resources are logged and leave
// their member null, which the later methods check for.
void AirplaneAnimation::createPropeller(const std::string& frameName, const std::string& animation) {
  if (frameName.size() >= 2) {
    // The frame is kept besides the sprite because stopPropellerAnimation needs it to restore the
    // still picture.
    propellerFrame_ = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (propellerFrame_) {
      propellerFrame_->retain();
      propellerSprite_ = cocos2d::Sprite::createWithSpriteFrame(propellerFrame_);
      propellerSprite_->retain();
      // Starts invisible; stopPropellerAnimation or a fade-in brings it up.
      propellerSprite_->setOpacity(0);
    } else {
      cocos2d::log("airplane: no propeller frame %s; the plane shows no propeller", frameName.c_str());
    }
  }
  spine_ = dunefront::Utility::isSpineAnimation(animation);
  if (spine_) {
    spineAnimationName_ = animationNameOf(animation);
    spinePropellerData_ = velmora::ResourceManager::sharedInstance()->findSpineSkeleton(animation, "");
    if (spinePropellerData_) {
      spinePropellerData_->retain();
    } else {
      cocos2d::log("airplane: no propeller skeleton %s; the plane shows its plain picture", animation.c_str());
    }
  } else if (animation.size() >= 2) {
    propellerAnimation_ = cocos2d::AnimationCache::getInstance()->getAnimation(animation);
    if (propellerAnimation_) {
      propellerAnimation_->retain();
    } else {
      cocos2d::log("airplane: no propeller animation %s; the propeller stands still", animation.c_str());
    }
  }
}

// The shadow's frame is named after the plane's: "Plane" needs "Plane_Shadow". Without one both
// modifiers stay null too.
void AirplaneAnimation::createShadow(const std::string& spriteFrame) {
  if (spriteFrame.size() < 2 || spriteFrame == "Empty") return;
  const std::string name = spriteFrame + "_Shadow";
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) {
    cocos2d::log("airplane: no shadow frame %s; the plane casts no shadow", name.c_str());
    return;
  }
  shadowSprite_ = cocos2d::Sprite::createWithSpriteFrame(frame);
  shadowSprite_->retain();
  // Two modifiers act on one sprite, so that visibility and flight height can fade independently:
  // fadeIn and fadeOut drive the first, climbing, landing and hovering the second.
  fadeModifier_ = AirplaneShadowModifier::createWithSprite(shadowSprite_);
  heightModifier_ = AirplaneShadowModifier::createWithSprite(shadowSprite_);
  fadeModifier_->retain();
  heightModifier_->retain();
  heightModifier_->setParentModifier(fadeModifier_);
  // Both are added as children because cocos2d advances actions only on nodes in the running
  // scene.
  shadowSprite_->addChild(fadeModifier_);
  shadowSprite_->addChild(heightModifier_);
}

// For a drawable of 64 by 48 the ground position is (32, 24), and the air position lies
// kFlightHeight above it.
void AirplaneAnimation::createActions() {
  cocos2d::Node* node = drawable();
  const cocos2d::Size size = node ? node->getContentSize() : cocos2d::Size();
  const cocos2d::Vec2 ground(size.width / 2, size.height / 2);
  const cocos2d::Vec2 air(size.width / 2, size.height / 2 + kFlightHeight);
  // Up and down by the same amount, so that repeating it does not drift.
  auto hover = [this] {
    return retained(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
        eased(cocos2d::MoveBy::create(hoverDuration_, cocos2d::Vec2(0, kHoverLift))),
        eased(cocos2d::MoveBy::create(hoverDuration_, cocos2d::Vec2(0, -kHoverLift))), nullptr)));
  };
  // Drawable and skeleton need an action each, as a cocos2d action serves one target at a time.
  hoverDrawable_ = hover();
  hoverSkeleton_ = hover();
  // Only the drawable's action carries the callback. startHovering serves both targets, so a
  // second callback on the skeleton would start it twice.
  takeOffDrawable_ =
      retained(cocos2d::Sequence::create(eased(cocos2d::MoveTo::create(kClimbSeconds, air)),
                                         cocos2d::CallFunc::create([this] { startHovering(); }), nullptr));
  takeOffSkeleton_ = retained(eased(cocos2d::MoveTo::create(kClimbSeconds, air)));
  landingDrawable_ =
      retained(cocos2d::Sequence::create(eased(cocos2d::MoveTo::create(kClimbSeconds, ground)),
                                         cocos2d::CallFunc::create([this] { stopPropellerAnimation(); }), nullptr));
  landingSkeleton_ = retained(eased(cocos2d::MoveTo::create(kClimbSeconds, ground)));
}

void AirplaneAnimation::placeShadow() {
  if (propellerSprite_) {
    if (cocos2d::Node* node = drawable()) node->addChild(propellerSprite_);
  }
  if (shadowSprite_) {
    // The order -1 draws the shadow beneath the unit's other children.
    unit_->addChild(shadowSprite_, -1);
    const cocos2d::Size size = shadowSprite_->getContentSize();
    shadowSprite_->setPosition(unit_->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2));
    if (propellerSprite_) propellerSprite_->setPosition(shadowSprite_->getPosition());
  }
  if (fadeModifier_) {
    const AirplaneComponent* plane = unit_->getAirplaneComp();
    fadeModifier_->setOpacity(255);
    // A unit without an airplane component gets the landed shadow.
    heightModifier_->setOpacity(plane && !plane->isLanded() ? kFlyingShadow : kLandedShadow);
  }
}

// Prefers the component registered as "drawable" and falls back to the primary one. The result may
// be null, so callers have to check it.
cocos2d::Node* AirplaneAnimation::drawable() const {
  if (!unit_) return nullptr;
  auto* visual = dynamic_cast<BaseVisualComponent*>(unit_->getObjectComponent("drawable"));
  if (!visual) visual = unit_->getPrimaryDrawable();
  return visual ? visual->getDrawable() : nullptr;
}

spine::CCSpineSkeletonNode* AirplaneAnimation::skeleton() const {
  SpineSocketComponent* socket = unit_ ? unit_->getSpineSocketComp() : nullptr;
  return socket ? socket->getSkeletonNode() : nullptr;
}

float AirplaneAnimation::speed() const { return unit_->getContext()->getFloat("animation.speed"); }

void AirplaneAnimation::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_AIRPLANE_LAND:
      land();
      break;
    case TASK_AIRPLANE_TAKE_OFF:
      takeOff();
      break;
    case TASK_UNIT_KILLED:
      // At speed 2 this gives 0.7 seconds when the first parameter is 1 and 0.6 otherwise.
      unit_->getContext()->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION,
                                    speed() * (task.getParam1() == 1 ? 0.35f : 0.3f));
      break;
    case TASK_DEATH_STARTED:
      crash();
      break;
    case TASK_SELF_DESTROY:
      // Set before crash, which reports the end immediately when the unit is hidden or the speed
      // is 0.
      selfDestroying_ = true;
      crash();
      break;
    case TASK_FADED_IN:
      // The duration is a float carried in the task's integer parameter.
      fadeIn(TaskData::paramToFloat(task.getParam1()));
      break;
    case TASK_FADED_OUT:
      fadeOut(TaskData::paramToFloat(task.getParam1()));
      break;
    case OBJECT_TASK_SKIP:
      // Cuts a running fall short; without one there is nothing to finish.
      if (crashing_) finishCrashAnimation();
      break;
    default:
      break;
  }
}

// Has to run before another flight action starts, since two movements on one node would pull
// against each other.
void AirplaneAnimation::stopFlightActions() {
  cocos2d::Node* node = drawable();
  stop(node, hoverDrawable_);
  stop(node, takeOffDrawable_);
  stop(node, landingDrawable_);
  spine::CCSpineSkeletonNode* bones = skeleton();
  stop(bones, hoverSkeleton_);
  stop(bones, takeOffSkeleton_);
  stop(bones, landingSkeleton_);
}

void AirplaneAnimation::land() {
  if (unit_->getIsHidden() || speed() == 0.0f) {
    setLandedInstantly(true);
    return;
  }
  stopFlightActions();
  // The propeller keeps turning during the descent; the callback at the end of this action stops
  // it.
  run(drawable(), landingDrawable_);
  run(skeleton(), landingSkeleton_);
  if (heightModifier_) {
    // Ends the endless hover fade, which would otherwise keep overwriting the landed opacity.
    heightModifier_->stopAllActions();
    heightModifier_->runAction(cocos2d::FadeTo::create(kClimbSeconds, kLandedShadow));
  }
}

void AirplaneAnimation::takeOff() {
  if (unit_->getIsHidden() || speed() == 0.0f) {
    setLandedInstantly(false);
    return;
  }
  startPropellerAnimation();
  stopFlightActions();
  run(drawable(), takeOffDrawable_);
  run(skeleton(), takeOffSkeleton_);
  if (heightModifier_) {
    heightModifier_->stopAllActions();
    heightModifier_->runAction(cocos2d::FadeTo::create(kClimbSeconds, kFlyingShadow));
  }
}

// Puts everything where land or takeOff would have brought it, without the movement in between.
void AirplaneAnimation::setLandedInstantly(bool landed) {
  stopFlightActions();
  cocos2d::Node* node = drawable();
  spine::CCSpineSkeletonNode* bones = skeleton();
  const cocos2d::Size size = node ? node->getContentSize() : cocos2d::Size();
  if (landed) {
    stopPropellerAnimation();
    if (node) node->setPosition(size.width / 2, size.height / 2);
    if (bones) bones->setPosition(size.width / 2, size.height / 2);
    if (heightModifier_) {
      heightModifier_->stopAllActions();
      heightModifier_->setOpacity(kLandedShadow);
    }
    return;
  }
  if (heightModifier_) {
    // startHovering adds an endless fade without stopping an older one, so the old one has to end
    // here.
    heightModifier_->stopAllActions();
    heightModifier_->setOpacity(kFlyingShadow);
  }
  startPropellerAnimation();
  if (node) node->setPositionY(size.height / 2 + kFlightHeight);
  if (bones) bones->setPosition(size.width / 2, size.height / 2 + kFlightHeight);
  startHovering();
}

void AirplaneAnimation::startHovering() {
  run(drawable(), hoverDrawable_);
  run(skeleton(), hoverSkeleton_);
  if (heightModifier_) {
    // Runs in step with the bobbing: the shadow pales to 95 while the plane rises and darkens to
    // 104 while it sinks.
    heightModifier_->runAction(cocos2d::RepeatForever::create(
        cocos2d::Sequence::create(eased(cocos2d::FadeTo::create(hoverDuration_, kHoverLow)),
                                  eased(cocos2d::FadeTo::create(hoverDuration_, kHoverHigh)), nullptr)));
  }
}

void AirplaneAnimation::startPropellerAnimation() {
  // A falling plane must not get its propeller back, for example from a late take-off.
  if (crashing_) return;
  // With a Spine propeller the body's skeleton plays the animation as well, and the sprite is
  // hidden so that two propellers do not show.
  if (spine::CCSpineSkeletonNode* bones = hasSpinePropeller() ? skeleton() : nullptr) {
    bones->setAnimation(0, spineAnimationName_, true);
    if (propellerSprite_) propellerSprite_->setVisible(false);
    playSpinePropellerAnimation();
    return;
  }
  if (!propellerSprite_) return;
  // Stops the old loop first, as repeated starts would stack several on the sprite.
  propellerSprite_->stopAllActions();
  if (propellerAnimation_) {
    propellerSprite_->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(propellerAnimation_)));
  }
}

void AirplaneAnimation::stopPropellerAnimation() {
  if (crashing_) return;
  if (hasSpinePropeller() && skeleton()) {
    removeSpineAnimation();
    if (propellerSprite_) propellerSprite_->setVisible(true);
    return;
  }
  if (!propellerSprite_) return;
  propellerSprite_->setOpacity(255);
  propellerSprite_->setVisible(true);
  propellerSprite_->stopAllActions();
  // Stopping the animation leaves whichever frame was showing, so the still one is put back.
  propellerSprite_->setSpriteFrame(propellerFrame_);
}

void AirplaneAnimation::playSpinePropellerAnimation() {
  // Removes an older node first, so that repeated starts never leave two propellers on the bone.
  removeSpineAnimation();
  spine::CCSpineSkeletonNode* bones = skeleton();
  if (!spinePropellerData_ || !bones) return;
  spinePropellerNode_ = spine::CCSpineSkeletonNode::createWithData(spinePropellerData_);
  if (!spinePropellerNode_) return;
  spinePropellerNode_->retain();
  Context* root = dunefront::Utility::getApplicationContext();
  Player* watching = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_WATCHING_PLAYER)) : nullptr;
  HexTile* tile = unit_->getCurrentTile();
  // Under the watching player's fog the propeller starts invisible, as it would give the plane
  // away; a fade-in shows it later.
  if (tile && tile->getHasFogOfWar(watching, nullptr)) spinePropellerNode_->setOpacity(0);
  bones->attachToBone(kPropellerBone, spinePropellerNode_, kPropellerZ);
  spinePropellerNode_->setTimeScale(kPropellerTimeScale);
  spinePropellerNode_->setAnimation(0, spineAnimationName_, true);
}

// Detaches before releasing, so that the skeleton does not keep showing a node this component has
// given up.
void AirplaneAnimation::removeSpineAnimation() {
  if (!spinePropellerNode_) return;
  if (spine::CCSpineSkeletonNode* bones = skeleton()) bones->detachFromBones(spinePropellerNode_);
  spinePropellerNode_->stopAllActions();
  releaseAs(spinePropellerNode_);
}

void AirplaneAnimation::fadeIn(float duration) { fadeParts(255, duration); }

void AirplaneAnimation::fadeOut(float duration) { fadeParts(0, duration); }

void AirplaneAnimation::fadeParts(int opacity, float duration) {
  // A new fade replaces either running one on every part.
  if (fadeModifier_) {
    fadeModifier_->stopActionByTag(kFadeOutTag);
    fadeModifier_->stopActionByTag(kFadeInTag);
  }
  if (spinePropellerNode_) {
    spinePropellerNode_->stopActionByTag(kSpineFadeInTag);
    spinePropellerNode_->stopActionByTag(kSpineFadeOutTag);
  }
  if (propellerSprite_) {
    propellerSprite_->stopActionByTag(kPropellerFadeInTag);
    propellerSprite_->stopActionByTag(kPropellerFadeOutTag);
  }
  const bool in = opacity > 0;
  // Only the fade modifier changes here. The height modifier keeps its opacity, so a plane that
  // fades in again has the shadow of its flight height.
  fadeNode(fadeModifier_, opacity, duration, in ? kFadeInTag : kFadeOutTag, !in);
  fadeNode(spinePropellerNode_, opacity, duration, in ? kSpineFadeInTag : kSpineFadeOutTag, !in);
  // The sprite's visibility is left alone, unlike that of the other parts: starting and stopping
  // the propeller decides it, and showing it here could reveal it beside a Spine propeller.
  if (propellerSprite_) {
    cocos2d::Action* fade = cocos2d::FadeTo::create(duration, static_cast<GLubyte>(opacity));
    fade->setTag(in ? kPropellerFadeInTag : kPropellerFadeOutTag);
    propellerSprite_->runAction(fade);
  }
}

void AirplaneAnimation::crash() {
  crashing_ = true;
  const float s = speed();
  cocos2d::Node* node = drawable();
  if (unit_->getIsHidden() || s == 0.0f) {
    // There is no fall to wait for, so the flag is taken back and a later skip finds nothing to
    // finish.
    crashing_ = false;
    finishSelfDestroy();
    return;
  }
  const cocos2d::Size size = node ? node->getContentSize() : cocos2d::Size();
  const cocos2d::Vec2 ground(size.width / 2, size.height / 2);
  if (node) {
    node->stopAllActions();
    // A unit with no action points at all stays in place and waits just as long, so the end comes
    // at the same time.
    cocos2d::ActionInterval* fall = unit_->getMaxActionPoints() >= 1
                                        ? eased(cocos2d::MoveTo::create(kCrashFallShare * s, ground))
                                        : eased(cocos2d::DelayTime::create(kCrashFallShare * s));
    node->runAction(
        cocos2d::Sequence::create(fall, cocos2d::CallFunc::create([this] { finishCrashAnimation(); }), nullptr));
    node->runAction(cocos2d::FadeTo::create(s, 0));
  }
  if (spinePropellerNode_) {
    if (spine::CCSpineSkeletonNode* bones = skeleton()) {
      // The skeleton may still be hovering or climbing, which would work against the fall.
      bones->stopAllActions();
      bones->runAction(eased(cocos2d::MoveTo::create(kCrashFallShare * s, ground)));
    }
    spinePropellerNode_->stopAllActions();
    spinePropellerNode_->runAction(cocos2d::FadeTo::create(s, 0));
  }
  if (fadeModifier_) {
    fadeModifier_->stopAllActions();
    fadeModifier_->runAction(cocos2d::FadeTo::create(s, 0));
  }
}

void AirplaneAnimation::finishCrashAnimation() {
  // Both the end of the fall and OBJECT_TASK_SKIP lead here; the flag lets only the first of them
  // through.
  if (!crashing_) return;
  // Cleared before stopPropellerAnimation, which returns at once while the flag is set.
  crashing_ = false;
  stopPropellerAnimation();
  if (cocos2d::Node* node = drawable()) {
    node->stopAllActions();
    node->runAction(cocos2d::FadeTo::create(speed(), 0));
  }
  if (spinePropellerNode_) {
    if (spine::CCSpineSkeletonNode* bones = skeleton()) bones->stopAllActions();
    spinePropellerNode_->stopAllActions();
  }
  if (fadeModifier_) fadeModifier_->stopAllActions();
  finishSelfDestroy();
}

// Only a self-destruction reports its end from here; after TASK_DEATH_STARTED no task is sent.
void AirplaneAnimation::finishSelfDestroy() {
  if (selfDestroying_) unit_->scheduleTask(TaskData(TASK_DEATH_ANIMATION_FINISHED, 0, 0));
}

void AirplaneAnimation::removeThisComponent() {
  // Without a unit owner there is no drawable or skeleton to detach from: only what this
  // component holds is let go.
  if (unit_ && !dynamic_cast<Unit*>(getOwner())) {
    // With unit_ cleared, skeleton() yields null and the blocks below leave the former owner
    // untouched.
    unit_ = nullptr;
    releaseAs(spinePropellerNode_);
  }
  // The retained actions call back into this component; none may run on after it is gone.
  if (unit_) {
    stopFlightActions();
    if (crashing_) {
      // The fall's sequence is not kept in a member, so stopping all actions is the way to reach
      // it and its callback.
      if (cocos2d::Node* node = drawable()) node->stopAllActions();
    }
  }
  // Needs unit_ to find the skeleton, so it has to run before the pointer is cleared at the end.
  removeSpineAnimation();
  // Gives up only this component's references; a sprite still attached to a parent lives on
  // through that parent.
  releaseAs(propellerSprite_);
  releaseAs(propellerFrame_);
  releaseAs(shadowSprite_);
  releaseAs(fadeModifier_);
  releaseAs(heightModifier_);
  releaseAs(propellerAnimation_);
  releaseAs(spinePropellerData_);
  releaseAs(hoverDrawable_);
  releaseAs(hoverSkeleton_);
  releaseAs(takeOffDrawable_);
  releaseAs(takeOffSkeleton_);
  releaseAs(landingDrawable_);
  releaseAs(landingSkeleton_);
  // With the members cleared as well, the destructor's call after an explicit removal finds
  // nothing left to release.
  unit_ = nullptr;
}
