/*
 * Builds the units, components and players that tile-rule tests place on a map. A unit comes from
 * makeUnit first; makeAirplane and makeMine then create a component for that unit and set it on
 * it.
 */
#include "TileScenario.h"

#include "BackgroundMap/HexMap.h"
#include "GroundUnit.h"
#include "TestPlayer.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"

namespace tilescenario {

Unit* makeUnit(HexMap* map, int templateId, Player* owner, int x, int y) {
  return battlefield::makeGroundUnit(map, templateId, owner, x, y);
}

AirplaneComponent* makeAirplane(Unit* unit, bool landed) {
  AirplaneComponent* plane = AirplaneComponent::createAirplaneComponentForUnit(unit, 0, "airplane");
  // Set on the unit before land or takeOff runs, so the change of state happens to a component
  // already linked.
  unit->setAirplaneComp(plane);
  if (landed) {
    plane->land();
  } else {
    plane->takeOff();
  }
  return plane;
}

void makeMine(Unit* unit) { unit->setMineComp(UnitMine::createMineComponent(unit, 0, "mine")); }

Players makePlayers() {
  Players players{battlefield::TestPlayer::create(0, 0, false), battlefield::TestPlayer::create(1, 1, true),
                  battlefield::TestPlayer::create(0, 2, false), CCPlayerList::create()};
  // Added in the order 0, 1, 2.
  players.list->addPlayer(players.human);
  players.list->addPlayer(players.computer);
  players.list->addPlayer(players.other);
  return players;
}

}  // namespace tilescenario
