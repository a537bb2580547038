#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Draws a unit's frame on the tiles it covers; the drawing comes with the presentation.
class SpriteTileComponent : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_SPRITE_TILE);
    return true;
  }
};
