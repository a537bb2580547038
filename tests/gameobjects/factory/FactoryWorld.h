#pragma once

#include <string>
#include <vector>

#include "UnitWorld.h"

class ObjectComponent;

namespace battlefield {

// The unit world of level 90001 with the unit sprite sheets loaded, so that units built by the
// factory get their real drawables, and an empty switch registry.
class FactoryWorld : public UnitWorld {
 public:
  struct Row {
    std::string kind;
    int priority;
    std::string name;
    int unitDataIndex;
    bool operator==(const Row& o) const {
      return kind == o.kind && priority == o.priority && name == o.name && unitDataIndex == o.unitDataIndex;
    }
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // The unit's components in attachment order, each as (class, priority, name, unit-data index).
  static std::vector<Row> rowsOf(const Unit* unit);
  // A unit of the template built by the real factory for the player index (-1: none) on (x, y),
  // under the next id.
  static Unit* spawn(int templateId, int playerIndex, int x, int y);
  // Replaces the unit table by one compiled from the source (against the shipped terrains).
  void loadUnitTable(const std::string& source);
  // Lets the watching player (player 0) see the tile; every tile starts fogged.
  void clearFog(int x, int y);
};

std::ostream& operator<<(std::ostream& out, const FactoryWorld::Row& row);

}  // namespace battlefield
