// The busiest computer turn of every shipped level: where a computer player chooses targets and
// fights, not only moves. A first play-through finds the computer turn with the most recorded
// actions; each run plays the same match, from the same seeds, up to that turn and times it
// alone (process CPU time of all its frames, director included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "MatchRun.h"
#include "TreePaths.h"

namespace {

struct ShippedLevel {
  int id = 0;
  std::string name;  // without spaces, as a benchmark argument
};

std::vector<ShippedLevel> shippedLevels() {
  std::vector<ShippedLevel> levels;
  std::ifstream in(dftest::sourceDir() + "/content/data/level.json");
  const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
  if (source.is_discarded()) return levels;
  for (const nlohmann::json& campaign : source.value("campaigns", nlohmann::json::array())) {
    for (const nlohmann::json& level : campaign.value("levels", nlohmann::json::array())) {
      ShippedLevel entry;
      entry.id = level.value("id", 0);
      entry.name = level.value("name", std::to_string(entry.id));
      entry.name.erase(std::remove(entry.name.begin(), entry.name.end(), ' '), entry.name.end());
      levels.push_back(entry);
    }
  }
  return levels;
}

struct Busiest {
  int index = -1;  // in the match's turn lines
  e2e::TurnLine line;
  std::string error;
};

// Once per level and process: the whole match, and the computer turn that recorded the most;
// a turn that fought comes before one that did not, so the figure holds target choice and attacks
// wherever the match has any.
const Busiest& busiestTurn(int levelId) {
  static std::map<int, Busiest> found;
  auto known = found.find(levelId);
  if (known != found.end()) return known->second;
  Busiest busiest;
  e2e::MatchOptions options;
  options.levelId = levelId;
  e2e::MatchRun run(options);
  if (!run.start()) {
    busiest.error = "level " + std::to_string(levelId) + " cannot be built";
  } else {
    run.playToEnd();
    const std::vector<e2e::TurnLine>& lines = run.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].computeSeconds <= 0) continue;
      const auto weight = [](const e2e::TurnLine& line) {
        return std::make_pair(line.attacks > 0, line.recordedActions);
      };
      if (busiest.index < 0 || weight(lines[i]) > weight(busiest.line)) {
        busiest.index = static_cast<int>(i);
        busiest.line = lines[i];
      }
    }
    if (busiest.index < 0) busiest.error = "no computer turn finished";
  }
  return found.emplace(levelId, busiest).first->second;
}

// The busiest turn played again; false with the state's error when it cannot be reached as it
// was found.
bool playBusiestTurn(benchmark::State& state, int levelId, e2e::TurnLine& out) {
  const Busiest& busiest = busiestTurn(levelId);
  if (!busiest.error.empty()) {
    state.SkipWithError(busiest.error.c_str());
    return false;
  }
  e2e::MatchOptions options;
  options.levelId = levelId;
  e2e::MatchRun run(options);
  if (!run.start()) {
    state.SkipWithError("the level cannot be built again");
    return false;
  }
  while (static_cast<int>(run.lines().size()) <= busiest.index && run.playTurn()) {
  }
  if (static_cast<int>(run.lines().size()) <= busiest.index) {
    state.SkipWithError("the match ended or stalled before its busiest turn");
    return false;
  }
  out = run.lines()[static_cast<size_t>(busiest.index)];
  if (out.liveHash != busiest.line.liveHash) {
    state.SkipWithError("the match played differently the second time");
    return false;
  }
  return true;
}

void setTurnCounters(benchmark::State& state, const e2e::TurnLine& line) {
  state.counters["turn"] = line.turnCount;
  state.counters["side"] = line.side;
  for (size_t side = 0; side < line.unitsPerSide.size(); ++side) {
    state.counters["units_side" + std::to_string(side)] = line.unitsPerSide[side];
  }
  state.counters["units_moved"] = line.unitsMoved;
  state.counters["attacks"] = line.attacks;
  state.counters["area_attacks"] = line.areaAttacks;
  state.counters["units_destroyed"] = line.unitsDestroyed;
  state.counters["recorded_actions"] = line.recordedActions;
}

// Every timed play of a level's busiest turn in this process, so the per-unit figure divides the
// very turns the busiest-turn figure timed instead of playing each match again.
std::map<int, std::vector<e2e::TurnLine>>& timedTurns() {
  static std::map<int, std::vector<e2e::TurnLine>> turns;
  return turns;
}

void BM_ComputerTurnBusiest(benchmark::State& state, int levelId) {
  e2e::TurnLine line;
  for (auto _ : state) {
    if (!playBusiestTurn(state, levelId, line)) return;
    state.SetIterationTime(line.computeSeconds);
    timedTurns()[levelId].push_back(line);
  }
  setTurnCounters(state, line);
}

// The same turn's CPU time per unit moved and per attack, to hold against other computer players
// timed on the same machine. Run alone (a filter), it times the turn itself.
void BM_ComputerTurnPerUnit(benchmark::State& state, int levelId) {
  e2e::TurnLine line;
  double seconds = 0;
  int runs = 0;
  const std::vector<e2e::TurnLine>& timed = timedTurns()[levelId];
  for (auto _ : state) {
    if (static_cast<size_t>(runs) < timed.size()) {
      line = timed[static_cast<size_t>(runs)];
    } else if (!playBusiestTurn(state, levelId, line)) {
      return;
    }
    state.SetIterationTime(line.computeSeconds);
    seconds += line.computeSeconds;
    ++runs;
  }
  setTurnCounters(state, line);
  const double ms = runs > 0 ? 1000.0 * seconds / runs : 0.0;
  state.counters["ms_per_moved_unit"] = line.unitsMoved > 0 ? ms / line.unitsMoved : 0.0;
  state.counters["ms_per_attack"] = line.attacks > 0 ? ms / line.attacks : 0.0;
}

// Registered from the level file itself, so a new shipped level is timed without an edit here.
[[maybe_unused]] const bool registered = [] {
  for (const ShippedLevel& level : shippedLevels()) {
    const int id = level.id;
    benchmark::RegisterBenchmark(("BM_ComputerTurnBusiest/" + level.name).c_str(),
                                 [id](benchmark::State& state) { BM_ComputerTurnBusiest(state, id); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(("BM_ComputerTurnPerUnit/" + level.name).c_str(),
                                 [id](benchmark::State& state) { BM_ComputerTurnPerUnit(state, id); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}();

}  // namespace
