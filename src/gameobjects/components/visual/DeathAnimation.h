#pragma once

#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

namespace spine {
class CCSpineSkeletonData;
class CCSpineSkeletonNode;
}  // namespace spine

struct spEvent;
struct spTrackEntry;
class SpineSocketComponent;
class Unit;

// A unit's death on its own socket skeleton, with copies of the death skeleton (fire, debris)
// placed on the bones the animation's events name; played backwards under the name + "Reverse"
// it is the spawn of a unit that appears during a match. The death sequence waits for
// TASK_DEATH_ANIMATION_FINISHED after TASK_DEATH_STARTED, so every path sends it exactly once,
// and input stays blocked exactly while an animation plays.
class DeathAnimation : public ObjectComponent {
 public:
  // The action tag of the wait for the impact and of a pending spawn.
  static constexpr int kActionTag = 527;

  // Autoreleased; null when the unit's template has no animation record. Links itself
  // (Unit::setDeathAnimationComp); not added to the unit.
  static DeathAnimation* createComponentForUnit(Unit* unit, int priority, const char* name);

  DeathAnimation() = default;
  ~DeathAnimation() override;

  bool initForUnit(Unit* unit, int priority, const char* name);
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  bool hasAnimation() const { return hasAnimation_; }
  bool isRunning() const { return running_; }
  // The time of the "DeathFinished" event in the unit skeleton's death animation; 0 without
  // one, without death skeleton data or without a socket.
  float getAnimationDuration() const;
  const std::string& getDeathAnimationName() const { return deathAnimationName_; }
  const std::vector<spine::CCSpineSkeletonNode*>& getDeathNodes() const { return deathNodes_; }

  void playAnimation();
  void playReverseAnimation();
  void playSpineDeathAnimationOnBone(int number, int zOrder);
  void onAnimationEvent(spTrackEntry* entry, spEvent* event);
  void onAnimationFinished();
  void removeSpineAnimation();
  void showUnit();
  void scheduleAnimationFinishedTask();

 private:
  spine::CCSpineSkeletonNode* unitSkeleton() const;
  void startDeath();
  void startSpawn();
  void play(bool reverse);
  void block();
  void unblock();
  void setDrawableOpacity(int opacity);
  void releaseCurrentNode();
  void releaseDeathNodes(spine::CCSpineSkeletonNode* skeleton);

  Unit* unit_ = nullptr;
  std::vector<spine::CCSpineSkeletonNode*> deathNodes_;
  spine::CCSpineSkeletonNode* currentDeathNode_ = nullptr;
  spine::CCSpineSkeletonData* deathSkeletonData_ = nullptr;
  std::string deathAnimationName_;
  bool reverse_ = false;
  bool hasAnimation_ = false;
  bool running_ = false;
  // Whether this component holds one count of the input block.
  bool blocking_ = false;
};
