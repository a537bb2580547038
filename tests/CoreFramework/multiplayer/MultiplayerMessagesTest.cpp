/*
 * Drives the multiplayer manager with native messages and checks what the delegate hears, what the
 * match and player records hold, and which requests reach the bridge. Tests first describe matches
 * and participants, since most messages carry only an id that has to resolve to a record. They
 * then fire messages, call step() and compare delegate->events with the exact list and order.
 * Where the return value or the raw data buffer matters, onNativeCallback is called directly. The
 * last tests look at the manager before initialisation and with the configured module types.
 */
#include <string>
#include <vector>

#include "LogCapture.h"
#include "MultiplayerFixture.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using Manager = qzutil::MultiplayerManager;
using Lines = std::vector<std::string>;

class MultiplayerMessagesTest : public MultiplayerTest {};

TEST_F(MultiplayerMessagesTest, ALoginForAnUnannouncedPlayerFailsAndKeepsTheActivePlayer) {
  // A login succeeds only for a player the manager already holds a record of. "me" is described
  // first, while "stranger" is not, so its success message is turned into onLoginFailed.
  describeParticipant("m1", "me", "p1");
  fire(Manager::kLoginSuccess, {"me"});
  fire(Manager::kLoginSuccess, {"stranger"});
  fire(Manager::kLogoutSuccess, {});
  fire(Manager::kCloseUI, {});
  step();
  // Four messages give three events, because kCloseUI is not reported to the delegate.
  EXPECT_EQ(delegate->events,
            (Lines{"onLoginSuccess MultiplayerPlugin me", "onLoginFailed MultiplayerPlugin", "onLogout MultiplayerPlugin"}));
  ASSERT_NE(manager()->getActivePlayer(""), nullptr);
  // The active player is set by a successful login and outlives both a failed login and a logout,
  // so a caller cannot use it to tell whether somebody is still logged in.
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "me") << "neither the failure nor the logout";
}

TEST_F(MultiplayerMessagesTest, AKnownMatchIsUpdatedInPlaceAndKeepsTheNewBuffer) {
  qzutil::TurnbasedMatch* first = describeMatch("m1", {"a", "b"}, 0, 1, "first turn");
  ASSERT_NE(first, nullptr);
  // Six characters without a terminator: the size passed along with the buffer is the only thing
  // that bounds it. The buffer has to come from new[] and is handed over by the call, so the test
  // does not delete it.
  char* second = new char[6]{'s', 'e', 'c', 'o', 'n', 'd'};
  // The old buffer is freed by the record (ASan would see a leak or a double free).
  EXPECT_TRUE(manager()->onNativeCallback(Manager::kCreateTurnbasedMatch, kModule, {"m1", "1", "2", "1", "b", "a", "c"},
                                          6, second));
  // The pointer must stay the same, because game code may hold on to a match while a later turn
  // arrives for it.
  EXPECT_EQ(manager()->getMatch("m1"), first);
  EXPECT_EQ(first->getParticipantsIDs(), (Lines{"b", "a", "c"}));
  // The texts are match id, active index, state, previous-data flag, then the participants. Index
  // "1" is read against the new list b, a, c and so gives "a"; against the old list a, b it would
  // have given "b".
  EXPECT_EQ(first->getActiveParticipantID(), "a");
  EXPECT_EQ(first->getGameState(), 2);
  EXPECT_TRUE(first->isPreviousMatchData());
  EXPECT_EQ(std::string(first->getData(), first->getDataSize()), "second");
  EXPECT_EQ(first->getModuleIdentifier(), kModule);
}

TEST_F(MultiplayerMessagesTest, MatchRecordFields) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    Lines participants;
    int index;
    int state;
    bool previous;
  };
  // Four texts are the shortest row that is accepted, and it has no participants. Only the exact
  // text "1" sets the flag, so "1 " and "yes" are both false, and a text that is no number is read
  // as 0.
  const Case cases[] = {
      {"four texts: nobody", {"m", "0", "1", "1"}, {}, 0, 1, true},
      {"a flag with a blank is false", {"m", "1", "3", "1 ", "x", "y"}, {"x", "y"}, 1, 3, false},
      {"words read as 0", {"m", "one", "two", "yes", "x"}, {"x"}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use the id "m", so after the first one the record is updated rather than created.
    // The participants must therefore be replaced and not appended: the second case expects x, y
    // and the third only x.
    manager()->onNativeCallback(Manager::kCreateTurnbasedMatch, kModule, c.texts, 0, nullptr);
    qzutil::TurnbasedMatch* match = manager()->getMatch("m");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->getParticipantsIDs(), c.participants);
    EXPECT_EQ(match->getActiveParticipantIndex(), c.index);
    EXPECT_EQ(match->getGameState(), c.state);
    EXPECT_EQ(match->isPreviousMatchData(), c.previous);
    EXPECT_EQ(match->getData(), nullptr);
  }
}

// Players are recorded by player id, while participant ids count only within their own match. Both
// pairs lead to the one record, and "p1" means nothing in m2.
TEST_F(MultiplayerMessagesTest, OnePlayerInTwoMatchesIsOneParticipant) {
  describeParticipant("m1", "anna", "p1");
  describeParticipant("m2", "anna", "q7");
  qzutil::MultiplayerParticipant* anna = manager()->getPlayer("anna");
  ASSERT_NE(anna, nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m1", "p1"), anna);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m2", "q7"), anna);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m2", "p1"), nullptr);
  EXPECT_EQ(anna->getMatchIdentifier(), "m1") << "the first description stays";
}

// Both pairs read "ABC" when joined without a separator. A lookup built on such a joined key would
// return the same player for both.
TEST_F(MultiplayerMessagesTest, MatchAndParticipantIdsDoNotRunTogether) {
  describeParticipant("A", "first", "BC");
  describeParticipant("AB", "second", "C");
  ASSERT_NE(manager()->getPlayerFromParticipantId("A", "BC"), nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("A", "BC")->getPlayerIdentifier(), "first");
  EXPECT_EQ(manager()->getPlayerFromParticipantId("AB", "C")->getPlayerIdentifier(), "second");
}

// A participant with an empty player id still gets a record, but the way from match and
// participant id to that record stays closed. Callers must be ready for null even after a
// description has arrived.
TEST_F(MultiplayerMessagesTest, AnEmptyPlayerIdIsNeverFoundInAMatch) {
  describeParticipant("m1", "", "p1");
  describeParticipant("m1", "", "p2");
  EXPECT_NE(manager()->getPlayer(""), nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m1", "p1"), nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m1", "p2"), nullptr);
}

// A success message is passed on as a success only if its match is known. For each message "m1" is
// described and gives the success event, while "zz" is not and gives the matching failure event.
TEST_F(MultiplayerMessagesTest, SuccessRowsWithoutTheirMatchGiveTheFailureForm) {
  struct Case {
    int message;
    std::string known;
    std::string unknown;
  };
  // The failure events differ in what they carry: those for starting and resuming end in a flag,
  // here false, while the others repeat the unknown match id.
  const Case cases[] = {
      {Manager::kStartTurnbasedGameSuccess, "onTurnBasedMatchInitialized MultiplayerPlugin m1",
       "onFailedToInitializeTurnBasedMatch MultiplayerPlugin false"},
      {Manager::kSendTurndataSuccess, "onTurnDataSent MultiplayerPlugin m1",
       "onFailedToSendTurnData MultiplayerPlugin zz"},
      {Manager::kResumeMatchSuccess, "onResumeTurnBasedGame MultiplayerPlugin m1",
       "onFailedToResumeTurnBasedGame MultiplayerPlugin false"},
      {Manager::kRequestRematchSuccess, "onRematchInitialized MultiplayerPlugin m1",
       "onFailedToInitializeRematch MultiplayerPlugin zz"},
      {Manager::kFinishMatchSuccess, "onFinishedMatch MultiplayerPlugin m1", "onFailedToFinishMatch MultiplayerPlugin zz"},
      {Manager::kLeaveMatchSuccess, "onLeftMatch MultiplayerPlugin m1", "onFailedToLeaveMatch MultiplayerPlugin zz"},
      {Manager::kCancelMatchSuccess, "onCancelledMatch MultiplayerPlugin m1",
       "onFailedToCancelMatch MultiplayerPlugin zz"},
  };
  describeMatch("m1", {"a", "b"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The delegate collects events across cases, so the list is emptied to compare just the two
    // messages of this case.
    delegate->events.clear();
    fire(c.message, {"m1"});
    fire(c.message, {"zz"});
    step();
    EXPECT_EQ(delegate->events, (Lines{c.known, c.unknown}));
  }
}

// Failure messages need no known match: "m9" is never described and is still passed on as it came.
TEST_F(MultiplayerMessagesTest, FailureRowsCountsAndFlags) {
  struct Case {
    int message;
    std::string text;
    std::string heard;
  };
  // The flag is true for exactly "1", so "1 " and even "true" come out as false. A count has to be
  // a number as a whole: "3 matches" gives 0 and not the leading 3.
  const Case cases[] = {
      {Manager::kStartTurnbasedGameFailure, "1", "onFailedToInitializeTurnBasedMatch MultiplayerPlugin true"},
      {Manager::kStartTurnbasedGameFailure, "1 ", "onFailedToInitializeTurnBasedMatch MultiplayerPlugin false"},
      {Manager::kResumeMatchFailure, "true", "onFailedToResumeTurnBasedGame MultiplayerPlugin false"},
      {Manager::kRequestResumableMatchesSuccess, "3", "onResumableMatchesLoaded MultiplayerPlugin 3"},
      {Manager::kRequestResumableMatchesSuccess, "3 matches", "onResumableMatchesLoaded MultiplayerPlugin 0"},
      {Manager::kSendTurndataFailure, "m9", "onFailedToSendTurnData MultiplayerPlugin m9"},
      {Manager::kRequestRematchFailure, "m9", "onFailedToInitializeRematch MultiplayerPlugin m9"},
      {Manager::kFinishMatchFailure, "m9", "onFailedToFinishMatch MultiplayerPlugin m9"},
      {Manager::kLeaveMatchFailure, "m9", "onFailedToLeaveMatch MultiplayerPlugin m9"},
      {Manager::kCancelMatchFailure, "m9", "onFailedToCancelMatch MultiplayerPlugin m9"},
      {Manager::kInvitationRemoved, "inv", "onInvitationRemoved MultiplayerPlugin inv"},
  };
  // Called for its effect alone. Nothing is described in this test, so no earlier step has asked
  // for the manager before the messages arrive.
  manager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard);
    delegate->events.clear();
    fire(c.message, {c.text});
    step();
    EXPECT_EQ(delegate->events, Lines{c.heard});
  }
}

TEST_F(MultiplayerMessagesTest, ShortRowsAndUnknownIdsAreIgnored) {
  describeMatch("m1", {"a", "b"});
  // The named messages need at least one text and get none. The two bare numbers at the end have
  // to be just as silent.
  const int shortRows[] = {Manager::kLoginSuccess, Manager::kStartTurnbasedGameSuccess, Manager::kSendTurndataFailure,
                           Manager::kMatchRemoved, Manager::kInvitationRemoved, 27, -1};
  for (int message : shortRows) fire(message, {});
  // A received match or invitation that nobody described is dropped.
  fire(Manager::kMatchReceived, {"zz"});
  fire(Manager::kInvitationReceived, {"nobody"});
  step();
  EXPECT_TRUE(delegate->events.empty());
  // Three texts are one short of the four a match row needs, so the callback returns false and
  // leaves no half-filled record behind.
  EXPECT_FALSE(manager()->onNativeCallback(Manager::kCreateTurnbasedMatch, kModule, {"m2", "0", "1"}, 0, nullptr));
  EXPECT_EQ(manager()->getMatch("m2"), nullptr);
  // Four texts are too few for a participant row. The match m1 does exist, so the missing record
  // is due to the length of the row alone.
  manager()->onNativeCallback(Manager::kCreateMultiplayerParticipant, kModule, {"m1", "p", "p1", "P"}, 0, nullptr);
  EXPECT_EQ(manager()->getPlayer("p"), nullptr);
}

// Removing a match only tells the delegate. The record is kept, so the kMatchReceived that follows
// for the same id still finds it, and pointers held by the game stay usable.
TEST_F(MultiplayerMessagesTest, ARemovedMatchIsReportedAndStaysFound) {
  qzutil::TurnbasedMatch* match = describeMatch("m1", {"a", "b"});
  describeParticipant("m1", "friend", "b");
  bridge.answerText("MultiplayerManager_getPendingMatch", "m1");
  fire(Manager::kMatchRemoved, {"m1"});
  fire(Manager::kMatchReceived, {"m1"});
  // An invitation is looked up by the player id "friend" and not by the participant id "b" that
  // the player has in m1.
  fire(Manager::kInvitationReceived, {"friend"});
  step();
  EXPECT_EQ(delegate->events,
            (Lines{"onTurnbasedMatchRemoved MultiplayerPlugin m1", "onTurnbasedMatchReceived MultiplayerPlugin m1",
                   "onInvitationReceived MultiplayerPlugin friend"}));
  EXPECT_EQ(manager()->getMatch("m1"), match);
  EXPECT_EQ(manager()->getPendingMatch(""), match);
}

TEST_F(MultiplayerMessagesTest, ThePendingMatchMustHaveBeenDescribed) {
  bridge.answerText("MultiplayerManager_getPendingMatch", "m1");
  // The bridge supplies only an id. Without a record for m1 there is nothing to return, so the
  // result is null although a match is pending.
  EXPECT_EQ(manager()->getPendingMatch(""), nullptr);
  bridge.answerText("MultiplayerManager_getPendingMatch", "");
  // A record with an empty id is made on purpose. The null below must come from the empty answer
  // itself and not from a lookup that merely failed.
  describeMatch("", {});
  EXPECT_EQ(manager()->getPendingMatch(""), nullptr) << "no pending match names no record, not even an empty id";
}

TEST_F(MultiplayerMessagesTest, RequestsReachTheBridgeWithTheirArguments) {
  // The answers are set before the requests run, since the two queries at the end return what the
  // bridge gives them.
  bridge.answer("MultiplayerManager_getParticipantStatus", 4);
  bridge.answer("MultiplayerManager_canRematch", 1);
  Manager* m = manager();
  m->login("");
  m->logout("");
  m->checkGames("");
  // The last number, 7 + 16 * 5 = 87, must reach the bridge as one unchanged value. The flag true
  // arrives as 1.
  m->startTurnBasedGame(true, 1, 1, 2, 7 + 16 * 5, "");
  m->requestResumableMatches("");
  m->cancelTurnBasedGame("m1", "");
  m->leaveTurnBasedGame("m1", "");
  m->sendTurnData("m1", "p2", 3, "abc", "");
  m->requestAvatar("anna", "src", true, "");
  m->requestRematch("m1", "");
  EXPECT_EQ(m->getParticipantState("", "m1", "p1"), 4);
  EXPECT_TRUE(m->canRematch("m1", ""));
  // An empty module name stands for MultiplayerPlugin, but an unknown one is not redirected there:
  // the list below holds a single login line, the one from the first call.
  m->login("Elsewhere");
  EXPECT_EQ(requests(), (Lines{"MultiplayerManager_login MultiplayerPlugin",
                               "MultiplayerManager_logout MultiplayerPlugin",
                               "MultiplayerManager_checkGames MultiplayerPlugin",
                               "MultiplayerManager_startTurnBasedGame MultiplayerPlugin 1 1 1 2 87",
                               "MultiplayerManager_requestResumableMatches MultiplayerPlugin",
                               "MultiplayerManager_cancelTurnBasedGame MultiplayerPlugin m1",
                               "MultiplayerManager_leaveTurnBasedGame MultiplayerPlugin m1",
                               "MultiplayerManager_sendTurnData MultiplayerPlugin m1 p2 3 bytes:3",
                               "MultiplayerManager_requestAvatar MultiplayerPlugin anna src 1",
                               "MultiplayerManager_requestRematch MultiplayerPlugin m1",
                               "MultiplayerManager_getParticipantStatus MultiplayerPlugin m1 p1",
                               "MultiplayerManager_canRematch MultiplayerPlugin m1"}));
}

// The game never initialises the shipped manager: every query has its empty answer and nothing
// reaches a service.
TEST_F(MultiplayerMessagesTest, UninitialisedAnswers) {
  LogCapture log;
  Manager* m = Manager::sharedInstance();
  m->login("");
  m->sendTurnData("m1", "p2", 3, "abc", "");
  m->requestAvatar("anna", "src", false, "");
  // The dummy module gives the same 7, so this value does not tell a caller whether the manager
  // was initialised.
  EXPECT_EQ(m->getParticipantState("", "m1", "p1"), 7);
  EXPECT_FALSE(m->canRematch("m1", ""));
  EXPECT_EQ(m->getPendingMatch(""), nullptr);
  EXPECT_EQ(m->getActivePlayer(""), nullptr);
  EXPECT_EQ(m->getReceiverId(), 0);
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MultiplayerMessagesTest, ASettingPutsTheLocalServiceBehindTheShippedModule) {
  // The setting is written before the readers are installed and the manager is asked for, because
  // a module's type is taken from the configuration when the manager is created.
  dfplatform::UserDefaults::standard().setString("standin.multiplayer.service", "localmatch");
  qzinternal::installConfigurationReaders();
  EXPECT_EQ(manager()->getModuleType("MultiplayerPlugin"), "localmatch");
  // The defaults are shared by the whole process. If the entry stayed, the next test would find
  // "localmatch" where it expects "dummy". The check above is an EXPECT, so this line is reached
  // even when it fails.
  dfplatform::UserDefaults::standard().remove("standin.multiplayer.service");
}

TEST_F(MultiplayerMessagesTest, TheShippedDummyAnswersEmpty) {
  qzinternal::installConfigurationReaders();
  Manager* m = manager();
  // An ASSERT, because the answers below say nothing about the dummy if another type is in place.
  ASSERT_EQ(m->getModuleType(""), "dummy");
  m->login("");
  EXPECT_EQ(m->getParticipantState("", "m1", "p1"), 7);
  EXPECT_FALSE(m->canRematch("m1", ""));
  EXPECT_EQ(m->getPendingMatch(""), nullptr);
  // The dummy answers by itself, so not even the queries above are seen by the bridge.
  EXPECT_TRUE(bridge.lines("MultiplayerManager_").empty());
}

}  // namespace
}  // namespace dftest
