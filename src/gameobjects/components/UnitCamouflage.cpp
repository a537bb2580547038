#include "gameobjects/components/UnitCamouflage.h"

#include <utility>

#include "gameobjects/units/Unit.h"

UnitCamouflage* UnitCamouflage::createCamouflageComponent(Unit* unit, std::string spriteFrame, int priority,
                                                          const char* name) {
  auto* component = createComponentForObject<UnitCamouflage>(unit, priority, name, 0);
  if (component) {
    component->setType(COMPONENT_TYPE_CAMOUFLAGE);
    component->spriteFrame_ = std::move(spriteFrame);
  }
  return component;
}
