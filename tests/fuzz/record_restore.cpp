// Past reading: a recorder section, as a savegame or another player's turn data brings it, read
// into a small live match of two computer sides, restored at the switch that replays the turn,
// and the next computer turn played on what the restore left. This is the path on which a
// section that the reader accepted once made the computer use freed memory.
//
// Byte 0 picks the format version, byte 1 how many turns (1 or 2) the match plays before the
// section arrives; the rest is the section. A refused section must leave the match as it was, so
// the match it was refused by serves the next input of the same header.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MatchStateHash.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "record/ActionRecorder.h"
#include "support/LiveMatch.h"

namespace {

constexpr int kVersion = 7;
constexpr int kMostTurnsBefore = 2;

std::string sectionOfTheRecorder() {
  DataOutputStream* out = DataOutputStream::createInMemory();
  ActionRecorder::sharedInstance()->write(*out, kVersion);
  return out->getBytes();
}

// The sections a real match writes at its first turns' ends, each with the header that restores
// it into the same turn of the same match; and those of a larger level, which this match refuses.
void writeSeeds() {
  if (!std::getenv("DF_FUZZ_WRITE_SEEDS")) return;
  for (int level : {90001, 90002}) {
    e2e::MatchOptions options = fuzzsupport::smallMatch();
    options.levelId = level;
    e2e::MatchRun run(options);
    if (!run.start()) std::abort();
    for (int turn = 1; turn <= kMostTurnsBefore && run.playTurn(); ++turn) {
      const std::string header{static_cast<char>(kVersion - 1), static_cast<char>(turn - 1)};
      fuzzsupport::writeSeedIfAsked("level" + std::to_string(level) + "_turn" + std::to_string(turn),
                                    header + sectionOfTheRecorder());
    }
  }
}

// The match that the next section arrives in, played the given number of turns in. Kept until the
// process ends, as the singletons it uses are.
e2e::MatchRun* ready = nullptr;
int readyTurns = 0;

void dropReady() {
  delete ready;
  ready = nullptr;
}

e2e::MatchRun& matchAfter(int turns) {
  if (ready && readyTurns == turns) return *ready;
  // One match at a time: a match's end purges the singletons the next one builds.
  dropReady();
  ready = new e2e::MatchRun(fuzzsupport::smallMatch());
  if (!ready->start()) __builtin_trap();
  for (int i = 0; i < turns && ready->playTurn(); ++i) {
  }
  readyTurns = turns;
  return *ready;
}

void prepare() {
  static const bool prepared = [] {
    fuzzsupport::findResourceTree();
    writeSeeds();
    fuzzsupport::silenceLogOnce();
    matchAfter(1);
    return true;
  }();
  (void)prepared;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  prepare();
  const int version = 1 + data[0] % 7;
  e2e::MatchRun& run = matchAfter(1 + data[1] % kMostTurnsBefore);
  const uint64_t before = e2e::matchStateHash(run.match()->getMap());
  DataInputStream* stream = DataInputStream::createWithData(data + 2, size - 2);
  if (run.gameOver() || !ActionRecorder::sharedInstance()->read(*stream, version)) {
    if (e2e::matchStateHash(run.match()->getMap()) != before) __builtin_trap();
    fuzzsupport::drainPool();
    return 0;
  }
  // The switch replays the turn from the section's start; then the other side plays.
  run.playTurn();
  run.playTurn();
  dropReady();
  fuzzsupport::drainPool();
  return 0;
}
