/*
 * Sends the requests of the bridges through their C entry functions and checks what the fake
 * backends write into the journal. A table gives for each request the call, the moment it must
 * arrive and the expected line. The same table is then run against a missing module, a null id and
 * an id that is not UTF-8, where nothing may arrive. Further tests cover what the remaining
 * arguments need: answers of immediate queries, the order of queued requests, byte lengths and the
 * lists of a finished match. Queued requests reach their backend when the fixture steps a frame,
 * so the checks before and after a step differ.
 */
#include <functional>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LogCapture.h"
#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"
#include "qzinternal/manager/AnalyticsManager/AnalyticsManagerEntryFunctions.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageManagerEntryFunctions.h"
#include "qzinternal/manager/DialogManager/DialogManagerEntryFunctions.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManagerEntryFunctions.h"
#include "qzinternal/manager/InputManager/InputManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManagerEntryFunctions.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManagerEntryFunctions.h"

namespace dftest {
namespace {

// When a request reaches its backend: during the call, at the next frame, or not at all.
enum class Reaches { Now, NextFrame, Never };

// One request with sample arguments and what its backend must note. The fields are filled by
// position in the table below.
struct Operation {
  const char* name;
  // The module id is left open, so the same request can be sent to a real module, a missing one, a
  // null id or an unreadable one.
  std::function<void(const char* moduleId)> call;
  // Decides on which side of the frame step the journal line is expected.
  Reaches reaches;
  // The journal line without the module id.
  const char* line;
};

// Sample bytes. The calls pass the length separately, and the journal shows a buffer as its
// length, for example bytes:3.
const unsigned char kThree[] = {1, 2, 3};
// Parallel to the results below: entry 0 is p1 with result 2, entry 1 is p2 with result 3. The
// match row prints them as 'p1:2@0,p2:3@1', that is id, result and position.
const char* const kPlayers[] = {"p1", "p2"};
const int kResults[] = {2, 3};

// Every request row of every bridge.
const std::vector<Operation>& operations() {
  // Built once and shared by the tests. In the expected lines texts stand in quotes, so an empty
  // one shows as '', and a missing buffer in a social request shows as none: the row with lengths
  // 3 and 0 gives "bytes:3 none". The values 1ull << 40 (1099511627776) and 5000000000 do not fit
  // in 32 bits, so a narrowed argument would change the line. Bridges are not uniform: the dialog
  // bridge answers two requests at once but queues the button press. The text and fractional quest
  // events are accepted by the entry functions and reach no backend, so their line stays empty.
  static const std::vector<Operation> rows = {
      {"ad request", [](const char* m) { AdManager_requestAd(m); }, Reaches::NextFrame, "requestAd"},
      {"ad visibility", [](const char* m) { AdManager_setAdVisiblity(m, true); }, Reaches::NextFrame,
       "setAdVisibility true"},
      {"ad width", [](const char* m) { AdManager_getAdWidth(m); }, Reaches::Now, "getAdWidth"},
      {"ad height", [](const char* m) { AdManager_getAdHeight(m); }, Reaches::Now, "getAdHeight"},
      {"ad start animation", [](const char* m) { AdManager_startRemoveAdButtonAnimation(m); }, Reaches::NextFrame,
       "startRemoveAdButtonAnimation"},
      {"ad stop animation", [](const char* m) { AdManager_stopRemoveAdButtonAnimation(m, false); }, Reaches::NextFrame,
       "stopRemoveAdButtonAnimation false"},
      {"analytics event", [](const char* m) { AnalyticsManager_logEvent(m, "win"); }, Reaches::NextFrame,
       "logEvent 'win'"},
      {"analytics value", [](const char* m) { AnalyticsManager_logEventWithValue(m, "win", 4); }, Reaches::NextFrame,
       "logEvent 'win' 4"},
      {"analytics text parameter",
       [](const char* m) { AnalyticsManager_logEventWithStringParameter(m, "win", "map", "dunes"); },
       Reaches::NextFrame, "logEventWithStringParameter 'win' 'map' 'dunes'"},
      {"analytics number parameter",
       [](const char* m) { AnalyticsManager_logEventWithIntegerParameter(m, "win", "turn", 9); }, Reaches::NextFrame,
       "logEventWithIntegerParameter 'win' 'turn' 9"},
      {"analytics parameter and value",
       [](const char* m) { AnalyticsManager_logEventWithStringParameterAndValue(m, "win", "map", "dunes", 7); },
       Reaches::NextFrame, "logEventWithStringParameterAndValue 'win' 'map' 'dunes' 7"},
      {"analytics view", [](const char* m) { AnalyticsManager_enterView(m, "shop"); }, Reaches::NextFrame,
       "enterView 'shop'"},
      {"billing available", [](const char* m) { BillingManager_requestInAppPurchaseAvailable(m); }, Reaches::NextFrame,
       "requestInAppPurchaseAvailable"},
      {"billing items", [](const char* m) { BillingManager_requestItemInformation(m); }, Reaches::NextFrame,
       "requestItemInformation"},
      {"billing restore", [](const char* m) { BillingManager_requestRestoreTransactions(m); }, Reaches::NextFrame,
       "requestRestoreTransactions"},
      {"billing purchase", [](const char* m) { BillingManager_requestPurchase(m, "gold"); }, Reaches::NextFrame,
       "requestPurchase 'gold'"},
      {"billing consume", [](const char* m) { BillingManager_consumePurchase(m, "gold"); }, Reaches::NextFrame,
       "consumePurchase 'gold'"},
      {"cloud login", [](const char* m) { CloudStorageManager_login(m); }, Reaches::Now, "login"},
      {"cloud logout", [](const char* m) { CloudStorageManager_logout(m); }, Reaches::Now, "logout"},
      {"cloud available", [](const char* m) { CloudStorageManager_isCloudStorageAvailable(m); }, Reaches::Now,
       "isCloudStorageAvailable"},
      {"cloud show", [](const char* m) { CloudStorageManager_showSnapshots(m, "Saves", true, false); }, Reaches::Now,
       "showSnapshots 'Saves' true false"},
      {"cloud load", [](const char* m) { CloudStorageManager_loadSnapshots(m, true); }, Reaches::Now,
       "loadSnapshots true"},
      {"cloud open", [](const char* m) { CloudStorageManager_openSnapshot(m, "s1", false); }, Reaches::Now,
       "openSnapshot 's1' false"},
      {"cloud save", [](const char* m) { CloudStorageManager_saveSnapshot(m, "s1", "day 3", 120, 3, kThree); },
       Reaches::Now, "saveSnapshot 's1' 'day 3' 120 bytes:3"},
      {"cloud delete", [](const char* m) { CloudStorageManager_deleteSnapshot(m, "s1"); }, Reaches::Now,
       "deleteSnapshot 's1'"},
      {"cloud resolve",
       [](const char* m) { CloudStorageManager_resolveSnapshotConflict(m, "s1", "c1", "day 4", 130, 3, kThree); },
       Reaches::Now, "resolveSnapshotConflict 's1' 'c1' 'day 4' 130 bytes:3"},
      {"cloud cover", [](const char* m) { CloudStorageManager_requestCoverImage(m, "s1"); }, Reaches::Now,
       "requestCoverImage 's1'"},
      {"dialog request", [](const char* m) { DialogManager_requestDialog(m, 2); }, Reaches::Now, "requestDialog 2"},
      {"dialog check", [](const char* m) { DialogManager_checkShowDialog(m, 1); }, Reaches::Now, "checkShowDialog 1"},
      {"dialog button", [](const char* m) { DialogManager_sendDialogButtonPressed(m, 1); }, Reaches::NextFrame,
       "sendDialogButtonPressed 1"},
      {"expansion check", [](const char* m) { ExpansionFileManager_checkForExpansionFiles(m); }, Reaches::NextFrame,
       "checkForExpansionFiles"},
      {"input update", [](const char* m) { InputManager_update(m); }, Reaches::NextFrame, "update"},
      {"interstitial request", [](const char* m) { InterstitialManager_requestInterstitial(m); }, Reaches::NextFrame,
       "requestInterstitial"},
      {"interstitial ready", [](const char* m) { InterstitialManager_isInterstitialReady(m); }, Reaches::Now,
       "isInterstitialReady"},
      {"interstitial show", [](const char* m) { InterstitialManager_showInterstitial(m); }, Reaches::NextFrame,
       "showInterstitial"},
      {"more games", [](const char* m) { MoreGamesManager_displayMoreGames(m); }, Reaches::NextFrame,
       "displayMoreGames"},
      {"match login", [](const char* m) { MultiplayerManager_login(m); }, Reaches::NextFrame, "login"},
      {"match logout", [](const char* m) { MultiplayerManager_logout(m); }, Reaches::NextFrame, "logout"},
      {"match start", [](const char* m) { MultiplayerManager_startTurnBasedGame(m, true, 2, 4, 1ull << 40, 9); },
       Reaches::NextFrame, "startTurnBasedGame true 2 4 1099511627776 9"},
      {"match check", [](const char* m) { MultiplayerManager_checkGames(m); }, Reaches::NextFrame, "checkGames"},
      {"match resumable", [](const char* m) { MultiplayerManager_requestResumableMatches(m); }, Reaches::NextFrame,
       "requestResumableMatches"},
      {"match turn", [](const char* m) { MultiplayerManager_sendTurnData(m, "x1", "p2", 3, kThree); },
       Reaches::NextFrame, "sendTurnData 'x1' 'p2' bytes:3"},
      {"match avatar", [](const char* m) { MultiplayerManager_requestAvatar(m, "pl", "url", true); },
       Reaches::NextFrame, "requestAvatar 'pl' 'url' true"},
      {"match can rematch", [](const char* m) { MultiplayerManager_canRematch(m, "x1"); }, Reaches::Now,
       "canRematch 'x1'"},
      {"match rematch", [](const char* m) { MultiplayerManager_requestRematch(m, "x1"); }, Reaches::NextFrame,
       "requestRematch 'x1'"},
      {"match finish",
       [](const char* m) { MultiplayerManager_finishTurnBasedGame(m, "x1", 3, kThree, 2, kPlayers, kResults); },
       Reaches::NextFrame, "finishTurnBasedGame 'x1' bytes:3 'p1:2@0,p2:3@1'"},
      {"match leave", [](const char* m) { MultiplayerManager_leaveTurnBasedGame(m, "x1"); }, Reaches::NextFrame,
       "leaveTurnBasedGame 'x1'"},
      {"match cancel", [](const char* m) { MultiplayerManager_cancelTurnBasedGame(m, "x1"); }, Reaches::NextFrame,
       "cancelTurnBasedGame 'x1'"},
      {"match participant status", [](const char* m) { MultiplayerManager_getParticipantStatus(m, "x1", "p2"); },
       Reaches::Now, "getParticipantStatus 'x1' 'p2'"},
      {"match pending", [](const char* m) { MultiplayerManager_getPendingMatch(m); }, Reaches::Now, "getPendingMatch"},
      {"social login", [](const char* m) { SocialGamingManager_login(m); }, Reaches::NextFrame, "login"},
      {"social logout", [](const char* m) { SocialGamingManager_logout(m); }, Reaches::NextFrame, "logout"},
      {"social image", [](const char* m) { SocialGamingManager_requestImage(m, "pl", 2, "ref"); }, Reaches::NextFrame,
       "requestImage 'pl' 2 'ref'"},
      {"social score", [](const char* m) { SocialGamingManager_sendScore(m, "xp", 5000000000ull); }, Reaches::NextFrame,
       "sendScore 'xp' 5000000000"},
      {"social scores", [](const char* m) { SocialGamingManager_requestScores(m, "xp", 1, 2, true); },
       Reaches::NextFrame, "requestScores 'xp' 1 2 true"},
      {"social leaderboard", [](const char* m) { SocialGamingManager_showLeaderboard(m, "xp", 0, 2); },
       Reaches::NextFrame, "showLeaderboard 'xp' 0 2"},
      {"social achievements", [](const char* m) { SocialGamingManager_requestAchievements(m); }, Reaches::NextFrame,
       "requestAchievements"},
      {"social unlock", [](const char* m) { SocialGamingManager_unlockAchievement(m, "a1", true); }, Reaches::NextFrame,
       "unlockAchievement 'a1' true"},
      {"social progress", [](const char* m) { SocialGamingManager_setAchievementProgress(m, "a1", 3, false); },
       Reaches::NextFrame, "setAchievementProgress 'a1' 3 false"},
      {"social show achievements", [](const char* m) { SocialGamingManager_showAchievements(m); }, Reaches::NextFrame,
       "showAchievements"},
      {"social accept request", [](const char* m) { SocialGamingManager_acceptRequest(m, "r1"); }, Reaches::NextFrame,
       "acceptRequest 'r1'"},
      {"social dismiss request", [](const char* m) { SocialGamingManager_dismissRequest(m, "r1"); }, Reaches::NextFrame,
       "dismissRequest 'r1'"},
      {"social send request", [](const char* m) { SocialGamingManager_sendRequest(m, 1, 3, kThree, 0, kThree, "p2"); },
       Reaches::NextFrame, "sendRequest 1 bytes:3 none 'p2'"},
      {"social get requests", [](const char* m) { SocialGamingManager_getRequests(m, true); }, Reaches::NextFrame,
       "getRequests true"},
      {"social show requests", [](const char* m) { SocialGamingManager_showRequests(m); }, Reaches::NextFrame,
       "showRequests"},
      {"social show quests", [](const char* m) { SocialGamingManager_showQuests(m, ""); }, Reaches::NextFrame,
       "showQuests ''"},
      {"social load quests", [](const char* m) { SocialGamingManager_loadQuests(m); }, Reaches::NextFrame,
       "loadQuests"},
      {"social accept quest", [](const char* m) { SocialGamingManager_acceptQuest(m, "q1"); }, Reaches::NextFrame,
       "acceptQuest 'q1'"},
      {"social claim quest", [](const char* m) { SocialGamingManager_claimQuest(m, "q1", "m1"); }, Reaches::NextFrame,
       "claimQuest 'q1' 'm1'"},
      {"social quest event", [](const char* m) { SocialGamingManager_sendQuestEvent(m, "kills", 3); },
       Reaches::NextFrame, "sendQuestEvent 'kills' 3"},
      {"social text quest event", [](const char* m) { SocialGamingManager_sendStringQuestEvent(m, "kills", "3"); },
       Reaches::Never, ""},
      {"social fractional quest event",
       [](const char* m) { SocialGamingManager_sendFloatQuestEvent(m, "kills", 3.0f); }, Reaches::Never, ""},
      {"currency offers", [](const char* m) { VirtualCurrencyManager_requestOffers(m); }, Reaches::NextFrame,
       "requestOffers"},
      {"currency update", [](const char* m) { VirtualCurrencyManager_requestCurrencyUpdate(m); }, Reaches::NextFrame,
       "requestCurrencyUpdate"},
  };
  // The reference stays valid because the table is static.
  return rows;
}

using BridgesOperationsTest = BridgeTest;

// One set of backends serves the whole table. The journal is checked twice per row, during the
// frame of the call and after it.
TEST_F(BridgesOperationsTest, EachRequestReachesItsBackendWhenTheRowSays) {
  createAll(kModule);
  for (const Operation& row : operations()) {
    SCOPED_TRACE(row.name);
    // Cleared per row, so the comparison below is with this row's line alone.
    journal().clear();
    row.call(kModule);
    // For the request row of the ad bridge this gives "M1 requestAd". Rows that never arrive have
    // an empty line, and for them this value is not used.
    const std::vector<std::string> expected{std::string(kModule) + " " + row.line};
    // An immediate request must have left its line already; a queued one must not have touched the
    // backend yet.
    EXPECT_EQ(journal(), row.reaches == Reaches::Now ? expected : std::vector<std::string>());
    step();
    // The journal is not cleared in between, so an immediate request has to show its line exactly
    // once: a second, queued call to the backend would fail here.
    EXPECT_EQ(journal(), row.reaches == Reaches::Never ? std::vector<std::string>() : expected);
  }
}

// Backends do exist under M1, so a request that ignored its module id and went to the wrong
// backend would show in the journal.
TEST_F(BridgesOperationsTest, WithoutABackendNoRequestReachesAnythingAndNothingIsLogged) {
  createAll(kModule);
  LogCapture log;
  for (const Operation& row : operations()) {
    SCOPED_TRACE(row.name);
    journal().clear();
    row.call("Missing");
    // A null id is treated like an unknown one: no crash and no backend.
    row.call(nullptr);
    step();
    EXPECT_TRUE(journal().empty());
  }
  // Checked over all rows together. A request without a backend is an ordinary case and must not
  // fill the log.
  EXPECT_TRUE(log.lines().empty());
  // Nothing goes back up to the receiver either, so the caller gets no failure message for such a
  // request.
  EXPECT_TRUE(deliveries().empty());
}

// Texts that are not UTF-8 read as none: the module id finds no backend and an argument keeps
// the request from being made.
TEST_F(BridgesOperationsTest, TextsThatAreNotUtf8ReachNoBackend) {
  createAll(kModule);
  // These two bytes do not occur in UTF-8 at all, so the module cannot be created. Capturing
  // starts on the next line, so whatever this refusal logs is not part of the check further down.
  ASSERT_TRUE(AdManager_createModule("\xff\xfe", "FakeAdBackend") == false);
  LogCapture log;
  for (const Operation& row : operations()) {
    SCOPED_TRACE(row.name);
    // The id ends in the middle of a two-byte character. It must not be shortened to "M" or
    // matched with any module.
    row.call("M\xc3");
  }
  // Here the module is valid and the argument is not: the three bytes encode a surrogate, U+D800,
  // which UTF-8 does not allow.
  BillingManager_requestPurchase(kModule, "gold\xed\xa0\x80");
  // An overlong form: two bytes for the slash, which must be written as one.
  AnalyticsManager_logEventWithStringParameter(kModule, "win", "map", "\xc0\xaf");
  // This would be U+110000, one past the last code point, U+10FFFF.
  SocialGamingManager_claimQuest(kModule, "q1", "\xf4\x90\x80\x80");
  step();
  // One check after one frame covers the whole table and the three calls above, both immediate and
  // queued.
  EXPECT_TRUE(journal().empty());
  EXPECT_TRUE(log.lines().empty());
  // Text that is UTF-8 beyond ASCII goes through unchanged.
  BillingManager_requestPurchase(kModule, "gold \xc3\xa9t\xc3\xa9");
  // The letter t between the escapes is not a hexadecimal digit, so it ends the escape before it
  // and arrives as a letter of its own.
  step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"M1 requestPurchase 'gold \xc3\xa9t\xc3\xa9'"}));
}

// The answers of the immediate rows: the backend's, or the zero value without one.
TEST_F(BridgesOperationsTest, QueriesAnswerAtOnce) {
  // Queries cannot wait for a frame, because the caller needs the value. This test therefore never
  // steps.
  createAll(kModule);
  auto& answers = BackendJournal::get().answers;
  // Replaces the whole set of numeric answers. The key is the name the fake backend uses for the
  // request in the journal.
  answers = {{"getAdWidth", 320},  {"getAdHeight", 50},        {"isCloudStorageAvailable", 1},
             {"requestDialog", 1}, {"checkShowDialog", 1},     {"isInterstitialReady", 1},
             {"canRematch", 1},    {"getParticipantStatus", 4}};
  BackendJournal::get().textAnswers["getPendingMatch"] = "x7";
  // Boolean and integer answers are widened to one type, so that a single loop can compare them.
  // True becomes 1.
  const struct {
    const char* name;
    std::function<long long(const char*)> ask;
    long long withBackend;
  } rows[] = {
      {"ad width", [](const char* m) { return AdManager_getAdWidth(m); }, 320},
      {"ad height", [](const char* m) { return AdManager_getAdHeight(m); }, 50},
      {"cloud available", [](const char* m) { return CloudStorageManager_isCloudStorageAvailable(m); }, 1},
      {"dialog request", [](const char* m) { return DialogManager_requestDialog(m, 0); }, 1},
      {"dialog check", [](const char* m) { return DialogManager_checkShowDialog(m, 0); }, 1},
      {"interstitial ready", [](const char* m) { return InterstitialManager_isInterstitialReady(m); }, 1},
      {"can rematch", [](const char* m) { return MultiplayerManager_canRematch(m, "x1"); }, 1},
      {"participant status", [](const char* m) { return MultiplayerManager_getParticipantStatus(m, "x1", "p1"); }, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.ask(kModule), row.withBackend);
    // Without a backend the answer is 0, which for the yes or no questions means no. A caller
    // cannot tell that from a backend that really answered 0.
    EXPECT_EQ(row.ask("Missing"), 0);
  }
  // The pending match answers with a text, which the numeric table cannot hold, so it is checked
  // separately.
  EXPECT_EQ(MultiplayerManager_getPendingMatch(kModule), "x7");
  EXPECT_EQ(MultiplayerManager_getPendingMatch("Missing"), "");
  // A backend with no pending match answers none, which crosses as the empty text.
  BackendJournal::get().textAnswers.clear();
  // The caller sees the same empty text whether the module is missing or has no match waiting.
  EXPECT_EQ(MultiplayerManager_getPendingMatch(kModule), "");
}

// An immediate query in the frame of a queued request is answered before the request arrives.
TEST_F(BridgesOperationsTest, QueuedRequestsRunAfterTheFrameInPostingOrder) {
  createAll(kModule);
  // The calls alternate between two bridges on purpose: the order must hold across bridges, not
  // just within one.
  BillingManager_requestPurchase(kModule, "a");
  AdManager_requestAd(kModule);
  AdManager_getAdWidth(kModule);
  BillingManager_consumePurchase(kModule, "a");
  // The width was asked for third but is answered first, as the two requests before it are still
  // queued.
  EXPECT_EQ(journal(), (std::vector<std::string>{"M1 getAdWidth"}));
  step();
  // After the step the queued three follow in the order of their calls: purchase, ad, consume.
  EXPECT_EQ(journal(), (std::vector<std::string>{"M1 getAdWidth", "M1 requestPurchase 'a'", "M1 requestAd",
                                                 "M1 consumePurchase 'a'"}));
}

TEST_F(BridgesOperationsTest, ByteLengthsBelowOneAreEmptyBuffersAndNeverRead) {
  createAll(kModule);
  // A null pointer with a positive length, used below with lengths 8 and 2. Reading it as
  // announced would crash.
  const unsigned char* nowhere = nullptr;
  CloudStorageManager_saveSnapshot(kModule, "s1", "d", 1, 0, kThree);
  // A negative length must not turn into a huge unsigned one; it counts as no bytes, just like 0.
  CloudStorageManager_saveSnapshot(kModule, "s1", "d", 1, -5, kThree);
  CloudStorageManager_saveSnapshot(kModule, "s1", "d", 1, 8, nowhere);
  MultiplayerManager_sendTurnData(kModule, "x1", "p2", 0, kThree);
  MultiplayerManager_sendTurnData(kModule, "x1", "p2", -1, kThree);
  // Both buffers of the request are unusable, the first for its length of -3, the second for its
  // null pointer.
  SocialGamingManager_sendRequest(kModule, 1, -3, kThree, 2, nowhere, "p2");
  step();
  // The snapshot lines are written during the calls and the others in the step, which matches the
  // order of the calls. A social request notes a missing buffer as none, where the other two
  // bridges note bytes:0.
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "M1 saveSnapshot 's1' 'd' 1 bytes:0",
                           "M1 saveSnapshot 's1' 'd' 1 bytes:0",
                           "M1 saveSnapshot 's1' 'd' 1 bytes:0",
                           "M1 sendTurnData 'x1' 'p2' bytes:0",
                           "M1 sendTurnData 'x1' 'p2' bytes:0",
                           "M1 sendRequest 1 none none 'p2'",
                       }));
}

}  // namespace
}  // namespace dftest

namespace dftest {
namespace {

// Ranks are positions in the arrays whatever the results; results widen with their sign; a
// list whose ids cannot all be read reaches no match service.
TEST_F(BridgesOperationsTest, FinishingAMatchRanksResultsByPosition) {
  createAll(kModule);
  // The ids are not in alphabetical order, so a list sorted by id would give different positions.
  const char* const ids[] = {"p2", "p1"};
  // The higher result stands second. If positions were taken from the results, p1 would come out
  // at 0.
  const int results[] = {-1, 0};
  const char* const withHole[] = {"p2", nullptr};
  const char* const notText[] = {"p2", "\xff"};
  MultiplayerManager_finishTurnBasedGame(kModule, "x1", 0, nullptr, 2, ids, results);
  // No participants and no arrays is a valid finish: the request arrives with an empty list.
  MultiplayerManager_finishTurnBasedGame(kModule, "x2", 0, nullptr, 0, nullptr, nullptr);
  // A negative count is treated as 0, so the arrays are not read although they hold two entries.
  MultiplayerManager_finishTurnBasedGame(kModule, "x3", 0, nullptr, -4, ids, results);
  // One unreadable id drops the whole request, not just that entry; a shortened list would finish
  // the match without one of its players.
  MultiplayerManager_finishTurnBasedGame(kModule, "x4", 0, nullptr, 2, withHole, results);
  MultiplayerManager_finishTurnBasedGame(kModule, "x5", 0, nullptr, 2, notText, results);
  // A count of 1 promises one result, but there is no array to take it from, so this request is
  // dropped too.
  MultiplayerManager_finishTurnBasedGame(kModule, "x6", 0, nullptr, 1, ids, nullptr);
  step();
  // In the first line -1 is widened to 64 bits with its sign and printed as unsigned, which gives
  // 18446744073709551615, or 2^64 - 1. Without the sign it would read 4294967295. Matches x4, x5
  // and x6 are absent.
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "M1 finishTurnBasedGame 'x1' bytes:0 'p2:18446744073709551615@0,p1:0@1'",
                           "M1 finishTurnBasedGame 'x2' bytes:0 ''",
                           "M1 finishTurnBasedGame 'x3' bytes:0 ''",
                       }));
}

}  // namespace
}  // namespace dftest
