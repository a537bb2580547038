/*
 * Builds the common starting state of the map benchmarks: a level generated as JSON and compiled
 * in memory, two players in the application context, and units placed on the map. Loading the
 * level comes before placing units, because it also loads the unit tables when they are still
 * empty.
 */
#include "BenchLevel.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "GroundUnit.h"
#include "LevelTestSupport.h"
#include "TreePaths.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace battlefield {

void loadBenchLevel(int levelId, int width, int height, const std::vector<std::vector<int>>& rows) {
  const std::string root = dftest::resourceDir();
  // The search paths are set before the sheet is loaded, as its name is relative to them.
  cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/", root + "/shared/"});
  qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0);
  // Once per process: a second load would append the unit categories again and replace the
  // templates under the units an earlier benchmark of the same program has built.
  if (dunefront::sUnitData.empty()) loadShippedTables();
  nlohmann::json level = {{"id", levelId},
                          {"name", "Bench"},
                          {"mapWidth", width},
                          {"mapHeight", height},
                          {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
  // The key is left out altogether when no rows are given, so the level then carries no terrain of
  // its own.
  if (!rows.empty()) level["tiles"] = rows;
  const nlohmann::json source = {
      {"campaigns", nlohmann::json::array({{{"id", 999}, {"nameKey", "T_BENCH"}, {"levels", {level}}}})}};
  // The level goes through the same compile step as a JSON source and is loaded from the resulting
  // bytes, so no file is written.
  dunefront::LevelData::loadDataBytes("level", compileAgainstShipped(source.dump()));
}

CCPlayerList* setUpBenchPlayers() {
  CCPlayerList* players = CCPlayerList::create();
  // The index serves as both arguments, giving player 0 and player 1 different values for each.
  for (int i = 0; i < 2; ++i) players->addPlayer(TestPlayer::create(i, i));
  Context* context = dunefront::Utility::getApplicationContext();
  context->set("player.list", players);
  context->set("watching.player", players->getPlayer(0));
  context->set("active.player", players->getPlayer(0));
  return players;
}

Unit* placeBenchUnit(HexMap* map, Player* owner, int templateId, int x, int y, int id) {
  Unit* unit = makeGroundUnit(map, templateId, owner, x, y);
  // The unit is entered in two places, its tile and the global unit list, so (x, y) must name a
  // tile of this map and each unit needs an id of its own.
  map->getTile(x, y)->addUnit(unit);
  Unit::addUnitToUnitList(unit, id);
  return unit;
}

std::vector<std::vector<int>> scatteredRows(int width, int height, int category) {
  std::vector<std::vector<int>> rows(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width), 0));
  for (int y = 0; y < height; ++y) {
    // The first marked column moves by three a row and wraps at seven: rows 0, 1, 2 and 3 start at
    // x = 0, 3, 6 and 2. Row 1 of a 20-wide map is marked at 3, 10 and 17.
    for (int x = (y * 3) % 7; x < width; x += 7) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = category;
  }
  return rows;
}

}  // namespace battlefield
