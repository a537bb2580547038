#include "BenchLevel.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelTestSupport.h"
#include "gamedata/LevelData.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace battlefield {

void loadBenchLevel(int levelId, int width, int height, const std::vector<std::vector<int>>& rows) {
  const char* res = std::getenv("DF_RES_DIR");
  const std::string root = res != nullptr ? res : "res";
  cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/", root + "/shared/"});
  qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0);
  loadShippedTables();
  nlohmann::json level = {{"id", levelId},
                          {"name", "Bench"},
                          {"mapWidth", width},
                          {"mapHeight", height},
                          {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
  if (!rows.empty()) level["tiles"] = rows;
  const nlohmann::json source = {
      {"campaigns", nlohmann::json::array({{{"id", 999}, {"nameKey", "T_BENCH"}, {"levels", {level}}}})}};
  dunefront::LevelData::loadDataBytes("level", compileAgainstShipped(source.dump()));
}

}  // namespace battlefield
