/*
 * Plays whole matches through MatchRun and judges them by the TurnLine kept for each turn. The
 * cases cover a match that reaches a winner, the same match played twice, the release of the
 * players afterwards, and a replay that is disturbed on purpose. start() has to succeed before any
 * turn is played, and the lines are read while their run still exists. Where two matches follow
 * each other, the first run's scope closes before the second is created.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "BackgroundMap/MatchPlayers.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kOpenDesert = 90002;
// Upper limit on the frames of a single turn, checked line by line in the Open Desert match.
constexpr int kFramesPerTurn = 600;

std::vector<std::string> textOf(const e2e::MatchRun& run) {
  std::vector<std::string> lines;
  for (const e2e::TurnLine& line : run.lines()) lines.push_back(line.text());
  return lines;
}

// The first few of what a replay left different, one a line.
std::string firstDifferences(const e2e::TurnLine& line) {
  // With 8 differences, six are listed and the text ends in "and 2 more".
  constexpr size_t kShown = 6;
  std::string text;
  for (size_t i = 0; i < line.replayDifferences.size() && i < kShown; ++i) text += line.replayDifferences[i] + "\n";
  if (line.replayDifferences.size() > kShown)
    text += "and " + std::to_string(line.replayDifferences.size() - kShown) + " more\n";
  return text;
}

e2e::MatchOptions openDesert() {
  e2e::MatchOptions options;
  options.levelId = kOpenDesert;
  return options;
}

TEST(WholeMatchTest, OpenDesertIsPlayedToItsEndAndEveryReplayRepeatsItsTurn) {
  e2e::MatchRun run(openDesert());
  ASSERT_TRUE(run.start());
  run.playToEnd();

  EXPECT_FALSE(run.stalled()) << "after " << run.lines().size() << " turns";
  ASSERT_TRUE(run.gameOver()) << "the rules named no winner in " << run.lines().size() << " turns";
  // A match that is over must also name one of the two sides as winner.
  EXPECT_TRUE(run.winnerSide() == 0 || run.winnerSide() == 1);
  EXPECT_GE(run.attacks(), 1);
  EXPECT_GE(run.deaths(), 1);
  EXPECT_GE(run.replays(), 5);
  for (const e2e::TurnLine& line : run.lines()) {
    SCOPED_TRACE(line.text());
    EXPECT_LE(line.frames, kFramesPerTurn);
    EXPECT_EQ(line.blockCountAtStart, 0);
    EXPECT_EQ(line.blockCountAtEnd, 0);
    EXPECT_GT(line.actions, 0) << "side " << line.side << " did nothing in its turn";
    // Turns that were not replayed have no second hash to compare.
    if (line.replayed) {
      EXPECT_EQ(line.replayedHash, line.liveHash) << firstDifferences(line);
    }
  }
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();

  // The release and sanitizer builds must play the same match; the comparison reads this file.
  if (const char* out = std::getenv("DF_MATCH_TRACE_OUT")) {
    std::ofstream file(out);
    for (const std::string& line : textOf(run)) file << line << '\n';
    // Also fails when the file could not be opened, as the stream is then no longer good.
    EXPECT_TRUE(file.good()) << out;
  }
}

TEST(WholeMatchTest, TheSameSeedsPlayTheSameMatchTwiceInOneProcess) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.turnLimit = 12;
  std::vector<std::string> first;
  {
    e2e::MatchRun run(options);
    ASSERT_TRUE(run.start());
    run.playToEnd();
    first = textOf(run);
  }
  // Two empty or one-line records would be equal without proving much.
  ASSERT_GE(first.size(), 2u);
  e2e::MatchRun again(options);
  ASSERT_TRUE(again.start());
  again.playToEnd();
  EXPECT_EQ(textOf(again), first);
}

// The end of a match leaves its result popup up, holding the game-end handler and through it
// the players; a player outliving its match still hears the next match's events and reaches
// into the map that went with it.
TEST(WholeMatchTest, AFinishedMatchLetsGoOfItsPlayersBeforeTheNextStarts) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  std::vector<Player*> held;
  {
    e2e::MatchRun run(options);
    ASSERT_TRUE(run.start());
    for (Player* player : MatchPlayers::playerList()->getPlayers()) {
      // The test's own reference keeps each player alive past the run, so that its count can still
      // be read.
      player->retain();
      held.push_back(player);
    }
    run.playToEnd();
    ASSERT_TRUE(run.gameOver());
  }
  // An empty list would skip the loop below and pass without checking a player.
  ASSERT_FALSE(held.empty());
  for (Player* player : held) {
    // The 1 is the test's own reference; a count of 2 would mean something still holds the player.
    // The release below then gives it up.
    EXPECT_EQ(player->getReferenceCount(), 1u) << "player " << player->getPlayerIndex() << " is still held";
    player->release();
  }
  e2e::MatchRun next(options);
  ASSERT_TRUE(next.start());
  EXPECT_TRUE(next.playTurn());
}

TEST(WholeMatchTest, AReplayFromAMovedRandomStateIsCaught) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.turnLimit = 6;
  // Names the turn count whose replay is disturbed; its hash must differ from the live one, and
  // the other replays must still match.
  options.disturbedReplay = 3;
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  run.playToEnd();
  int checked = 0;
  for (const e2e::TurnLine& line : run.lines()) {
    if (!line.replayed) continue;
    SCOPED_TRACE(line.text());
    ++checked;
    if (line.turnCount == options.disturbedReplay) {
      EXPECT_NE(line.replayedHash, line.liveHash);
    } else {
      EXPECT_EQ(line.replayedHash, line.liveHash);
    }
  }
  // Guards against a run with hardly any replays, in which the loop would have compared next to
  // nothing.
  EXPECT_GE(checked, 2);
}

}  // namespace
