#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/system/SwitchUnit.h"

class Unit;

// One way of a unit to switch into another template, from a switch record of its template or
// from a switch link; the switching itself comes with the switch behaviour.
class SwitchComponent : public ObjectComponent {
 public:
  // From the template's switch record at the index; autoreleased, null without a unit.
  static SwitchComponent* createSwitchComponent(Unit* unit, int priority, const char* name, int index);
  // From a link: the way back to the template the unit came from.
  static SwitchComponent* createSwitchComponent(Unit* unit, SwitchUnit link, int priority, const char* name, int index);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  // The template the component switches the unit into.
  int getTemplateID() const { return templateId_; }
  int getIndex() const { return index_; }
  void setPurchasedAndMoved(bool on) { purchasedAndMoved_ = on; }
  bool getPurchasedAndMoved() const { return purchasedAndMoved_; }

 private:
  int templateId_ = -1;
  int index_ = 0;
  bool purchasedAndMoved_ = false;
};
