#pragma once

#include "gameobjects/components/AirplaneComponent.h"

class HexTile;

namespace battlefield {

// An aircraft whose nearest friendly airfield the test chooses, so that warnings can be checked
// without building bases and landing tiles.
class TestAirplane : public AirplaneComponent {
 public:
  HexTile* calculateNearestFriendlyAirfield(HexTile* /*from*/, bool /*freeOnly*/) override { return airfield_; }
  void setAirfield(HexTile* tile) { airfield_ = tile; }

 private:
  HexTile* airfield_ = nullptr;
};

}  // namespace battlefield
