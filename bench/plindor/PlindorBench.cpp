/*
 * Times three text and data utilities on input built in memory: a checksum, the properties reader
 * and the placeholder resolver. Input is prepared before each timed loop, and results go to
 * DoNotOptimize so the compiler can't drop the work.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plindor/io/Properties.h"
#include "plindor/util/CRC32.h"
#include "plindor/util/TextProcessor.h"

namespace {

// Checksum of a megabyte of varied bytes.
void BM_Crc32(benchmark::State& state) {
  std::vector<uint8_t> bytes(1 << 20);
  // The cast keeps the low eight bits of the shifted product, so neighbouring bytes differ widely:
  // byte 0 is 0 and byte 1 is 187.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  for (auto _ : state) {
    plindor::CRC32 crc;
    crc.addData(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(crc.value());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Crc32)->Unit(benchmark::kMicrosecond);

// A thousand lines as a settings file has them: entries, comments and blank lines.
std::string thousandLines() {
  std::string text;
  for (int i = 0; i < 1000; ++i) {
    if (i % 10 == 0) {
      text += "# section " + std::to_string(i / 10) + "\n";
    } else if (i % 25 == 0) {
      text += "\n";
    } else {
      text += "ui.widget." + std::to_string(i) + ".label = Text of entry " + std::to_string(i) + " {name}\n";
    }
  }
  return text;
}

void BM_PropertiesRead(benchmark::State& state) {
  const std::string text = thousandLines();
  for (auto _ : state) {
    // A new object each pass, so no read meets keys left by the one before.
    plindor::Properties properties;
    properties.readFromBuffer(text);
    benchmark::DoNotOptimize(properties.getAllProperties().size());
  }
}
BENCHMARK(BM_PropertiesRead)->Unit(benchmark::kMicrosecond);

// Ten placeholders, some formatted, from the processor's values and an external map.
void BM_TextResolve(benchmark::State& state) {
  // The processor is given this object's address, so it is declared first and destroyed last.
  plindor::Properties shared;
  shared.put("player", "Ann");
  shared.put("enemy", "Northern Army");
  shared.put("gold", 123456);
  shared.put("xp", 9876543);
  plindor::TextProcessor processor;
  processor.addExternalRef(&shared);
  processor.add("turn", "12");
  processor.add("units", "34");
  processor.add("map", "Dune Sea");
  processor.add("rank", "colonel");
  const std::string text =
      "{player} ({rank|uc}) fights {enemy} on {map} in turn {turn} with {units} units, "
      "{gold|num} gold, {xp|snum} XP, {unknown} and {player|lc}.";
  for (auto _ : state) benchmark::DoNotOptimize(processor.resolve(text));
}
BENCHMARK(BM_TextResolve)->Unit(benchmark::kMicrosecond);

}  // namespace
