#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/AbilitySound.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/system/SwitchUnit.h"

class HexMap;
class Unit;

// One way of a unit to switch into another template: from an entry of its template's switch
// data, or from a switch link leading back to a template it came from. The switch is ordered by
// a task and carried out on the next frame by the switch manager.
class SwitchComponent : public ObjectComponent, public IGameEventReceiver {
 public:
  // Bits of the allowed state; the switch is allowed only while none is set.
  static constexpr uint8_t kSwitchedThisTurn = 1;
  static constexpr uint8_t kTargetCannotStandHere = 2;
  static constexpr uint8_t kMovedThisTurn = 4;
  static constexpr uint8_t kAttackedThisTurn = 8;
  static constexpr int kButtonIdBase = 4000;

  // From the template's switch entry at the index; null without a unit, for an index outside the
  // switch data, or when the unit already switches into the entry's target.
  static SwitchComponent* createSwitchComponent(Unit* unit, int priority, const char* name, int index);
  // From a link: the way back to the template the unit came from.
  static SwitchComponent* createSwitchComponent(Unit* unit, SwitchUnit link, int priority, const char* name, int index);

  ~SwitchComponent() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  void doSwitch(float dt);
  // False without a tile, and for the first switch of a unit on a trench.
  bool canSwitchHere() const;
  void handleCanSwitchHere();

  uint8_t getAllowedState() const { return allowedState_; }
  void setAllowedState(uint8_t state) { allowedState_ = state; }
  // Sets the bits only when none of them is set yet.
  void addAllowedState(uint8_t bits);
  // Clears the bits when any of them is set.
  void removeAllowedState(uint8_t bits);
  // Any of the bits is set, or both the bits and the state are 0.
  bool getHasAllowedState(uint8_t bits) const;

  // From template data the target template; from a link the template the unit has then.
  int getTemplateID() const { return templateId_; }
  int getTargetTemplateId() const { return targetTemplateId_; }
  int getIndex() const { return index_; }
  int getButtonId() const { return buttonId_; }
  int getCarryMode() const { return carryMode_; }
  const std::string& getButtonIconKey() const { return buttonIconKey_; }
  const std::string& getSwitchName() const { return switchName_; }
  const std::string& getBackIconKey() const { return backIconKey_; }
  const std::string& getBackName() const { return backName_; }
  bool isSwitchScheduled() const { return isSwitchScheduled_; }
  void setPurchasedAndMoved(bool on) { purchasedAndMoved_ = on; }
  bool getPurchasedAndMoved() const { return purchasedAndMoved_; }

  void remoteSwitch();
  static std::string getDefaultSelectionSound(int templateId);

 private:
  void scheduleSwitch();
  void unscheduleSwitch();
  void fillRecord();
  bool isOneWay() const;
  int positionAmongSwitches() const;
  void logSwitch() const;
  void movedOrUnloaded();

  Unit* parent_ = nullptr;
  HexMap* map_ = nullptr;
  int index_ = -1;
  int templateId_ = -1;
  int targetTemplateId_ = -1;
  std::string buttonIconKey_;
  std::string switchName_;
  std::string backIconKey_;
  std::string backName_;
  int buttonId_ = -1;
  int carryMode_ = -1;
  std::unique_ptr<SwitchUnit> record_;
  uint8_t loadedAllowedState_ = 0;
  uint8_t allowedState_ = 0;
  bool isSwitchScheduled_ = false;
  bool purchasedAndMoved_ = false;
  bool isSilentSwitch_ = false;
  AbilitySound sound_;
};
