#pragma once

#include <map>
#include <vector>

#include "gameobjects/player/Player.h"

// The side a person plays on this device: it sets the animation speed at its own turn start,
// may watch the replay of the previous turn, and announces a squad whose last unit is gone.
class HumanPlayer : public Player {
 public:
  void handleEvent(const Message& message) override;
  bool getIsAI() override { return false; }
  bool canSeeReplay() override { return true; }

  // Unit ids per squad, from the creation events since the player registered; not saved.
  const std::map<int, std::vector<int>>& getSquadRegistry() const { return squads_; }

 protected:
  HumanPlayer() = default;
  friend class Player;

 private:
  void registerUnit(Unit* unit);
  void unregisterUnit(Unit* unit);

  std::map<int, std::vector<int>> squads_;
};
