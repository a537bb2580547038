#pragma once

#include <memory>
#include <string>
#include <vector>

#include "spine/CCSpineSkeletonNode.h"

namespace spine {
class CCSpineSkeletonData;
}

class SpineSocketComponent;
class Unit;

struct spEvent;
struct spTrackEntry;

// The muzzle effects of a weapon that fires from its unit's own skeleton: the attack skeleton,
// and the copies of it attached to the socket's bones, one for every shot. Each copy stays
// retained until it is removed, so that a socket that goes first cannot take it along; the
// weapon says which socket, which target and how fast.
class FireEffects {
 public:
  FireEffects() = default;
  ~FireEffects();
  FireEffects(const FireEffects&) = delete;
  FireEffects& operator=(const FireEffects&) = delete;

  // A path without a skeleton leaves the weapon without effects, not without its attack.
  void load(const std::string& path);
  void releaseSkeleton();

  // Holds the socket on the animation's first frame, its events and its end reaching the weapon
  // only while the weapon is there: the socket may outlive it.
  template <class Weapon>
  static void hold(spine::CCSpineSkeletonNode* skeleton, const std::shared_ptr<Weapon*>& presence,
                   void (Weapon::*onEvent)(spEvent*), void (Weapon::*onComplete)(spTrackEntry*)) {
    skeleton->setTimeScale(0.0f);
    std::shared_ptr<Weapon*> token = presence;
    skeleton->setEventListener([token, onEvent](spTrackEntry*, spEvent* event) {
      if (Weapon* self = *token) (self->*onEvent)(event);
    });
    skeleton->setCompleteListener([token, onComplete](spTrackEntry* entry) {
      if (Weapon* self = *token) (self->*onComplete)(entry);
    });
  }
  // Lets the held socket run at the player's speed; false when there is no socket any more.
  static bool endHold(spine::CCSpineSkeletonNode* skeleton);

  // One shot: a copy of the attack skeleton on the bone for shot n, scaled by the weapon's
  // fire-effect time scale.
  void playOnBone(const SpineSocketComponent* socket, const Unit* defender, int n, int drawOrder,
                  float fireEffectTimeScale);
  // The socket bone for shot n: by the target's layer, else the any-target bone, else the root.
  static std::string boneForShot(const SpineSocketComponent& socket, const Unit* defender, int n);

  void releaseCurrent();
  // Lets every copy go, detached from the skeleton when it is given; true if there were any.
  bool removeAll(spine::CCSpineSkeletonNode* skeleton);

  spine::CCSpineSkeletonData* getSkeletonData() const { return data_; }
  const std::string& getAnimationName() const { return animationName_; }
  const std::vector<spine::CCSpineSkeletonNode*>& getNodes() const { return nodes_; }

 private:
  std::vector<spine::CCSpineSkeletonNode*> nodes_;
  spine::CCSpineSkeletonNode* current_ = nullptr;
  spine::CCSpineSkeletonData* data_ = nullptr;
  std::string animationName_;
};
