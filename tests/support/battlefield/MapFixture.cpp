/*
 * Gives each test a hex map built on clean global state: unit list, data tables, context keys,
 * sprite frames and search paths. SetUp clears these and loads the sheets, a build method then
 * fills the tables and creates the map, and TearDown undoes it all. The fixture holds one map at a
 * time with its own reference. Actions on the map advance only after enterMap and through
 * stepActions.
 */
#include "MapFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "2d/SpriteFrameCache.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/MatchPlayers.h"
#include "LevelTestSupport.h"
#include "TreePaths.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include <nlohmann/json.hpp>
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace battlefield {

namespace {

// The tile category and unit data are kept apart from the tables resetTables empties, so they are
// released separately.
void releaseTables() {
  resetTables();
  dunefront::TileCategoryData::releaseData();
  dunefront::UnitData::releaseData();
}

void clearMatchKeys() {
  Context* context = dunefront::Utility::getApplicationContext();
  // Declared here as a match declares it: a selection made with no holder of the key above the
  // unit lands in the unit's own context, which then keeps the unit, and its event receivers,
  // alive into the next test.
  for (const char* key : {"player.list", "watching.player", "active.player", "active.selection"}) {
    context->set(key, nullptr);
  }
}

}  // namespace

std::string MapFixture::resourceDir() { return dftest::resourceDir(); }

void MapFixture::SetUp() {
  Unit::resetUnitList();
  releaseTables();
  clearMatchKeys();
  FogOfWarLayer::fogVisibilityDirty = false;
  MatchPlayers::resetOverflowLog();
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  // The paths are process-wide; TearDown puts these back after SetUp has replaced them with the
  // resource tree's.
  savedSearchPaths_ = files->getSearchPaths();
  files->setSearchPaths({resourceDir() + "/", resourceDir() + "/shared/"});
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0))
      << "the resource tree " << resourceDir() << " has no gfx/hud_Game sheet (build the resources target)";
  // The tiles' selection markers and the path-cost triangle.
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/marker", 0))
      << "the resource tree " << resourceDir() << " has no gfx/marker sheet";
}

void MapFixture::TearDown() {
  // The fixture's reference and the context's entries go first, so that clearing the pool below
  // can drop the last hold on the map and its units.
  releaseMap();
  clearMatchKeys();
  // The registry must not outlive the units the pool is about to destroy.
  Unit::resetUnitList();
  // The test's autoreleased objects die here, the map among them, not in some later test.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  FogOfWarLayer::fogVisibilityDirty = false;
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
  cocos2d::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
  // Last, so the tables are still filled while the map and the units are being destroyed.
  releaseTables();
}

Context* MapFixture::context() const { return dunefront::Utility::getApplicationContext(); }

void MapFixture::loadTinyLevel(int width, int height, const std::vector<std::vector<int>>& rows) {
  nlohmann::json level = {{"id", kTinyLevelId},
                          {"name", "Tiny"},
                          {"mapWidth", width},
                          {"mapHeight", height},
                          {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
  // Given rows are used as they are, without a comparison with width and height here. Without
  // rows, width 3 and height 2 give two rows of three zeros; a size of zero or less leaves the
  // level without a "tiles" entry, for tests of such levels.
  if (!rows.empty()) {
    level["tiles"] = rows;
  } else if (width > 0 && height > 0) {
    level["tiles"] =
        std::vector<std::vector<int>>(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width), 0));
  }
  const nlohmann::json source = {
      {"campaigns",
       nlohmann::json::array({{{"id", 999}, {"nameKey", "T_TEST"}, {"levels", nlohmann::json::array({level})}}})}};
  // A level file adds to the levels already loaded; a test building several maps wants only its last.
  releaseTables();
  loadShippedTables();
  const std::string bytes = compileAgainstShipped(source.dump());
  // Empty bytes mean the compile failed, and its message has already been reported.
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

HexMap* MapFixture::buildTinyMap(int width, int height, const std::vector<std::vector<int>>& rows) {
  loadTinyLevel(width, height, rows);
  return buildLoadedMap(kTinyLevelId);
}

HexMap* MapFixture::buildShippedMap(int levelId) {
  // Emptied first, so levels from an earlier build in the same test do not stay beside the shipped
  // ones.
  releaseTables();
  loadShipped();
  return buildLoadedMap(levelId);
}

HexMap* MapFixture::buildLoadedMap(int levelId) {
  // Building again gives up the previous map, so a pointer from an earlier build must not be used
  // unless the test retained it.
  releaseMap();
  map_ = HexMap::createWithTileset("", levelId, context());
  // This reference keeps the map alive when the autorelease pool is cleared; releaseMap gives it
  // back. A failed creation is returned as null.
  if (map_ != nullptr) map_->retain();
  return map_;
}

void MapFixture::releaseMap() {
  if (map_ == nullptr) return;
  // onExit is called only to match an earlier onEnter, and the flag is reset so that the next map
  // can be entered.
  if (entered_) map_->onExit();
  entered_ = false;
  map_->release();
  map_ = nullptr;
}

void MapFixture::enterMap() {
  // Does nothing without a map or on a second call, so onEnter runs once per map.
  if (map_ == nullptr || entered_) return;
  map_->onEnter();
  entered_ = true;
}

void MapFixture::stepActions(float seconds) {
  // Frames of 1/60 s, plus the first frame an action spends starting.
  constexpr float kFrame = 1.0f / 60.0f;
  // 0.51 s is 30.6 frames, rounded up to 31, plus one makes 32; 0 s still runs one frame. The
  // action manager is updated directly, so no director frame takes place.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame)) + 1;
  for (int i = 0; i < frames; ++i) cocos2d::Director::getInstance()->getActionManager()->update(kFrame);
}

void MapFixture::setPlayers(CCPlayerList* players, Player* watching, Player* active) {
  context()->set("player.list", players);
  setWatchingPlayer(watching);
  setActivePlayer(active);
}

void MapFixture::setWatchingPlayer(Player* watching) { context()->set("watching.player", watching); }

void MapFixture::setActivePlayer(Player* active) { context()->set("active.player", active); }

std::vector<std::vector<int>> MapFixture::shippedTerrain(int levelId) {
  const std::string path = dftest::sourceDir() + "/content/data/level.json";
  std::ifstream in(path);
  // With exceptions turned off, a missing or malformed file gives a discarded value, which is
  // returned as no rows.
  const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
  if (source.is_discarded()) return {};
  for (const nlohmann::json& campaign : source.value("campaigns", nlohmann::json::array())) {
    for (const nlohmann::json& level : campaign.value("levels", nlohmann::json::array())) {
      // The first level with the id wins. An empty result can therefore mean an unreadable file,
      // an unknown id or a level without tiles.
      if (level.value("id", -1) == levelId) return level.value("tiles", std::vector<std::vector<int>>());
    }
  }
  return {};
}

}  // namespace battlefield
