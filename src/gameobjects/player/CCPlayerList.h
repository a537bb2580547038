#pragma once

#include <vector>

#include "base/Ref.h"

class Player;

// The battle's players in order, as the application context holds them under "player.list".
// Retains each player.
class CCPlayerList : public cocos2d::Ref {
 public:
  // Autoreleased.
  static CCPlayerList* create();
  ~CCPlayerList() override;

  void addPlayer(Player* player);
  // Null for an index outside the list.
  Player* getPlayer(int index) const;
  // The player made from the level's entry of that index, as owners and records name it; the
  // neutral entry makes none, so this is not the position in the list. Null when none has it.
  Player* getPlayerOfIndex(int index) const;
  int count() const { return static_cast<int>(players_.size()); }
  const std::vector<Player*>& getPlayers() const { return players_; }

 private:
  CCPlayerList() = default;

  std::vector<Player*> players_;
};
