// Feeds arbitrary bytes to the turn handler's savegame section (whose turn, which round, which
// turn count) of a live match. The first byte picks the format version.
#include <cstddef>
#include <cstdint>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/system/TurnHandler.h"
#include "support/LiveMatch.h"

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  TurnHandler* turns = fuzzsupport::liveMatch().match()->getTurnHandler();
  auto written = [turns] {
    DataOutputStream* out = DataOutputStream::createInMemory();
    turns->write(*out);
    return out->getBytes();
  };
  static const bool seeded = [&written] {
    fuzzsupport::writeSeedIfAsked("turn_section", std::string(1, '\x06') + written());
    return true;
  }();
  (void)seeded;
  const std::string before = written();
  DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
  if (!turns->read(*stream, 1 + data[0] % 7)) {
    if (written() != before) __builtin_trap();
  } else if (!turns->getCurrentPlayer()) {
    // An accepted section names a side of the match.
    __builtin_trap();
  }
  fuzzsupport::drainPool();
  return 0;
}
