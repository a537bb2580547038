// Plays a match to one computer turn and has callgrind count only that turn's computation, so
// the cost of a turn can be measured on a loaded machine, where timings drift but instruction
// counts do not:
//   valgrind --tool=callgrind --collect-atstart=no profile_computer_turn <level id> <turn line>
// The turn line is the index into the match's turns (BM_ComputerTurnBusiest finds the busiest).
// Prints every turn's hash up to that one, so a change can be checked to play the same match.
#include <valgrind/callgrind.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "MatchRun.h"
#include "gameevents/GameEvent.h"
#include "gameevents/Message.h"

namespace {

class CountedMatchRun : public e2e::MatchRun {
 public:
  CountedMatchRun(const e2e::MatchOptions& options, int countedLine) : MatchRun(options), countedLine_(countedLine) {}

  void handleEvent(const Message& message) override {
    const bool counted = static_cast<int>(lines().size()) == countedLine_;
    if (counted && message.getEventID() == EVENT_AI_CALCULATION_START && !collecting_) {
      collecting_ = true;
      CALLGRIND_TOGGLE_COLLECT;
    }
    MatchRun::handleEvent(message);
    if (collecting_ && message.getEventID() == EVENT_AI_CALCULATION_FINISHED) {
      collecting_ = false;
      CALLGRIND_TOGGLE_COLLECT;
    }
  }

 private:
  int countedLine_;
  bool collecting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <level id> <turn line>\n", argv[0]);
    return 2;
  }
  e2e::MatchOptions options;
  options.levelId = std::atoi(argv[1]);
  const int countedLine = std::atoi(argv[2]);
  CountedMatchRun run(options, countedLine);
  if (!run.start()) {
    std::fprintf(stderr, "level %d cannot be built\n", options.levelId);
    return 1;
  }
  while (static_cast<int>(run.lines().size()) <= countedLine && run.playTurn()) {
  }
  for (const e2e::TurnLine& line : run.lines()) {
    std::printf("%s moved %d attacks %d destroyed %d recorded %d cpu %.1f ms\n", line.text().c_str(), line.unitsMoved,
                line.attacks, line.unitsDestroyed, line.recordedActions, 1000.0 * line.computeSeconds);
  }
  return static_cast<int>(run.lines().size()) > countedLine ? 0 : 1;
}
