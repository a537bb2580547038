// Selecting a unit on a 40 x 30 map: every tile's markers are reset, then the movement range of
// 60 tiles is marked. It happens inside the frame of the tap, whose whole budget is 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LevelTestSupport.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kLevelId = 99951;
constexpr size_t kRangeTiles = 60;

struct Selection {
  HexMap* map = nullptr;
  std::vector<HexTile*> range;
};

Selection& selectionOnce() {
  static Selection selection = [] {
    Selection s;
    const char* res = std::getenv("DF_RES_DIR");
    const std::string root = res != nullptr ? res : "res";
    cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/", root + "/shared/"});
    qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0);
    qzutil::SpriteSheetParser::loadSpriteSheet("gfx/marker", 0);
    if (dunefront::sUnitData.empty()) battlefield::loadShippedTables();
    nlohmann::json level = {{"id", kLevelId},
                            {"name", "Bench"},
                            {"mapWidth", kWidth},
                            {"mapHeight", kHeight},
                            {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
    const nlohmann::json source = {
        {"campaigns", nlohmann::json::array({{{"id", 998}, {"nameKey", "T_BENCH"}, {"levels", {level}}}})}};
    dunefront::LevelData::loadDataBytes("level", battlefield::compileAgainstShipped(source.dump()));

    CCPlayerList* players = CCPlayerList::create();
    for (int i = 0; i < 2; ++i) players->addPlayer(battlefield::TestPlayer::create(i, i));
    Context* context = dunefront::Utility::getApplicationContext();
    context->set("player.list", players);
    context->set("watching.player", players->getPlayer(0));
    context->set("active.player", players->getPlayer(0));

    s.map = HexMap::createWithTileset("", kLevelId, context);
    if (s.map == nullptr) return s;
    s.map->retain();
    // Running, as in a match: the markers' fades are live actions.
    s.map->onEnter();
    Unit* unit = Unit::create();
    unit->retain();
    unit->setTemplateID(1);
    unit->setPlayer(players->getPlayer(0));
    HexTile* centre = s.map->getTile(20, 15);
    unit->setMapPosition(20, 15);
    centre->addUnit(unit);
    context->set("active.selection", unit);
    s.range = s.map->getTilesInRadius(centre, 5, true);
    if (s.range.size() > kRangeTiles) s.range.resize(kRangeTiles);
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) s.map->getTile(x, y)->setDiscoveredBy(players->getPlayer(0), true);
    }
    return s;
  }();
  return selection;
}

void BM_SelectUnitMarkers(benchmark::State& state) {
  Selection& selection = selectionOnce();
  if (selection.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  for (auto _ : state) {
    selection.map->resetMarkers(false, true);
    for (HexTile* tile : selection.range) tile->select(1, false);
  }
  state.counters["range_tiles"] = static_cast<double>(selection.range.size());
}
BENCHMARK(BM_SelectUnitMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace
