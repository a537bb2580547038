#pragma once

#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Unit;

// Turns the end of a lethal attack into the unit's removal from the map, after its death
// animation when it has one; takes a dying transport's cargo along, shows the wreck where the
// template leaves one, and runs the timed self-destruction. Every path handles a death once.
class UnitDeath : public ObjectComponent {
 public:
  // Action tags: the self-destruction countdown on the unit, the wreck's appearance on the decoy.
  static constexpr int kSelfDestroyActionTag = 3;
  static constexpr int kDecoyActionTag = 987;

  // False for an owner that is no unit.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void handleTask(const TaskData& task) override;

  virtual bool isCurrentlySelfDestroying() const { return selfDestroying_; }
  // Takes the cargo and the unit off the map and destroys them.
  virtual void handleDeath();
  // The countdown ended: TASK_SELF_DESTROY_SCHEDULED, then EVENT_UNIT_DEATH_FINISHED.
  virtual void scheduleSelfDestroy();
  // The wreck appears after delay seconds; nothing without a decoy sprite.
  virtual void showDecoySprite(float delay);

  bool isDeathHandled() const { return deathHandled_; }

 private:
  void attackFinished();
  void deathAnimationFinished();
  void startSelfDestroy();
  void selfDestroyScheduled();
  void skip();
  void deathStarted();
  bool waitsForAnimation() const;
  bool isActiveSelection() const;
  void destroyCargo(bool killFirst);

  Unit* unit_ = nullptr;
  HexMap* map_ = nullptr;
  bool selfDestroying_ = false;
  bool deathHandled_ = false;
  bool deathAnimationFinished_ = false;
  bool decoyShown_ = false;
  // handleDeath destroyed the unit; a repeated animation end must not destroy it twice.
  bool removed_ = false;
};
