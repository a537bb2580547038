#pragma once

#include <memory>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/components/ObjectComponent.h"

class HexMap;
class Path;
class SerializableUnit;
class Unit;

// The suppression ability: a marking shot pins an enemy, and the first attack, move, switch,
// load or unload the enemy then orders is held back while the suppressor fires one free
// suppression attack at it; the held order runs afterwards if the enemy survived. The
// component sits on its victim as a task catcher for as long as the suppression lasts.
class SuppressionComponent : public ObjectComponent, public ITaskCatcher, public IGameEventReceiver {
 public:
  static constexpr int kSuppressionMode = 23;

  // Autoreleased, linked (setSuppressComp) and enabled; null without a unit.
  static SuppressionComponent* createSuppressionComponent(Unit* unit, int priority, const char* name);

  ~SuppressionComponent() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  bool catchTask(const TaskData& task, GameObject* object) override;
  void handleEvent(const Message& message) override;

  // Null ends the suppression.
  void setSuppressed(Unit* unit);
  // Retains the offered enemies; without dontMark only those that can be suppressed are kept and
  // marked.
  void setAvailableTargets(const std::vector<Unit*>& targets, bool dontMark);
  bool markSuppressAttack(Unit* unit);
  bool doSuppressAttack();
  void handleTargetSelection(Unit* unit);
  void clearTargets();
  void clearAll();

  // The damage of the marking shot.
  int getReducedDmg() const;
  // The damage of the suppression attack.
  int getMultipliedDmg() const;
  int getAmmoConsumption() const;

  bool isMarkingAsSuppressed() const { return markingAsSuppressed_; }
  void setMarkingAsSuppressed(bool on) { markingAsSuppressed_ = on; }
  bool isSuppressAttack() const { return suppressAttack_; }
  void setSuppressAttack(bool on) { suppressAttack_ = on; }
  Unit* getTarget() const { return suppressedUnit_; }
  Unit* getSuppressedUnit() const { return suppressedUnit_; }
  Unit* getMarkedUnit() const { return markedUnit_; }
  // The id of a victim a snapshot named before that unit existed; -1 when none.
  int getSuppressedUnitId() const { return suppressedUnitId_; }
  const std::vector<Unit*>& getAvailableTargets() const { return availableTargets_; }
  bool hasAvailableTargets() const { return targetsAvailable(availableTargets_); }
  bool targetsAvailable(const std::vector<Unit*>& targets) const;
  int getParentID() const;
  const TaskData* getTaskData() const { return taskData_.get(); }
  Path* getPath() const { return path_; }
  void setPath(Path* path);
  void setTaskData(std::unique_ptr<TaskData> task);

  // At most one suppression attack runs in a match; while it does, nothing is caught.
  static bool isTaskCatchHandled();
  // A new or ended match starts with no suppression attack running.
  static void resetTaskCatchHandled();

 private:
  SuppressionComponent();

  bool initSuppressionComponent(Unit* unit, int priority, const char* name);
  void onSave(SerializableUnit* snapshot) const;
  void onLoad(SerializableUnit* snapshot);
  std::unique_ptr<TaskData> copyCaughtTask(const TaskData& task);
  void finishSuppressAttack();
  void finishMarkingShot();
  void releaseHeldOrder(Unit* released);
  void checkLostSight();
  void setAmmoConsumption(int consumption) const;
  void sendInteraction(int event) const;
  void releaseAvailableTargets();

  Unit* parent_ = nullptr;
  Unit* markedUnit_ = nullptr;
  Unit* suppressedUnit_ = nullptr;
  int suppressedUnitId_ = -1;
  bool markingAsSuppressed_ = false;
  bool suppressAttack_ = false;
  std::unique_ptr<TaskData> taskData_;
  Path* path_ = nullptr;
  // Retained: an offered enemy may die before the list is replaced.
  std::vector<Unit*> availableTargets_;
};
