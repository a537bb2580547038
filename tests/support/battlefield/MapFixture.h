#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CCPlayerList;
class Context;
class HexMap;
class Player;

namespace battlefield {

// A hex map built the way a match builds it: the shipped tile and unit tables, the real sprite
// sheets of the built resource tree (hud_Game holds "TileSelection", 64 x 74), and either a tiny
// level compiled in the test or a shipped level. Every test starts from empty tables, an empty
// frame cache and an application context without players.
class MapFixture : public ::testing::Test {
 protected:
  static constexpr int kTinyLevelId = 99901;

  void SetUp() override;
  void TearDown() override;

  // Compiles a level of the given terrain rows (rows[y][x], row 0 at the bottom of the map) and
  // builds its map. An empty rows list gives width x height tiles of category 0.
  HexMap* buildTinyMap(int width, int height, const std::vector<std::vector<int>>& rows = {});
  // Builds a level of the shipped level file.
  HexMap* buildShippedMap(int levelId);
  // Loads the compiled tiny level only, without a map (for tests that change the tables first).
  void loadTinyLevel(int width, int height, const std::vector<std::vector<int>>& rows = {});
  // Builds the map of a level already loaded.
  HexMap* buildLoadedMap(int levelId = kTinyLevelId);

  // Makes the map a running node, so the actions of its children advance with stepActions.
  void enterMap();
  // Runs the actions for at least the given time in frames of 1/60 s.
  void stepActions(float seconds);

  // Puts the players under "player.list" and the two given ones under "watching.player" and
  // "active.player" of the application context (null clears the key).
  void setPlayers(CCPlayerList* players, Player* watching, Player* active);
  void setWatchingPlayer(Player* watching);
  void setActivePlayer(Player* active);

  HexMap* map() const { return map_; }
  // Lets go of the fixture's hold on the map, as a match's teardown lets go of its map; whatever
  // else holds the map keeps it.
  void releaseMap();
  Context* context() const;

  // The built resource tree (DF_RES_DIR).
  static std::string resourceDir();
  // The source level of the shipped data as text, for checks against the built map.
  static std::vector<std::vector<int>> shippedTerrain(int levelId);

 private:
  HexMap* map_ = nullptr;
  bool entered_ = false;
  std::vector<std::string> savedSearchPaths_;
};

}  // namespace battlefield
