#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Whether a unit is dug in; the trench look comes with the trench behaviour.
class UnitTrenchify : public ObjectComponent {
 public:
  bool getIsTrenchified() const { return trenchified_; }
  void setTrenchified(bool on, bool immediately) {
    (void)immediately;
    trenchified_ = on;
  }

 private:
  bool trenchified_ = false;
};
