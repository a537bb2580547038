#pragma once

#include "gameobjects/components/ObjectComponent.h"

// The owner's faction flag over a unit; found by the name "fraction_flag".
class FractionFlag : public ObjectComponent {
 public:
  // -1 shows none.
  void set(int fractionId) { fractionId_ = fractionId; }
  int getFractionId() const { return fractionId_; }

 private:
  int fractionId_ = -1;
};
