#pragma once

#include <string>
#include <vector>

#include "FactoryWorld.h"

class AttackComponent;
class AttackHandlerComponent;

namespace attack {

// Level 90001 with a unit table of the test's own, whose units the real factory builds.
class AttackWorld : public battlefield::FactoryWorld {
 protected:
  // Compiles a table from template bodies (JSON objects) with the first seven shipped
  // categories, so category 6 is the bunker; with the barrier, category 7 is the barrier.
  void loadTemplates(const std::vector<std::string>& templates, bool withBarrier = false);
  // A factory-built unit of the template for the player (0 or 1), on (x, y), in the squad.
  Unit* spawn(int templateId, int playerIndex, int x, int y, int squadId = 0);
  // Lifts the fog of the tile for both players.
  void reveal(int x, int y);
  static AttackHandlerComponent* handlerOf(const Unit* unit);
  static AttackComponent* weaponOf(const Unit* unit, int index);
};

}  // namespace attack
