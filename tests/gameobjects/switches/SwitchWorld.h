#pragma once

#include <string>
#include <vector>

#include "LiveWorld.h"

class SwitchComponent;

namespace switchtest {

// Shipped templates these tests use.
enum Template { kMgInfantry = 4, kTank = 10, kSupplyTruck = 20, kHybridLand = 23, kHybridAir = 24 };

struct Spot {
  int x;
  int y;
};
// Tiles of level 90001 by their terrain.
constexpr Spot kDesert{4, 4};
constexpr Spot kTrench{12, 5};

// Level 90001 with its real factory, every tile discovered and in sight for both players, the
// scripted sound backend, a journal of tasks and events, and the animation speed of normal play.
class SwitchWorld : public battlefield::LiveWorld {
 protected:
  Unit* spawn(int templateId, int playerIndex, Spot at);
  // The unit's switch components, in order.
  static std::vector<SwitchComponent*> switchesOf(const Unit* unit);
  // Gives the template one switch entry more.
  static void addSwitchEntry(int templateId, int targetTemplateId, int carryMode);
};

}  // namespace switchtest
