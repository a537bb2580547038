#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameobjects/components/attack/AbstractAttackable.h"
#include "gameobjects/components/attack/DelayedStep.h"
#include "gameobjects/components/attack/PresentationSound.h"

namespace qzutil {
class AudioPlayer;
}

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

class AttackComponent;
class HexMap;
struct spEvent;
struct spTrackEntry;

// The hit reception of a unit: the attacking weapon's impact sound at once, and its impact
// animation on the unit's skeleton, held still for the weapon's post-impact sound delay, with an
// explosion on the unit's impact bones for the first point and every point the animation
// signals, up to the weapon's explosion count. With animations off the hit waits for the skip
// task; with nothing to show it ends in the same step.
class UnitAttackable : public AbstractAttackable {
 public:
  ~UnitAttackable() override;

  void initComponent() override;
  void startImpactAnimation(Unit* attacker, Unit* defender) override;
  void onImpactAnimationFinished() override;
  void skipAnimation() override;
  void removeThisComponent() override;

  void playSound(const char* name) { sound_.play(name); }
  void stopSound(qzutil::AudioPlayer* player) { sound_.stop(player); }
  void playImpactSound();
  // One explosion point: a copy of the impact skeleton on impact bone n, or on the root.
  void playSpineFireAnimationOnBone(int n, int drawOrder);

  // The weapon's impact sound for the defender's category, "" when none.
  static std::string impactSoundFor(Unit* attacker, Unit* defender);

  const std::vector<spine::CCSpineSkeletonNode*>& getExplosionNodes() const { return explosionNodes_; }
  qzutil::AudioPlayer* getSoundPlayer() const { return sound_.getPlayer(); }

 private:
  struct Impact {
    spine::CCSpineSkeletonData* skeleton = nullptr;
    std::string name;
  };
  // The weapon's skeleton for the defender's category, else its default one.
  static Impact impactOf(const AttackComponent& weapon, const std::string& category);
  static float soundDelayOf(const AttackComponent& weapon, const std::string& category);
  spine::CCSpineSkeletonNode* ownSkeleton() const;
  void onAnimationEvent(spEvent* event);
  void startExplosions();
  void onAnimationComplete(spTrackEntry* entry);
  // Lets the explosion nodes go, detached from the socket when it is given; with clearTracks the
  // socket also drops its animation and this hit's listeners.
  void removeSpineAnimation(spine::CCSpineSkeletonNode* skeleton, bool clearTracks);
  void releaseCurrentExplosionNode();
  void tearDown();

  PresentationSound sound_;
  HexMap* map_ = nullptr;
  std::vector<spine::CCSpineSkeletonNode*> explosionNodes_;
  spine::CCSpineSkeletonNode* currentExplosionNode_ = nullptr;
  DelayedStep hold_;
  // The impact animation of the running hit, while it is shown on the socket, which the other
  // presentations share.
  std::string shownAnimation_;
  bool running_ = false;
  // Once removed, the component no longer reaches into its owner, which may be going.
  bool tornDown_ = false;
  // What the socket's listeners reach; emptied when the component goes, as the socket may outlive
  // it.
  std::shared_ptr<UnitAttackable*> presence_ = std::make_shared<UnitAttackable*>(this);
};
