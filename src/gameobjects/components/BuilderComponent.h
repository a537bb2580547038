#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The builder ability; found by the name "builder".
class BuilderComponent : public ObjectComponent {
 public:
  // Autoreleased, not added; null without a unit.
  static BuilderComponent* createBuilderComponent(Unit* unit, int priority, const char* name);

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

 private:
  bool dontSelectTile_ = true;
};
