#pragma once

#include "gameobjects/player/Player.h"

class Unit;

// The computer's side. So far it answers what the rest of the match asks of it: that it is a
// computer player, that it never watches replays, whether its turn runs without animations, and
// which unit is executing an order; the orders and squads come with the computer opponent.
class AiPlayer : public Player {
 public:
  bool getIsAI() override { return true; }
  bool canSeeReplay() override { return false; }

  bool IsSkipping() const { return skipping_; }
  void setSkipping(bool skipping) { skipping_ = skipping; }
  // Not held.
  Unit* getCurrentExecutor() const { return currentExecutor_; }
  void setCurrentExecutor(Unit* unit) { currentExecutor_ = unit; }

 protected:
  AiPlayer() = default;
  friend class Player;

 private:
  Unit* currentExecutor_ = nullptr;
  bool skipping_ = false;
};
