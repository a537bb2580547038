#pragma once

#include <vector>

class CCPlayerList;
class HexMap;
class Player;
class Unit;

namespace battlefield {

// What the map benchmarks start from: the built resource tree (DF_RES_DIR, else "res") on the
// search paths with its HUD sheet, the shipped tables, and a level of the given size for two
// players, of the given terrain rows (rows[y][x]) or else all of category 0.
void loadBenchLevel(int levelId, int width, int height, const std::vector<std::vector<int>>& rows = {});

// Terrain rows of category 0 with category on every seventh tile, shifted by three a row, so
// lines and paths meet obstacles in every direction.
std::vector<std::vector<int>> scatteredRows(int width, int height, int category);

// The bench level's two sides as the application context's player list: test players of
// factions 0 and 1, player 0 watching and active. The context holds the list.
CCPlayerList* setUpBenchPlayers();

// A unit of the template for owner at (x, y) on the map's ground layer, at full health, entered
// in the unit list under id. Not linked to the owner's context nor listed by the owner: benchmarks
// that need either add it.
Unit* placeBenchUnit(HexMap* map, Player* owner, int templateId, int x, int y, int id);

}  // namespace battlefield
