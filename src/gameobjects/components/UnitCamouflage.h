#pragma once

#include <string>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The camouflage ability; found by the name "camouflage".
class UnitCamouflage : public ObjectComponent {
 public:
  // Autoreleased, not added; null without a unit.
  static UnitCamouflage* createCamouflageComponent(Unit* unit, std::string spriteFrame, int priority, const char* name);

  bool getIsCamoBlocked() const { return camoBlocked_; }
  void setIsCamoBlocked(bool blocked) { camoBlocked_ = blocked; }

 private:
  std::string spriteFrame_;
  bool camoBlocked_ = false;
};
