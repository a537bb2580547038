#include "gameobjects/components/SwitchComponent.h"

#include "gameobjects/components/TemplateRecord.h"

SwitchComponent* SwitchComponent::createSwitchComponent(Unit* unit, int priority, const char* name, int index) {
  auto* component = createComponentForObject<SwitchComponent>(unit, priority, name, index);
  if (!component) {
    return nullptr;
  }
  if (const auto* record = templateRecord(unit, &dunefront::UnitData::switchData, index)) {
    component->templateId_ = record->slaveTemplateId;
  }
  component->index_ = index;
  return component;
}

SwitchComponent* SwitchComponent::createSwitchComponent(Unit* unit, SwitchUnit link, int priority, const char* name,
                                                        int index) {
  auto* component = createComponentForObject<SwitchComponent>(unit, priority, name, -1);
  if (!component) {
    return nullptr;
  }
  component->templateId_ = link.templateId;
  component->index_ = index;
  if (!link.unitName.empty()) {
    unit->setAlternativeName(link.unitName);
  }
  return component;
}

bool SwitchComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_SWITCH);
  return true;
}
