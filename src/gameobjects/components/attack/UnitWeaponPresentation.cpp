/*
 * Gives weapons the shared checks and sounds for a strike shown on a unit's skeleton, and tracks
 * an attack animation that was requested on its own. The lookups pass null along, so a missing
 * unit or socket simply yields no skeleton. For a request, handleTask sets pending_ and starts the
 * animation, and finish reports the end to the owner if the request is still pending.
 */
#include "gameobjects/components/attack/UnitWeaponPresentation.h"

#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/PresentationSound.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace unit_weapon {

namespace {
const char* const kShotEvent = "AttackBone";
}

float spineSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

bool animationsOff(const Unit* unit) {
  const Context* context = unit->getContext();
  // A unit without a context counts as having its animations off.
  return !context || context->getFloat("animation.speed") == 0.0f;
}

SpineSocketComponent* socketOf(const Unit* unit) { return unit ? unit->getSpineSocketComp() : nullptr; }

spine::CCSpineSkeletonNode* socketSkeletonOf(const Unit* unit) {
  SpineSocketComponent* socket = socketOf(unit);
  return socket ? socket->getSkeletonNode() : nullptr;
}

bool isShotEvent(const spEvent* event) { return event && event->stringValue == kShotEvent; }

bool isEndOf(const spTrackEntry* entry, const std::string& animationName) {
  return entry && entry->animation && entry->animation->name == animationName;
}

void playFiringSound(const AttackComponent& weapon, PresentationSound& sound, bool wanted) {
  const std::string name = weapon.getAttackSound();
  if (wanted && !name.empty()) sound.play(name.c_str());
}

void playAttackSound(const AttackComponent& weapon, PresentationSound& sound) {
  Unit* owner = weapon.getOwnerUnit();
  const std::string name = weapon.getAttackSound();
  if (name.empty() || !owner || animationsOff(owner) || owner->getIsHidden()) return;
  sound.play(name.c_str());
}

void listenForAnimationRequests(GameObject* owner, ObjectComponent* weapon) {
  if (owner) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, weapon);
}

void listenAgainForAnimationRequests(ObjectComponent& weapon, bool wasEnabled) {
  GameObject* owner = weapon.getOwner();
  // wasEnabled must be the state from before the change: the handler is added only on the step
  // from disabled to activated, not again for a weapon that stayed enabled.
  if (!wasEnabled && weapon.IsActivated() && owner) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, &weapon);
}

}  // namespace unit_weapon

void AttackAnimationRequest::handleTask(const TaskData& task, const std::function<void()>& skip,
                                        const std::function<void(bool withSound)>& play) {
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_SKIP:
      if (pending_) {
        // Runs while the request is still pending, so a finish called from within the skip can
        // report it. The line after it clears the flag if the skip did not.
        skip();
        pending_ = false;
      }
      break;
    case TASK_PLAY_ATTACK_ANIMATION:
      // Set before playing, so that an animation that ends at once is still reported by finish.
      pending_ = true;
      play(task.getParam1() > 0);
      break;
    default:
      break;
  }
}

void AttackAnimationRequest::finish(Unit* owner) {
  if (!pending_) return;
  // Cleared before the task goes out, so a second finish for the same request sends nothing.
  pending_ = false;
  if (owner) owner->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
}
