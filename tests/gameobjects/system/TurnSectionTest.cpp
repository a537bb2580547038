/*
 * Checks the section the turn handler adds to a saved game: three 32-bit numbers for the current
 * index, the round and the turn count. Expected bytes are built by hand, so the layout is tested
 * apart from the handler's own reader. Other tests feed such bytes back in and check what is
 * restored, changed or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bytes.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameobjects/system/TurnHandler.h"

namespace turntest {
namespace {

using Strings = std::vector<std::string>;
using TurnSectionTest = TurnWorld;

std::string sectionOf(const TurnHandler* handler) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  handler->write(*out);
  return out->getBytes();
}

std::string section(int index, int round, int turns) {
  dftest::Bytes bytes;
  // The casts let negative values through as bit patterns, -1 as 0xFFFFFFFF, which the damaged
  // cases need.
  bytes.be32(static_cast<uint32_t>(index)).be32(static_cast<uint32_t>(round)).be32(static_cast<uint32_t>(turns));
  return bytes.data();
}

bool readInto(TurnHandler* handler, const std::string& bytes) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return handler->read(*in, 7);
}

TEST_F(TurnSectionTest, TheCountersComeBackAsWritten) {
  makePlayers({0, 1, 2});
  setMode(2);
  makeHandler();
  startGame();
  // With three players the index runs 0, 1, 2, 0, 1: four turns, and one return to the first side,
  // which makes round 1.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(playOneSwitch());
  ASSERT_EQ(handler()->getCurrentIndex(), 1);
  const std::string bytes = sectionOf(handler());
  EXPECT_EQ(bytes, section(1, 1, 4));

  // A new handler has counters of its own, so the values checked below can only have come from the
  // bytes.
  releaseHandler();
  makeHandler();
  ASSERT_TRUE(readInto(handler(), bytes));
  EXPECT_EQ(handler()->getCurrentIndex(), 1);
  EXPECT_EQ(handler()->getRound(), 1);
  EXPECT_EQ(handler()->getTurnCount(), 4);
}

TEST_F(TurnSectionTest, ALobbyMatchResumesWithTheFirstSide) {
  makePlayers({0, 1});
  setMode(6);
  makeHandler();
  // The saved index 1 is replaced by 0 in mode 6, while round 3 and turn count 7 are kept.
  ASSERT_TRUE(readInto(handler(), section(1, 3, 7)));
  EXPECT_EQ(handler()->getCurrentIndex(), 0);
  EXPECT_EQ(handler()->getRound(), 3);
  EXPECT_EQ(handler()->getTurnCount(), 7);
}

TEST_F(TurnSectionTest, ASectionFromAnotherMatchOrADamagedFileIsRefusedWhole) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Ten of twelve bytes leave index and round whole and cut the turn count, and index 2 is the
  // first one past two players.
  const Case cases[] = {
      {"cut short", section(1, 2, 3).substr(0, 10)}, {"empty", ""},
      {"negative index", section(-1, 2, 3)},         {"index past the players", section(2, 2, 3)},
      {"negative round", section(1, -1, 3)},         {"negative turn count", section(1, 2, -5)},
  };
  makePlayers({0, 1});
  setMode(2);
  makeHandler();
  // Round 4 and turn count 9 occur in no bad case, so a reader that stored values before checking
  // them all would be noticed.
  ASSERT_TRUE(readInto(handler(), section(1, 4, 9)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dftest::LogCapture capture;
    EXPECT_FALSE(readInto(handler(), c.bytes));
    EXPECT_TRUE(capture.contains("TurnHandler"));
    EXPECT_EQ(sectionOf(handler()), section(1, 4, 9)) << "the handler keeps what it had";
  }
}

TEST_F(TurnSectionTest, AResumedGameStartsWithTheSavedSidesTurnMarkedAsResumed) {
  makePlayers({0, 1});
  setMode(2);
  makeHandler();
  ASSERT_TRUE(readInto(handler(), section(1, 2, 5)));
  log.entries.clear();
  startGame(1);
  EXPECT_EQ(activePlayer(), player(1));
  // The first number is the resumed mark and the second the saved round 2, not the turn count 5.
  EXPECT_EQ(log.starting("6 "), (Strings{"6 1 2 p1"}));
}

}  // namespace
}  // namespace turntest
