// Level data load times: the four shipped files, each shipped level alone (its own time per tile,
// so a new level can be held against the largest one), and a synthetic level file of 100 levels of 40 x 30
// that place every one of the 70 unit templates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelFileWriter.h"
#include "LevelTestSupport.h"
#include "SourceCompiler.h"
#include "gamedata/LevelData.h"

using namespace dunefront;

namespace {

// One shipped level compiled into a file of its own, beside its campaign's record.
struct SingleLevel {
  int id = 0;
  std::string name;
  int tiles = 0;
  std::string bytes;
  // The same file without the campaign and its level: what every level file costs whatever its
  // level, the tables the format carries with it.
  std::string tablesOnly;
};

struct Compiled {
  std::vector<std::pair<std::string, std::string>> shipped;
  std::vector<SingleLevel> levels;
  std::string synthetic;
  std::string syntheticError;  // the compiler's first complaint when the synthetic file failed
};

std::string syntheticLevels(levelc::SourceLimits& limits, std::string& error) {
  nlohmann::json levels = nlohmann::json::array();
  for (int n = 0; n < 100; ++n) {
    nlohmann::json level = {{"id", 1000 + n}, {"name", "Synthetic"}, {"mapWidth", 40}, {"mapHeight", 30}};
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json decals = nlohmann::json::array();
    for (int y = 0; y < 30; ++y) {
      nlohmann::json row = nlohmann::json::array();
      nlohmann::json decalRow = nlohmann::json::array();
      for (int x = 0; x < 40; ++x) {
        row.push_back((x * 7 + y * 3 + n) % 5);
        decalRow.push_back((x + y) % 4 == 0 ? "t_rocks_1" : "");
      }
      rows.push_back(row);
      decals.push_back(decalRow);
    }
    // Every template stands on open ground: the compiler refuses a unit on a tile it cannot enter.
    for (int t = 1; t <= 70; ++t) rows[t % 30][(t * 3) % 40] = 0;
    level["tiles"] = rows;
    level["layers"] = {{{"name", "tileset"}, {"rows", decals}}};
    nlohmann::json units = nlohmann::json::array();
    for (int t = 1; t <= 70; ++t) {
      // The shipped tables list one faction's templates (its headquarters among them) before the
      // other's, from X_InfantryMG on: each side gets its own faction's units.
      const int side = t < 34 ? 0 : 1;
      units.push_back({{"x", (t * 3) % 40}, {"y", t % 30}, {"templateId", t}, {"playerIndex", side}, {"unitId", t}});
    }
    level["units"] = units;
    level["players"] = {{{"factionId", 0}, {"active", true}}, {{"factionId", 1}, {"active", true}}};
    levels.push_back(level);
  }
  const nlohmann::json source = {{"campaigns", {{{"id", 1}, {"levels", levels}}}}};
  LevelFileContents contents;
  std::vector<std::string> errors;
  if (!levelc::SourceCompiler::parse(source, "synthetic.json", limits, contents, errors)) {
    error = errors.empty() ? std::string("refused without a reason") : errors.front();
    return std::string();
  }
  return levelc::LevelFileWriter::toBytes(contents);
}

// Each level of the campaigns file on its own: its campaign's record holding that level alone.
std::vector<SingleLevel> singleLevels(levelc::SourceLimits& limits) {
  std::vector<SingleLevel> out;
  const std::string path = std::string(DF_CONTENT_DATA_DIR) + "/level.json";
  std::ifstream in(path);
  const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
  if (source.is_discarded() || !source.contains("campaigns")) return out;
  for (const nlohmann::json& campaign : source["campaigns"]) {
    for (const nlohmann::json& level : campaign.value("levels", nlohmann::json::array())) {
      nlohmann::json alone = source;
      alone["campaigns"] = nlohmann::json::array({campaign});
      alone["campaigns"][0]["levels"] = nlohmann::json::array({level});
      LevelFileContents contents;
      std::vector<std::string> errors;
      levelc::SourceLimits own = limits;
      if (!levelc::SourceCompiler::parse(alone, path, own, contents, errors) || contents.campaigns.empty() ||
          contents.campaigns[0].levels.empty()) {
        continue;
      }
      const LevelData& compiledLevel = contents.campaigns[0].levels[0];
      SingleLevel single{compiledLevel.id, compiledLevel.name,
                         compiledLevel.getMapWidth() * compiledLevel.getMapHeight(),
                         levelc::LevelFileWriter::toBytes(contents), std::string()};
      alone.erase("campaigns");
      LevelFileContents empty;
      levelc::SourceLimits emptyLimits = limits;
      if (levelc::SourceCompiler::parse(alone, path, emptyLimits, empty, errors)) {
        single.tablesOnly = levelc::LevelFileWriter::toBytes(empty);
      }
      out.push_back(std::move(single));
    }
  }
  return out;
}

const Compiled& compiled() {
  static const Compiled c = [] {
    Compiled out;
    levelc::SourceLimits limits;
    for (const std::string& name : levelc::SourceCompiler::sourceNames()) {
      std::string bytes;
      std::vector<std::string> errors;
      levelc::SourceCompiler::compileFile(std::string(DF_CONTENT_DATA_DIR) + "/" + name + ".json", limits, bytes,
                                          errors);
      out.shipped.emplace_back(name, bytes);
    }
    out.levels = singleLevels(limits);
    out.synthetic = syntheticLevels(limits, out.syntheticError);
    return out;
  }();
  return c;
}

void BM_LoadShippedFiles(benchmark::State& state) {
  const Compiled& c = compiled();
  for (auto _ : state) {
    battlefield::resetTables();
    for (const auto& file : c.shipped) {
      if (!LevelData::loadDataBytes(file.first, file.second)) state.SkipWithError("a shipped file was refused");
    }
  }
  battlefield::resetTables();
}
BENCHMARK(BM_LoadShippedFiles)->Unit(benchmark::kMillisecond);

// The tables of the other shipped files stand, as in the game; only the level's own file loads.
// The time reported is the level's own: each iteration also loads the same file without its level
// and takes that off, so a small map is not charged for the tables every level file carries.
void BM_LoadShippedLevel(benchmark::State& state, const SingleLevel& level) {
  const Compiled& c = compiled();
  if (level.tablesOnly.empty()) {
    state.SkipWithError("the level's file without its level did not compile");
    return;
  }
  auto loadAlone = [&c](const std::string& name, const std::string& bytes) {
    battlefield::resetTables();
    for (const auto& file : c.shipped) {
      if (file.first != "level") LevelData::loadDataBytes(file.first, file.second);
    }
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = LevelData::loadDataBytes(name, bytes);
    return loaded ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1.0;
  };
  double whole = 0.0;
  for (auto _ : state) {
    const double withLevel = loadAlone("level " + std::to_string(level.id), level.bytes);
    const double tables = loadAlone("tables", level.tablesOnly);
    if (withLevel < 0.0 || tables < 0.0) {
      state.SkipWithError("the level's own file was refused");
      break;
    }
    whole += withLevel;
    state.SetIterationTime(std::max(withLevel - tables, 0.0));
  }
  state.counters["tiles"] = level.tiles;
  state.counters["per_tile"] =
      benchmark::Counter(level.tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["whole_file_us"] =
      benchmark::Counter(1e6 * whole / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
  battlefield::resetTables();
}

// Registered from the level file itself, so a new shipped level is timed without an edit here.
[[maybe_unused]] const bool registered = [] {
  for (const SingleLevel& level : compiled().levels) {
    std::string name = level.name;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    benchmark::RegisterBenchmark(("BM_LoadShippedLevel/" + std::to_string(level.id) + "/" + name).c_str(),
                                 [&level](benchmark::State& state) { BM_LoadShippedLevel(state, level); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void BM_LoadSyntheticLevels(benchmark::State& state) {
  const Compiled& c = compiled();
  if (c.synthetic.empty()) {
    state.SkipWithError(("the synthetic levels did not compile: " + c.syntheticError).c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    battlefield::resetTables();
    state.ResumeTiming();
    if (!LevelData::loadDataBytes("synthetic", c.synthetic)) state.SkipWithError("the synthetic file was refused");
  }
  state.counters["levels"] = LevelData::getLevelCount();
  state.counters["bytes"] = static_cast<double>(c.synthetic.size());
  battlefield::resetTables();
}
BENCHMARK(BM_LoadSyntheticLevels)->Unit(benchmark::kMillisecond);

}  // namespace
