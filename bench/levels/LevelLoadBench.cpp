// Level data load times: the four shipped files, a synthetic level file of 100 levels of 40 x 30
// that place every one of the 70 unit templates, and each shipped level alone in a level file of
// its own, with its time per tile so that levels of any size compare.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <string>
#include <vector>

#include "LevelFileWriter.h"
#include "LevelTestSupport.h"
#include "SourceCompiler.h"
#include "gamedata/LevelData.h"

using namespace dunefront;

namespace {

struct Compiled {
  std::vector<std::pair<std::string, std::string>> shipped;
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

struct OneLevel {
  std::string name;
  int tiles = 0;
  std::string bytes;
  std::string error;
};

// Each shipped level compiled alone, with the factions and abilities its file refers to.
std::vector<OneLevel> oneLevelFiles() {
  std::vector<OneLevel> out;
  compiled();
  levelc::SourceLimits limits;
  for (const std::string& name : levelc::SourceCompiler::sourceNames()) {
    if (name == "level") break;
    dunefront::LevelFileContents contents;
    std::vector<std::string> errors;
    levelc::SourceCompiler::readFile(std::string(DF_CONTENT_DATA_DIR) + "/" + name + ".json", limits, contents, errors);
  }
  std::ifstream in(std::string(DF_CONTENT_DATA_DIR) + "/level.json");
  const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
  if (source.is_discarded()) return out;
  for (const nlohmann::json& campaign : source.value("campaigns", nlohmann::json::array())) {
    for (const nlohmann::json& level : campaign.value("levels", nlohmann::json::array())) {
      OneLevel one;
      one.name = std::to_string(level.value("id", 0));
      nlohmann::json alone = campaign;
      alone["levels"] = nlohmann::json::array({level});
      const nlohmann::json file = {{"factions", source.value("factions", nlohmann::json::array())},
                                   {"abilities", source.value("abilities", nlohmann::json::array())},
                                   {"campaigns", nlohmann::json::array({alone})}};
      levelc::SourceLimits own = limits;
      LevelFileContents contents;
      std::vector<std::string> errors;
      if (levelc::SourceCompiler::parse(file, "level.json", own, contents, errors)) {
        one.bytes = levelc::LevelFileWriter::toBytes(contents);
      } else {
        one.error = errors.empty() ? std::string("refused without a reason") : errors.front();
      }
      out.push_back(one);
    }
  }
  return out;
}

void BM_LoadOneLevel(benchmark::State& state, const OneLevel& one) {
  if (one.bytes.empty()) {
    state.SkipWithError(("the level did not compile alone: " + one.error).c_str());
    return;
  }
  const Compiled& c = compiled();
  for (auto _ : state) {
    state.PauseTiming();
    battlefield::resetTables();
    for (const auto& file : c.shipped) {
      if (file.first != "level" && !LevelData::loadDataBytes(file.first, file.second)) {
        state.SkipWithError("a shipped file was refused");
      }
    }
    state.ResumeTiming();
    if (!LevelData::loadDataBytes("level", one.bytes)) state.SkipWithError("the level was refused alone");
  }
  const LevelData* level = LevelData::getLevelDataById(std::stoi(one.name));
  const int tiles = level != nullptr ? level->getMapWidth() * level->getMapHeight() : 0;
  state.counters["tiles"] = tiles;
  if (tiles > 0) {
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(tiles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  battlefield::resetTables();
}

const bool kOneLevelRegistered = [] {
  static const std::vector<OneLevel> levels = oneLevelFiles();
  for (const OneLevel& one : levels) {
    benchmark::RegisterBenchmark(("BM_LoadOneLevel/" + one.name).c_str(),
                                 [&one](benchmark::State& state) { BM_LoadOneLevel(state, one); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
