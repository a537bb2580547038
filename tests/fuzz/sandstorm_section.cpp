// Feeds arbitrary bytes to the sandstorms' savegame section, whose storms are re-created on the
// map of a live match.
#include <cstddef>
#include <cstdint>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/system/SandstormHandler.h"
#include "headless/HeadlessDriver.h"
#include "support/LiveMatch.h"

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::liveMatch();
  SandstormHandler* storms = SandstormHandler::sharedInstance();
  auto written = [storms] {
    DataOutputStream* out = DataOutputStream::createInMemory();
    storms->writeSection(*out);
    return out->getBytes();
  };
  static const bool seeded = [&written] {
    fuzzsupport::writeSeedIfAsked("sandstorm_section", written());
    return true;
  }();
  (void)seeded;
  const std::string before = written();
  DataInputStream* stream = DataInputStream::createWithData(data, size);
  if (!storms->readSection(*stream) && written() != before) __builtin_trap();
  // The storms run their course over a few frames, as after a load.
  for (int i = 0; i < 3; ++i) fuzzsupport::liveMatch().driver()->step();
  fuzzsupport::drainPool();
  return 0;
}
