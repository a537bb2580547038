#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AttackWorld.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"

class AiPlayer;
class AttackOrder;
class Unit;

// Calls the function when the event arrives; by default ahead of the orders.
struct EventHook : IGameEventReceiver {
  EventHook(GameEvent event, std::function<void(const Message&)> fn, int priority = -1000) : action(std::move(fn)) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, priority);
  }
  ~EventHook() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    if (action) action(message);
  }
  std::function<void(const Message&)> action;
};

// Level 90001 with a unit table of the test's own, player 0 a human side and player 1 a computer
// player with its squads, whose units the real factory builds.
class AttackOrderWorld : public attack::AttackWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces player 1 by a fresh computer player that is on turn; the match has started for it.
  void makeComputerSide();
  // Lets go of the computer player, its squads and every order; the units stay.
  void dropComputerSide();

  // A factory-built unit of the computer's squad, weapons on.
  Unit* member(int templateId, int x, int y, int squadId = 1);
  // A factory-built unit of the human side, weapons on.
  Unit* enemy(int templateId, int x, int y);
  // An attack order around the tile given to the squad as its main order.
  AttackOrder* giveOrder(int squadId, int x, int y, int radius, const std::vector<int>& flags = {});
  // Takes the unit off its tile, out of the scene and out of the registry, without events.
  void removeUnit(Unit* unit);
  // Lifts (or with fog lays) the fog of the tiles from (x0, y0) to (x1, y1) for both sides.
  void revealBox(int x0, int y0, int x1, int y1, bool fog = false);
  // Starts the computer's calculation and steps frames until it reports its end; false when it
  // never does within the given number of frames.
  bool runComputerTurn(int maxFrames = 600);
  // Steps the headless director by frames of 1/60 s.
  void frames(int count);

  AiPlayer* ai() const { return ai_; }

 private:
  // The spawned unit, its weapons on.
  static Unit* armed(Unit* unit, int templateId, int x, int y);

  AiPlayer* ai_ = nullptr;
};
