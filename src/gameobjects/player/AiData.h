#pragma once

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gameobjects/player/SquadData.h"

class AttackComponent;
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
  void eraseSquad(int squadId) { squads_.erase(squadId); }

  // Not held; set when the game starts.
  Player* getOwner() const { return owner_; }
  void setOwner(Player* owner) { owner_ = owner; }

  // The strategic map (AiDataGrid.cpp). Records the opposing unit on its tile and, with its
  // weapon, as an attacker of every tile it can fire on; earlier entries of the unit go first.
  void addUnitToMap(Unit* unit);
  void removeUnitFromMap(Unit* unit);
  // Drops recorded units that are dead or whose tile the owner can see again; units last seen
  // under fog stay where they were.
  void resetMap();
  // The tile that closes the gap beside (column, row) together with it; the tile itself when none.
  std::pair<int, int> getPartner(int column, int row) const;
  void calculatePathblockingTiles(class HexMap* map);

 private:
  AiData() = default;
  bool onGrid(int column, int row) const { return column >= 0 && row >= 0 && column < width_ && row < height_; }
  void clearUnits();
  // The counted list of tiles the weapon fires on from (column, row) (AiDataGrid.cpp).
  const std::vector<int>& fireTilesFrom(Unit* unit, AttackComponent* weapon, int column, int row);

  int width_ = 0;
  int height_ = 0;
  // column * height_ + row.
  std::vector<Unit*> units_;
  // Same indexing as units_.
  std::vector<std::vector<Unit*>> attackers_;
  std::map<int, SquadData> squads_;
  Player* owner_ = nullptr;
  // Same indexing as units_: the partner's cell index.
  std::vector<size_t> partners_;
  // Where each unit is recorded, so removing one never walks the whole grid. Looked up only.
  std::map<Unit*, size_t> unitCell_;
  std::map<Unit*, std::vector<size_t>> attackerCells_;
  // Fire lines depend on the weapon, the firing tile and the terrain between, which the map never
  // changes, and on whether the firing tile sees over blockers, which smoke does change: that is
  // part of the key. The strategic map is rebuilt after every move and would walk them all again.
  struct FireKey {
    int column, row, templateId, coneDir, range, minRange;
    bool direct, seeOver;
    bool operator<(const FireKey& other) const;
  };
  std::map<FireKey, std::vector<int>> fireTiles_;
};
