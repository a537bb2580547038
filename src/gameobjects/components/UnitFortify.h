#pragma once

#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Sprite;
}  // namespace cocos2d

class SerializableUnit;
class Unit;

// Fortifies a unit in place: the unit's fortified flag (which the damage rule reads) and the
// sandbags in front of and behind its drawable. Entering and leaving the fortification are
// one-frame cycles that a skip finishes at once.
class UnitFortify : public ObjectComponent {
 public:
  static constexpr int kFortifyMode = 11;
  static constexpr int kCycleActionTag = 3;

  ~UnitFortify() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;

  // Shows the sandbags (attached once however often it is called).
  void enableFortify();
  void disableFortify();
  void setFortified(bool on);
  void onLoad(SerializableUnit* snapshot);
  void onSave(SerializableUnit*) {}
  void scheduleEndOfFortifyCycle();
  void scheduleEndOfUnfortifyCycle();

  cocos2d::Sprite* getFrontOverlay() const { return frontOverlay_; }
  cocos2d::Sprite* getBelowOverlay() const { return belowOverlay_; }
  bool getFortifyCycleRunning() const { return fortifyCycleRunning_; }
  bool getUnfortifyCycleRunning() const { return unfortifyCycleRunning_; }

 private:
  void runCycle(void (UnitFortify::*end)());

  Unit* unit_ = nullptr;
  bool silentUnfortify_ = false;
  cocos2d::Sprite* frontOverlay_ = nullptr;
  cocos2d::Sprite* belowOverlay_ = nullptr;
  AbilitySound sound_;
  bool fortifyCycleRunning_ = false;
  bool unfortifyCycleRunning_ = false;
};
