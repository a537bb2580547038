#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gameobjects/player/SquadData.h"

class Player;
class Unit;

// The computer player's strategic map: one cell per map tile, indexed [column][row]. The map is
// sized when the game starts; until then it has no cells. Only the opposing unit standing on each
// cell lives here so far; the squads and the rest of the cell join with the computer player.
class AiData : public cocos2d::Ref {
 public:
  // Autoreleased.
  static AiData* create();
  ~AiData() override;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // Replaces the grid by width x height empty cells (none for a side below 1), releasing the
  // units it held.
  void resize(int width, int height);
  // The unit recorded on the cell, or null (also off the grid).
  Unit* getUnit(int column, int row) const;
  // Retains the new unit and releases the old one; ignored off the grid.
  void setUnit(int column, int row, Unit* unit);

  // The key of the computer player's context that holds its AI data.
  static const std::string CONTEXT_KEY;
  // The AI data in the player's context; null for none or a player without one.
  static AiData* getFromPlayer(Player* player);

  // The squads by ascending id (AiDataSquads.cpp).
  const std::map<int, SquadData>& getSquads() const { return squads_; }
  // Null for an unknown squad id.
  SquadData* getSquadData(int squadId);
  // Creates an empty squad for a new id.
  SquadData* getOrCreateSquadData(int squadId);
  // The opposing units that can fire on the cell, each held; empty off the grid.
  const std::vector<Unit*>& getAttackers(int column, int row) const;
  void addAttacker(int column, int row, Unit* unit);
  void clearAttackers();

 private:
  AiData() = default;
  bool onGrid(int column, int row) const { return column >= 0 && row >= 0 && column < width_ && row < height_; }
  void clearUnits();

  int width_ = 0;
  int height_ = 0;
  // column * height_ + row.
  std::vector<Unit*> units_;
  // Same indexing as units_.
  std::vector<std::vector<Unit*>> attackers_;
  std::map<int, SquadData> squads_;
};
