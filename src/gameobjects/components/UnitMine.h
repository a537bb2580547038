#pragma once

#include <string>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Sprite;
}  // namespace cocos2d

class Unit;

// What makes a unit a land mine: hidden from all but its owner until detected, it stops an enemy
// that ends up on its tile and attacks it with its own weapon, then leaves the map. Its handlers
// are registered once at assembly, so a mission script cannot switch a mine off.
class UnitMine : public ObjectComponent, public IGameEventReceiver {
 public:
  static constexpr int kLayer = 5;
  static constexpr int kStopReasonMine = 1;

  // Autoreleased, not linked; null without a unit.
  static UnitMine* createMineComponent(GameObject* owner, int priority, const char* name);
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  ~UnitMine() override;

  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  bool isDetected() const { return detected_; }
  void gotDetected();
  void setDetected(bool detected);
  bool isTriggered() const { return triggered_; }

  // Of the template's first mine record.
  bool getIsAttackable() const;
  std::vector<int> getPlaceableTilesIndicies() const;
  // The attack sound of that template's first weapon; "" without one.
  static std::string getAttackSound(int templateId);

  // Sets the mine off against the victim when it is an enemy on the mine's tile that the mine
  // can hit; sendNow false queues the trigger, for a victim still being set up.
  void handleMineTrigger(Unit* victim, bool sendNow);
  void updateHiddenState();
  void showActionTargetIcon();
  void hideActionTargetIcon();
  cocos2d::Sprite* getMarker() const { return marker_; }

 private:
  friend class ObjectComponent;
  UnitMine() = default;

  void registerEvents();
  void createMarker();
  void onAttack(const TaskData& task);
  void onAttackFinished(const TaskData& task);
  static void exhaust(Unit* unit);
  void onUncamouflaged(Unit* unit);
  void onOwnCreation();
  void stopEntering(Unit* unit);
  bool isEnemyOnTile(Unit* unit) const;
  void sendTrigger(Unit* victim, bool sendNow);
  void releasePendingVictim();
  void playSound(const std::string& name);

  Unit* unit_ = nullptr;
  bool detected_ = false;
  bool fogRevealed_ = false;
  cocos2d::Sprite* marker_ = nullptr;
  bool triggered_ = false;
  Unit* pendingVictim_ = nullptr;
  bool waitingForUncamouflage_ = false;
  AbilitySound sound_;
};
