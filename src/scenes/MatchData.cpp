#include <vector>

#include "base/Log.h"
#include "gamedata/LevelData.h"
#include "qzutil/SpriteSheetParser.h"
#include "scenes/MatchData.h"
#include "sound/SoundSystem.h"

namespace dunefront {

const std::vector<const char*>& MatchData::matchSheets() {
  static const std::vector<const char*> sheets = {
      "gfx/hud_Game", "gfx/marker",   "gfx/tileset",    "gfx/mapobjects",  "gfx/L_Units",   "gfx/X_Units",
      "gfx/factions", "gfx/barriers", "gfx/explosions", "gfx/explosions2", "gfx/Destroyed", "gfx/hud_Global"};
  return sheets;
}

bool MatchData::loadLevel(int levelId) {
  if (!loadLevelTables(levelId, matchSheets())) return false;
  // The sounds the units, weapons and rules play, as the loading scene allocates them; without
  // them every sound a match asks for is missing. A second call makes the tracks anew.
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  sound->allocateGlobalSounds();
  sound->allocateGameSounds();
  return true;
}

bool MatchData::loadLevelTables(int levelId, const std::vector<const char*>& sheets) {
  // Read once per run, as the splash does: a second read would add every level again.
  if (LevelData::getLevelCount() == 0 && !LevelData::loadLevelData()) {
    cocos2d::log("MatchData: the level file was refused");
    return false;
  }
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (level == nullptr) {
    cocos2d::log("MatchData: there is no level %d", levelId);
    return false;
  }
  // The animation table takes its frames from the sheets as it is read, so they come first.
  for (const char* sheet : sheets) {
    if (!qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) cocos2d::log("MatchData: no sheet %s", sheet);
  }
  if (!LevelData::loadMatchData()) {
    cocos2d::log("MatchData: the game tables were refused");
    return false;
  }
  if (!level->checkAgainstTemplates()) {
    cocos2d::log("MatchData: level %d names templates the tables do not have", levelId);
    return false;
  }
  return true;
}

}  // namespace dunefront
