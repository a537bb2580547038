#pragma once

#include <string>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class SpriteFrame;
}  // namespace cocos2d

class HexMap;
class SerializableUnit;
class Unit;

// The camouflage ability; found by the name "camouflage". A camouflaged unit shows its owner a
// camouflage frame and hides from everyone else; attacking, moving (unless it runs silent) or an
// enemy that can see coming beside it ends the camouflage.
class UnitCamouflage : public ObjectComponent, public IGameEventReceiver {
 public:
  static constexpr int kCamouflageMode = 12;
  static constexpr int kCycleActionTag = 3;

  // Autoreleased and enabled; null without a unit.
  static UnitCamouflage* createCamouflageComponent(Unit* unit, std::string spriteName, int priority, const char* name);
  bool initCamouflageComponent(Unit* unit, std::string spriteName, int priority, const char* name);

  ~UnitCamouflage() override;

  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  // Of the template's first camouflage record.
  int getCamouflageType() const;
  bool checkUncamouflagedByEnemyUnit() const;
  bool checkUncamouflagedByMovement() const;
  bool checkUncamouflagedByAttack(Unit* attacker) const;

  bool getIsCamoBlocked() const { return camoBlocked_; }
  void setIsCamoBlocked(bool blocked) { camoBlocked_ = blocked; }
  bool getUncamouflageStarted() const { return uncamouflageStarted_; }
  bool getCamouflageCycleRunning() const { return camouflageCycleRunning_; }
  cocos2d::SpriteFrame* getCamouflagedFrame() const { return camouflagedFrame_; }

  void updateCamouflageState() {}
  void updateCamouflageFrame(bool camouflaged);
  void enableCamouflage(bool silent, bool withSound);
  void disableCamouflage(bool silent);
  void scheduleEndOfCamouflageCycle();
  void scheduleEndOfUncamouflageCycle();
  void onSave(SerializableUnit* snapshot) const;
  void onLoad(SerializableUnit* snapshot);

 private:
  UnitCamouflage();

  void handleEnemyArrival(Unit* entering);
  void handleTurnStarted();
  void sendCamouflage(int param1, int param2);
  void uncamouflage(int param1);

  Unit* unit_ = nullptr;
  cocos2d::SpriteFrame* camouflagedFrame_ = nullptr;
  bool silent_ = false;
  AbilitySound sound_;
  bool camouflageCycleRunning_ = false;
  bool uncamouflageStarted_ = false;
  HexMap* map_ = nullptr;
  bool initializing_ = false;
  bool camoBlocked_ = false;
};
