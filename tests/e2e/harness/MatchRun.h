#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gamedata/GameMode.h"
#include "MatchStateDiff.h"
#include "gameevents/IGameEventReceiver.h"
#include "scenes/GameScene.h"

namespace cocos2d {
class GLView;
class HeadlessDriver;
}

namespace dftest {
class TempDir;
}

class Player;

namespace qzutil {
class TurnbasedMatch;
}

namespace e2e {

struct MatchOptions {
  int levelId = 90001;
  // The destroy-all rule that ends a match by its leaders plays only in the multiplayer modes.
  int gameMode = dunefront::GAME_MODE_PASS_AND_PLAY;
  // Computer sides watch each other's turns, so every turn with a visible action is replayed.
  std::vector<GameScene::Side> sides = {GameScene::Side::Computer, GameScene::Side::Computer};
  // Unset: computer sides that watch each other's turns.
  GameScene::ComputerMaker makeComputer;
  int faction = 0;
  // Each side's gold in pass-and-play.
  int startGold = 0;
  // The online match of mode 3 (not held); null refuses that mode.
  qzutil::TurnbasedMatch* match = nullptr;
  unsigned long seed = 1;
  // Player turns, as a guard: a match that reaches it has not ended by the rules.
  int turnLimit = 60;
  // A turn that takes more frames than this has stalled.
  int framesPerTurn = 600;
  // Sides (player indexes) whose orders come from the level's mission script: the run gives their
  // squads none.
  std::set<int> scriptOrderSides;
  // The level's mission script runs. Off, the run clears the level's script name for the match
  // (and puts it back after), so the match plays by the rules alone.
  bool mission = false;
  // With `mission`: a script of the test's in place of the level's, the path of a file in a
  // folder named "lua" (the folder above it is searched first for the match).
  std::string missionScript;
  // Each script popup is answered with OK as it opens, as a player who reads and goes on.
  bool answerPopups = true;
  // The replay of this turn count starts from a random state moved on by one draw; -1 for none.
  int disturbedReplay = -1;
  // Replays play to their end as a person watches them, instead of being skipped at their start.
  bool watchReplays = false;
  // When set, every frame is drawn into this window (not held); headless at 480 x 320 otherwise.
  cocos2d::GLView* view = nullptr;
  // The HD art and content scale 2, as the game sets up a frame of 640 pixels or more in height;
  // headless, the frame is 960 x 640.
  bool hd = false;
  // Resume the level's savegame in slot 0 (the online match's turn data in mode 3) instead of
  // starting the level; its computer sides are read as sides that watch each other.
  bool resume = false;
};

// One player turn as the match played it.
struct TurnLine {
  int turnCount = 0;
  int side = -1;
  uint64_t liveHash = 0;
  bool replayed = false;
  uint64_t replayedHash = 0;
  int frames = 0;
  // Frames the turn's replay took on screen; 0 when it was skipped at its start.
  int replayFrames = 0;
  int blockCountAtStart = 0;
  int blockCountAtEnd = 0;
  // Movements, attacks and captures the side made in its turn.
  int actions = 0;
  // The turn's work in detail, live play only: distinct units that finished a movement, attacks
  // (area attacks among them), units destroyed, the recorder's actions at the turn's end, each
  // side's units at its start, and the process CPU time of the computer's computation.
  int unitsMoved = 0;
  int attacks = 0;
  int areaAttacks = 0;
  int unitsDestroyed = 0;
  int recordedActions = 0;
  std::vector<int> unitsPerSide;
  double computeSeconds = 0;
  // What the replay left different from the turn's end, first difference first.
  std::vector<std::string> replayDifferences;

  // "<turn count> <side> <live hash> <replayed hash or ->", hashes in 16 hex digits.
  std::string text() const;
};

// A whole match of two computer sides, played headless in instant mode from fixed seeds. The
// turn cycle, the rules, the computer players and the recorder are the game's; the run only does
// what the missing parts of the game would do: it gives every squad of each side it plays an
// attack order on the opponent's headquarters when the side's orders are asked for (the mission
// script's part, where the level's mission does not give them), answers script popups with OK,
// starts side 0's computation a second after its turn starts (the turn cycle starts only the
// other sides), presses the between-turns play button, and skips every replay at its start
// (as the game scene does for completed online matches), so a replay runs within one call. Each
// turn is hashed at its end and again when its replay has finished. The match is the game
// scene's own, built from the level with computer sides that watch each other.
class MatchRun : public IGameEventReceiver {
 public:
  explicit MatchRun(const MatchOptions& options);
  ~MatchRun() override;
  MatchRun(const MatchRun&) = delete;
  MatchRun& operator=(const MatchRun&) = delete;

  // Loads the level and builds the match on a fresh headless engine; false when either failed.
  // The scene runs on the engine until the run ends, which takes the match down with it.
  bool start();
  // Steps until the match ends, reaches the turn limit or stalls.
  void playToEnd();
  // Steps until the next turn has ended, the match ends or the turn stalls; false when no turn
  // ended. A turn's replay runs at the switch, so its line is complete once the next turn has
  // started.
  bool playTurn();
  // Steps, pressing the play button between turns, until the side's turn has started (at once
  // when it is running); false when the match ends or stalls first. A person's side plays only
  // what the test does in its turn.
  bool playUntilTurnOf(int side);

  void handleEvent(const Message& message) override;

  const std::vector<TurnLine>& lines() const { return lines_; }
  bool gameOver() const { return gameOver_; }
  // -1 for a draw or while the match runs.
  int winnerSide() const { return winnerSide_; }
  bool stalled() const { return stalled_; }
  int attacks() const { return attacks_; }
  int deaths() const { return deaths_; }
  int replays() const;
  // Seconds of process CPU time spent in the frames of computer turns, from the start of each
  // computation to its end, and the number of such turns.
  double computerTurnSeconds() const { return computerSeconds_; }
  int computerTurns() const { return computerTurns_; }
  // Wall-clock seconds of the replays, each of which runs within its skip.
  double replaySeconds() const { return replaySeconds_; }
  const std::vector<std::string>& logLines() const;
  // The log lines that report a fault: all but the components' traces of the tasks and
  // operations they handle ("<name> : <task or operation>"), the removal of a finished
  // match's savegame and the count a mission's savegame section gives of its dictionary.
  std::vector<std::string> errorLines() const;
  // Null when the match was refused.
  GameScene* match() const { return match_; }
  cocos2d::HeadlessDriver* driver() const { return driver_.get(); }

 private:
  void registerEvents();
  void step();
  void giveOrders(int squadId);
  void answerPopup();
  void onTurnStarted(Player* player);
  void onTurnEnded();
  void onReplayStart();
  void onReplayFinished();

  MatchOptions options_;
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  GameScene* match_ = nullptr;
  std::vector<std::string> savedSearchPaths_;
  // The level's script name while the run has cleared or replaced it.
  std::string levelScript_;
  bool levelScriptChanged_ = false;
  float savedNumberFactor_ = 0;
  std::unique_ptr<dftest::TempDir> scratch_;
  std::string savedWritablePath_;
  float savedAnimationSpeed_ = 0;
  std::vector<TurnLine> lines_;
  TurnLine current_;
  // The state at the end of the last turn, for naming what its replay got wrong.
  MatchState turnEndState_;
  bool turnRunning_ = false;
  bool gameOver_ = false;
  int winnerSide_ = -1;
  bool stalled_ = false;
  int attacks_ = 0;
  int deaths_ = 0;
  bool computing_ = false;
  double computeStartedAt_ = 0;
  double computerSeconds_ = 0;
  int computerTurns_ = 0;
  double replaySeconds_ = 0;
  std::set<int> movedUnits_;
};

}  // namespace e2e
