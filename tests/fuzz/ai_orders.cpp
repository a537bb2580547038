// Feeds arbitrary bytes to a computer player's savegame records of orders and squads, read into
// a computer side of a live match. The first byte picks the format version.
#include <cstddef>
#include <cstdint>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "support/LiveMatch.h"

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  e2e::MatchRun& run = fuzzsupport::liveMatch();
  auto* computer = dynamic_cast<AiPlayer*>(run.match()->getPlayerList()->getPlayer(1));
  if (!computer) __builtin_trap();
  static const bool seeded = [computer] {
    DataOutputStream* out = DataOutputStream::createInMemory();
    computer->writOrderData(*out, 7);
    computer->writeSquadData(*out, 7);
    fuzzsupport::writeSeedIfAsked("ai_orders", std::string(1, '\x06') + out->getBytes());
    return true;
  }();
  (void)seeded;
  const int version = 1 + data[0] % 7;
  DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
  if (computer->readOrderData(*stream, version)) computer->readSquadData(*stream, version);
  fuzzsupport::drainPool();
  return 0;
}
