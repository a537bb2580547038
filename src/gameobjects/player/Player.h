#pragma once

#include <string>
#include <vector>

#include "gameobjects/GameObject.h"

class HexTile;
class Unit;

// One side of a match: its index in the player list, its faction, the units it owns (retained,
// one reference per entry) with the leaders among them, and the tiles its units see. Abstract:
// the human and the computer player say which they are.
class Player : public GameObject {
 public:
  ~Player() override;

  // Gives the player its own context. The gold, start tile and activity belong to the match code.
  virtual bool initWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive);
  virtual bool getIsAI() = 0;

  int getPlayerIndex() const { return playerIndex_; }
  int getIndex() const { return playerIndex_; }
  int getFractionId() const { return factionId_; }
  std::string getFactionSuffix() const;
  // The application context's "active.player" is this player.
  bool isMyTurn() const;
  bool getIsWatching() const { return watching_; }
  void setWatching(bool watching) { watching_ = watching; }

  // Appends and retains; a unit with a leader component also joins the leaders.
  void addUnit(Unit* unit);
  // Removes the first entry from the leaders and the units; takes the unit out of the scene when
  // asked, then releases it.
  void removeUnit(Unit* unit, bool removeFromScene);
  std::vector<Unit*> getActiveUnits() const { return units_; }
  std::vector<Unit*>& getLeaderUnits() { return leaderUnits_; }
  int countUnits() const { return static_cast<int>(units_.size()); }

  bool canSeeTile(HexTile* tile) const;

 protected:
  Player() = default;

  // No duplicates; kept by the visibility code of the player.
  std::vector<HexTile*>& visibleTiles() { return visibleTiles_; }

 private:
  int playerIndex_ = 0;
  int factionId_ = -1;
  bool watching_ = false;
  std::vector<Unit*> units_;
  std::vector<HexTile*> visibleTiles_;
  std::vector<Unit*> leaderUnits_;
};
