// Feeds arbitrary bytes to a player's savegame record: read into a player of a live match's
// kind, and made into a new human or computer player as a savegame load makes them. The first
// byte picks the format version and the kind.
#include <cstddef>
#include <cstdint>

#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "support/LiveMatch.h"

namespace {

std::string recordOf(const Player& player, int version) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  player.write(*out, version);
  return out->getBytes();
}

}  // namespace

// The match starts before the first input, so its start counts against no input's time.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::liveMatch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  e2e::MatchRun& run = fuzzsupport::liveMatch();
  static const bool seeded = [&run] {
    Player* computer = run.match()->getPlayerList()->getPlayer(1);
    fuzzsupport::writeSeedIfAsked("player_section", std::string(1, '\x06') + recordOf(*computer, 7));
    return true;
  }();
  (void)seeded;
  const int version = 1 + data[0] % 7;
  const bool computer = (data[0] & 0x80) != 0;

  // Into a player of its own: a record taken into one of the match's would renumber its side.
  Player* player = computer ? static_cast<Player*>(Player::createWithFraction<AiPlayer>(0, 5, 0, 0, 0, false))
                            : static_cast<Player*>(Player::createWithFraction<HumanPlayer>(0, 5, 0, 0, 0, false));
  if (player) {
    const std::string before = recordOf(*player, version);
    DataInputStream* stream = DataInputStream::createWithData(data + 1, size - 1);
    if (!player->read(*stream, version) && recordOf(*player, version) != before) __builtin_trap();
  }
  DataInputStream* again = DataInputStream::createWithData(data + 1, size - 1);
  if (computer) {
    Player::createFromSavegame<AiPlayer>(*again, version);
  } else {
    Player::createFromSavegame<HumanPlayer>(*again, version);
  }
  fuzzsupport::drainPool();
  return 0;
}
