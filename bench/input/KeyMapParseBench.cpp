// Reading the key maps, as the program does at every start: a file of N controllers (the
// fit to N shows the time grows with N, not its square), the same file where every
// controller is listed twice and the later map replaces the earlier, and a 10 MiB file in the
// data directory, which is refused.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TempDir.h"
#include "base/Log.h"
#include "qzinternal/KeyMapParser.h"
#include "qzutil/KeyMap.h"

namespace {

using qzinternal::KeyMapParser;

// `count` maps of `controllers` controllers in turn, each map with a few mappings, padded with
// spaces to at least `bytes`.
std::string keyMapFile(size_t count, size_t controllers, size_t bytes = 0) {
  std::string xml = "<keyMaps>";
  for (size_t i = 0; i < count; ++i) {
    xml += "<keyMap vendorId=\"" + std::to_string(i % controllers) +
           "\" productId=\"1\" name=\"pad\"><button scanCode=\"304\" keyCode=\"6\"/><axis scanCode=\"0\" "
           "axis=\"1\"/></keyMap>\n";
  }
  if (xml.size() < bytes) xml.append(bytes - xml.size(), ' ');
  return xml + "</keyMaps>";
}

void release(std::vector<qzutil::KeyMap*>& maps) {
  for (qzutil::KeyMap* map : maps) map->release();
  maps.clear();
}

void readMaps(benchmark::State& state, size_t controllers) {
  const size_t count = static_cast<size_t>(state.range(0));
  const std::string xml = keyMapFile(count, controllers);
  std::vector<qzutil::KeyMap*> maps;
  for (auto _ : state) {
    if (!KeyMapParser::addFromBuffer(xml.data(), xml.size(), maps)) {
      state.SkipWithError("the file was refused");
      break;
    }
    state.PauseTiming();
    if (maps.size() != controllers) state.SkipWithError("a controller has more or fewer than one map");
    release(maps);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_KeyMapFileOfDistinctControllers(benchmark::State& state) {
  readMaps(state, static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_KeyMapFileOfDistinctControllers)
    ->RangeMultiplier(2)
    ->Range(512, KeyMapParser::kMaxMaps)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_KeyMapFileOfControllersListedTwice(benchmark::State& state) {
  readMaps(state, static_cast<size_t>(state.range(0)) / 2);
}
BENCHMARK(BM_KeyMapFileOfControllersListedTwice)
    ->RangeMultiplier(2)
    ->Range(512, KeyMapParser::kMaxMaps)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_KeyMapFileOf10MiBInTheDataDirectory(benchmark::State& state) {
  cocos2d::setLogSink([](const std::string&) {});
  dftest::TempDir dir;
  const std::string path = dir.write("keymap.xml", keyMapFile(60000, 60000, 10 * 1024 * 1024));
  std::vector<qzutil::KeyMap*> maps;
  for (auto _ : state) {
    if (KeyMapParser::addFromFile(path, maps)) state.SkipWithError("a 10 MiB file was read");
  }
  cocos2d::resetLogSink();
  release(maps);
}
BENCHMARK(BM_KeyMapFileOf10MiBInTheDataDirectory)->Unit(benchmark::kMillisecond);

}  // namespace
