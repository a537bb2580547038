// Selecting a unit on a 40 x 30 map: every tile's markers are reset, then the movement range of
// 60 tiles is marked. It happens inside the frame of the tap, whose whole budget is 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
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
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight);
    qzutil::SpriteSheetParser::loadSpriteSheet("gfx/marker", 0);
    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();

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
