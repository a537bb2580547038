#pragma once

#include <utility>
#include <vector>

#include "FactoryWorld.h"
#include "gameevents/IGameEventReceiver.h"

class HexTile;

// Factory-built units of level 90001 on its map, taps sent to the map as the touch input sends
// them, and a log of the selection and tile events.
class SelectionWorld : public battlefield::FactoryWorld, public IGameEventReceiver {
 protected:
  void SetUp() override;
  void TearDown() override;
  void handleEvent(const Message& message) override;

  // A unit of player 0 (or the given player) from the factory, on a tile player 0 sees.
  Unit* ownUnit(int templateId, int x, int y, int playerIndex = 0);
  // A tap at the middle of the tile, in the screen point the touch input would send.
  void tapTile(int x, int y);
  Unit* selection() const;
  std::vector<int> eventIds() const;

  std::vector<std::pair<int, int>> events;  // (event, argument 1)
  int nextId = 500;
};
