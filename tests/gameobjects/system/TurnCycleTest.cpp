/*
 * Checks the order of events when a match starts and when the turn passes on. Each test creates
 * players, sets the mode, makes the handler and starts the game, then switches sides and reads a
 * log of strings. An entry gives the event number, its two arguments and its players: "6 0 1 p0"
 * is a turn start in round index 1 for player 0. Queued events reach the log only after a frame,
 * so many tests look once before and once after a step. Tests with tables rebuild the whole world
 * for each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMatchService.h"
#include "TaskJournal.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "core/Context.h"
#include "core/DataInputStream.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/TurnbasedMatch.h"
#include "record/ActionRecorder.h"
#include "record/RecordActionData.h"
#include "ui/FullscreenOverlay.h"
#include "ui/Subtitle.h"

namespace turntest {
namespace {

using Strings = std::vector<std::string>;

using TurnCycleTest = TurnWorld;

// Factions belong to players by position. In the third row player 0 has faction 1 and player 1 has
// faction 0, so start faction 0 gives the order 1, 0. In the second row player 2 moves to the
// front and 0 and 1 follow unchanged.
TEST_F(TurnCycleTest, TheStartFactionGoesFirstAndTheOthersKeepTheirOrder) {
  struct Case {
    std::vector<int> factions;
    int startFaction;
    std::vector<int> order;  // player indices in turn order
  };
  const Case cases[] = {
      {{0, 1, 2}, 0, {0, 1, 2}},
      {{0, 1, 2}, 2, {2, 0, 1}},
      {{1, 0}, 0, {1, 0}},
      {{0, 1}, 7, {0, 1}},  // no such side: the list order stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startFaction);
    // The framework has already run SetUp once, so a row begins by tearing that world down. The
    // last world is left for the framework's own TearDown.
    TearDown();
    SetUp();
    makePlayers(c.factions);
    setMode(2, c.startFaction);
    makeHandler();
    std::vector<int> order;
    for (Player* p : handler()->getPlayers()) order.push_back(p->getPlayerIndex());
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(TurnCycleTest, GameStartActivatesTheFirstSideGivesEveryUnitItsTurnAndQueuesTheStart) {
  struct Case {
    int mode;
    int resumed;
    bool watches;
  };
  for (const Case& c : {Case{0, 0, false}, Case{2, 1, true}}) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    makePlayers({1, 0});
    setMode(c.mode, 0);
    Unit* first = makeUnit(0, 0, 0);
    Unit* gone = makeUnit(1, 1, 0);
    Unit* third = makeUnit(1, 2, 0);
    // Leaves a hole in the middle of the unit list. The expected entries hold nothing for "gone"
    // and still include the unit after it.
    Unit::nullUnitInUnitList(gone->getID());
    battlefield::TaskJournal journal;
    // Watched in the reverse of the expected order, so "first" before "third" comes from the unit
    // list and not from the order of registration.
    journal.watch(third, "third", {TASK_NEW_TURN, TASK_FOG_OF_WAR_CHANGED});
    journal.watch(first, "first", {TASK_NEW_TURN, TASK_FOG_OF_WAR_CHANGED});
    journal.watch(gone, "gone", {TASK_NEW_TURN, TASK_FOG_OF_WAR_CHANGED});
    makeHandler();

    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, c.resumed, 0));
    EXPECT_EQ(activePlayer(), player(1));
    EXPECT_EQ(watchingPlayer(), c.watches ? player(1) : nullptr);
    // The fog is recomputed first, so each unit's new turn sees the new side's view.
    EXPECT_EQ(journal.entries, (Strings{"first 138 0", "third 138 0", "first 3 0", "third 3 0"}));
    EXPECT_TRUE(log.entries.empty()) << "the turn start is queued, not sent at once";
    stepFrames(1);
    // The resumed argument of the game start is passed on as the first argument of the turn start.
    EXPECT_EQ(log.starting("6 "), (Strings{"6 " + std::to_string(c.resumed) + " 0 p1"}));
    journal.detach();
  }
}

TEST_F(TurnCycleTest, ACompletedOnlineMatchStartsNoTurn) {
  makePlayers({0, 1});
  setMode(3);
  // The last argument is the match state; with 2 the handler activates nobody, even though the
  // game is started as resumed.
  scene()->setTBMPMatchData(battlefield::FakeMatchService::describeMatch("done", {"a", "b"}, 0, 2));
  makeHandler();
  startGame(1);
  stepFrames(2);
  EXPECT_EQ(activePlayer(), nullptr);
  EXPECT_TRUE(log.starting("6 ").empty());
}

TEST_F(TurnCycleTest, ThreeSidesWrapIntoANewRoundAnnouncedBeforeTheSwitch) {
  makePlayers({0, 1, 2});
  setMode(2);
  makeHandler();
  startGame();
  // Two switches take the index from 0 to 2, the last of three sides, so the next turn end has to
  // wrap.
  ASSERT_TRUE(playOneSwitch());
  ASSERT_TRUE(playOneSwitch());
  ASSERT_EQ(handler()->getCurrentIndex(), 2);
  EXPECT_EQ(handler()->getRound(), 0);

  endTurn();
  stepFrames(2);
  // The text counts rounds from 1 and is shown ahead of the switch: it names round 2 while
  // getRound() is still 0, and after the switch the index is 1.
  EXPECT_EQ(handler()->getBottomSubtitle()->getString(), "T_ROUND2");
  EXPECT_EQ(handler()->getTopSubtitle()->getString(), "T_MULTIPLAYER_WAITING_FOR_TURN");
  EXPECT_EQ(handler()->getCurrentIndex(), 2) << "pass-and-play waits for the play button";

  ASSERT_TRUE(playOneSwitch());
  EXPECT_EQ(handler()->getCurrentIndex(), 0);
  EXPECT_EQ(handler()->getRound(), 1);
  EXPECT_EQ(handler()->getTurnCount(), 3);
  EXPECT_EQ(activePlayer(), player(0));
  EXPECT_EQ(watchingPlayer(), player(0));
  stepFrames(1);
  EXPECT_EQ(log.starting("6 ").back(), "6 0 1 p0");
}

// Sees who is active when the switch is announced and whether the turn start is already out.
class SwitchWitness : public IGameEventReceiver {
 public:
  void handleEvent(const Message&) override {
    active = dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
    // Read while the event is being delivered; 0 means that the turn start has not even been
    // queued yet.
    queuedAtAnnouncement = GameEventDispatcher::sharedInstance()->queuedMessageCount();
  }
  Player* active = nullptr;
  size_t queuedAtAnnouncement = 0;
};

TEST_F(TurnCycleTest, TheSwitchIsAnnouncedAtOnceToTheNewSideBeforeItsTurnIsQueued) {
  makePlayers({0, 1});
  Unit* unit = makeUnit(0, 1, 1);
  makeHandler();
  startGame();
  battlefield::TaskJournal journal;
  journal.watch(unit, "unit", {TASK_NEW_TURN, TASK_FOG_OF_WAR_CHANGED});
  journal.listen({EVENT_ACTIVE_PLAYER_CHANGED});
  // Drops the entries of the game start, so only those of the switch are compared.
  log.entries.clear();
  SwitchWitness witness;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(&witness, EVENT_ACTIVE_PLAYER_CHANGED, 0);
  handler()->switchPlayer();
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&witness);
  EXPECT_EQ(log.starting("33 "), (Strings{"33 0 0 p1"}));
  EXPECT_EQ(witness.active, player(1));
  EXPECT_EQ(witness.queuedAtAnnouncement, 0u);
  // The announcement comes first, then the unit's fog task, then its new turn.
  EXPECT_EQ(journal.entries, (Strings{"event 33 0 0", "unit 138 0", "unit 3 0"}));
  journal.detach();
  EXPECT_TRUE(log.starting("6 ").empty());
  stepFrames(1);
  EXPECT_EQ(log.starting("6 "), (Strings{"6 0 0 p1"}));
}

TEST_F(TurnCycleTest, TheNewSideWatchesThePreviousTurnOnlyWhenItCanAndSomethingIsWorthSeeing) {
  struct Case {
    const char* name;
    bool recorded;
    bool nextIsComputer;
    int aiShow;
    const char* expected;
  };
  const Case cases[] = {
      {"a visible action for a human", true, false, 0, "2 0 0 p1 p0"},
      {"nothing recorded", false, false, 0, "6 0 0 p1"},
      {"a computer never watches", true, true, 0, "6 0 0 p1"},
      {"computer turns shown live", true, false, 1, "6 0 0 p1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    makePlayers({0, 1}, c.nextIsComputer ? std::vector<int>{1} : std::vector<int>{});
    setMode(2);
    setAiShow(c.aiShow);
    makeHandler();
    startGame();
    if (c.recorded) ActionRecorder::sharedInstance()->recordAction(RecordActionData(RECORDED_SURRENDER));
    log.entries.clear();
    handler()->switchPlayer();
    stepFrames(1);
    // Joins replay starts and turn starts into one list. As exactly one entry is expected, a
    // switch that sent both or neither fails as well. In "2 0 0 p1 p0" the watching side comes
    // first and the side whose turn is shown second.
    const Strings phase = [&] {
      Strings found = log.starting("2 ");
      for (const std::string& start : log.starting("6 ")) found.push_back(start);
      return found;
    }();
    EXPECT_EQ(phase, (Strings{c.expected}));
  }
}

TEST_F(TurnCycleTest, TheEndOfAReplayStartsTheTurnMarkedAsAfterAReplay) {
  makePlayers({0, 1, 2});
  setMode(2);
  makeHandler();
  startGame();
  // Three switches among three sides lead back to player 0 and raise the round index to 1, which
  // gives the "1 p0" in the expected entry.
  handler()->switchPlayer();
  handler()->switchPlayer();
  handler()->switchPlayer();
  stepFrames(3);
  log.entries.clear();
  // The end of a replay is sent by hand. The turn start it causes is queued as well, and its first
  // argument is -1 instead of the 0 of an ordinary start.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_REPLAY_FINISHED, 0, 0));
  EXPECT_TRUE(log.starting("6 ").empty());
  stepFrames(1);
  EXPECT_EQ(log.starting("6 "), (Strings{"6 -1 1 p0"}));
}

TEST_F(TurnCycleTest, OverlayAndComputerStartFollowTheSwitchByMatchKindNewSideAndLiveComputerTurns) {
  struct Case {
    int aiVs;
    int newIndex;
    int aiShow;
    bool fadesOut;
    bool computerStart;
  };
  // "any" rows are played with both values.
  const Case cases[] = {
      {1, 1, 0, false, true}, {1, 1, 1, false, true}, {1, 0, 0, true, false}, {1, 0, 1, false, false},
      {0, 1, 0, true, true},  {0, 1, 1, false, true}, {0, 0, 0, true, false}, {0, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ai.vs " << c.aiVs << " new index " << c.newIndex << " ai.show " << c.aiShow);
    TearDown();
    SetUp();
    makePlayers({0, 1}, c.aiVs == 1 ? std::vector<int>{1} : std::vector<int>{});
    setMode(c.aiVs == 1 ? 0 : 2);
    setAiShow(c.aiShow);
    makeHandler();
    startGame();
    // The game opens with index 0, so reaching it again takes one extra switch. The 1.1 seconds
    // let that switch's own fade and computer start pass before the log is cleared.
    if (c.newIndex == 0) {
      ASSERT_TRUE(playOneSwitch());
      stepSeconds(1.1f);
    }
    log.entries.clear();
    ASSERT_TRUE(playOneSwitch());
    ASSERT_EQ(handler()->getCurrentIndex(), c.newIndex);
    const bool shownAtSwitch = overlayShown();

    // The fade and the start both fall between 0.9 and 1.1 seconds after the switch.
    stepSeconds(0.9f);
    EXPECT_EQ(overlayShown(), shownAtSwitch);
    EXPECT_TRUE(log.starting("7 ").empty());
    stepSeconds(0.2f);
    if (c.fadesOut) {
      EXPECT_TRUE(shownAtSwitch);
      EXPECT_FALSE(overlayShown());
      EXPECT_FALSE(handler()->isCurrentlyVisible());
    } else {
      EXPECT_EQ(overlayShown(), shownAtSwitch);
    }
    const std::string start = "7 0 0 p" + std::to_string(c.newIndex);
    EXPECT_EQ(log.starting("7 "), c.computerStart ? Strings{start} : Strings{});
  }
}

// A computer side that watches the turn before its own must not play while that replay runs:
// its orders would move units the replay is still putting back. Its start waits for the
// replay's end, after a switch as well as when a continued match opens with the replay.
TEST_F(TurnCycleTest, AComputerThatWatchesTheReplayStartsOnlyOnceTheReplayHasEnded) {
  for (const bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "a continued match opening with the replay" : "after a switch");
    TearDown();
    SetUp();
    makePlayers({0, 1}, {1});
    player(1)->setWatchesReplays(true);
    setMode(0);
    setAiShow(0);
    makeHandler();
    ActionRecorder* recorder = ActionRecorder::sharedInstance();
    if (continued) {
      // The file a turn end of side 0 wrote: side 1 is next, the recorder holds side 0's turn.
      GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
      recorder->recordAction(RecordActionData(RECORDED_SURRENDER));
      // Built from a list of bytes and passed on with its size, so the zero bytes inside do not
      // cut it short.
      const std::string section{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
      DataInputStream* in = DataInputStream::createWithData(section.data(), section.size());
      ASSERT_TRUE(handler()->read(*in, 7));
      startGame(1);
    } else {
      startGame();
      recorder->recordAction(RecordActionData(RECORDED_SURRENDER));
      ASSERT_TRUE(playOneSwitch());
      stepFrames(1);
    }
    ASSERT_EQ(handler()->getCurrentIndex(), 1);
    ASSERT_TRUE(recorder->isReplaying()) << "side 1 does not watch side 0's turn";
    // Twice the usual delay of about one second, so a start that ignored the replay would have
    // shown by now.
    stepSeconds(2.0f);
    EXPECT_TRUE(log.starting("7 ").empty()) << "the computer started during the replay";

    // The recorder's flag is cleared before the event goes out, so receivers no longer see a
    // replay running. The delay then counts from this point: nothing at 0.9 seconds, the start by
    // 1.1.
    recorder->setReplaying(false);
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_REPLAY_FINISHED, 0, 0, player(1)));
    stepSeconds(0.9f);
    EXPECT_TRUE(log.starting("7 ").empty());
    stepSeconds(0.2f);
    EXPECT_EQ(log.starting("7 "), (Strings{"7 0 0 p1"}));
  }
}

TEST_F(TurnCycleTest, TwoComputerSidesStartEachOtherInTurn) {
  makePlayers({0, 1}, {0, 1});
  setAiShow(0);
  makeHandler();
  startGame();
  stepSeconds(1.1f);
  EXPECT_EQ(log.starting("7 "), (Strings{"7 0 0 p0"})) << "a computer that opens the match starts by itself";
  ASSERT_TRUE(playOneSwitch());
  stepSeconds(1.1f);
  ASSERT_TRUE(playOneSwitch());
  stepSeconds(1.1f);
  // The log is never cleared in this test, so the list proves the whole sequence and that no side
  // was started twice.
  EXPECT_EQ(log.starting("7 "), (Strings{"7 0 0 p0", "7 0 0 p1", "7 0 0 p0"}));
}

}  // namespace
}  // namespace turntest
