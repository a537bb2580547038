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
  int count() const { return static_cast<int>(players_.size()); }
  const std::vector<Player*>& getPlayers() const { return players_; }

 private:
  CCPlayerList() = default;

  std::vector<Player*> players_;
};
