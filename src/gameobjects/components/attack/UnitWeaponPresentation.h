#pragma once

#include <functional>
#include <string>

#include "gameobjects/components/attack/CombatSteps.h"
#include "gameobjects/components/attack/FireEffects.h"

class AttackComponent;
class GameObject;
class ObjectComponent;
class PresentationSound;
class SpineSocketComponent;
class TaskData;
class Unit;

namespace spine {
class CCSpineSkeletonNode;
}

struct spEvent;
struct spTrackEntry;

// What the direct-fire and the area weapon of a ground unit share in showing a strike on the
// unit's own skeleton.
namespace unit_weapon {

using combat_steps::kAttackActionTag;

float spineSpeed();
bool animationsOff(const Unit* unit);
SpineSocketComponent* socketOf(const Unit* unit);
spine::CCSpineSkeletonNode* socketSkeletonOf(const Unit* unit);
bool isShotEvent(const spEvent* event);
bool isEndOf(const spTrackEntry* entry, const std::string& animationName);
// The record is read even when no sound is wanted, as a missing one is logged on its first read.
void playFiringSound(const AttackComponent& weapon, PresentationSound& sound, bool wanted);
// The attack sound alone: not while animations are off or the unit is hidden.
void playAttackSound(const AttackComponent& weapon, PresentationSound& sound);

// The fire delay is over: the held animation runs on and the first shot fires.
template <class Weapon>
void fireFirstShot(Weapon& weapon, spine::CCSpineSkeletonNode* skeleton) {
  // The socket went while the animation was held: it can no longer end by itself.
  if (!FireEffects::endHold(skeleton)) {
    weapon.onAttackAnimationFinished();
    return;
  }
  weapon.playSpineFireAnimationOnBone(1, 0);
}

// The weapon answers another component's request for the attack animation alone (task 153).
void listenForAnimationRequests(GameObject* owner, ObjectComponent* weapon);
// Disabling lets go of every task of the weapon, this one included.
void listenAgainForAnimationRequests(ObjectComponent& weapon, bool wasEnabled);

}  // namespace unit_weapon

// The attack animation played alone at another component's request (task 153); whoever asked
// waits for task 154, which comes once for every request.
class AttackAnimationRequest {
 public:
  // A skip ends a requested animation; a request starts one, with its sound or without.
  void handleTask(const TaskData& task, const std::function<void()>& skip,
                  const std::function<void(bool withSound)>& play);
  void finish(Unit* owner);
  bool isPending() const { return pending_; }

 private:
  bool pending_ = false;
};
