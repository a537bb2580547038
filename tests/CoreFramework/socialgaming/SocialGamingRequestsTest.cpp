/*
 * Compares the manager's requests with the calls that reach the recording bridge. One table pairs
 * each request with its expected bridge line and is run twice: against an initialised manager,
 * where the lines must match, and against one before its initialisation, where nothing may be sent
 * or logged. The remaining tests cover what the table cannot show, such as an unknown module, a
 * quest known from a callback, file contents and the module's own setup.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SocialGamingFixture.h"
#include "qzinternal/SocialGamingCallbacks.h"

namespace dftest {
namespace {

using Callbacks = qzinternal::SocialGamingCallbacks;
using Lines = std::vector<std::string>;
using qzutil::SocialGamingManager;
using qzutil::SocialGamingTypes;

struct RequestCase {
  const char* name;
  // The manager is a parameter because one test passes the fixture's initialised manager and
  // another the bare shared instance.
  std::function<void(SocialGamingManager*)> request;
  // Bridge line: the function, the module id, then the texts, the numbers and the byte lengths.
  std::string line;
};

const std::vector<RequestCase>& requestCases() {
  // Enum values and flags arrive as numbers. The progress of 4000000000 is capped at 2147483647,
  // the largest signed 32-bit value. A file that cannot be read is sent as length 0 while the
  // request still goes out. showQuest and showQuests share one bridge function, the latter with an
  // empty id, hence the space at the end of its line. An empty line means no call: claimQuest
  // needs a quest the manager knows.
  static const std::vector<RequestCase> cases = {
      {"login", [](SocialGamingManager* m) { m->login(""); }, "SocialGamingManager_login SocialGamingPlugin"},
      {"logout", [](SocialGamingManager* m) { m->logout(""); }, "SocialGamingManager_logout SocialGamingPlugin"},
      {"requestImage",
       [](SocialGamingManager* m) { m->requestImage("p", SocialGamingTypes::IMAGE_REQUEST_QUEST_BANNER, "GC", ""); },
       "SocialGamingManager_requestImage SocialGamingPlugin p GC 2"},
      {"sendScore", [](SocialGamingManager* m) { m->sendScore("lb", 1234567890123ull, ""); },
       "SocialGamingManager_sendScore SocialGamingPlugin lb 1234567890123"},
      {"requestScores",
       [](SocialGamingManager* m) {
         // OWN arrives as 2, WEEK as 1 and the final true as 1, which gives the "2 1 1" of the
         // expected line.
         m->requestScores("lb", SocialGamingTypes::LEADERBOARD_CONTEXT_OWN,
                          SocialGamingTypes::LEADERBOARD_TIMESCOPE_WEEK, true, "");
       },
       "SocialGamingManager_requestScores SocialGamingPlugin lb 2 1 1"},
      {"showLeaderboard",
       [](SocialGamingManager* m) {
         // FRIENDS arrives as 1 and ALL_TIME as 4.
         m->showLeaderboard("lb", SocialGamingTypes::LEADERBOARD_CONTEXT_FRIENDS,
                            SocialGamingTypes::LEADERBOARD_TIMESCOPE_ALL_TIME, "");
       },
       "SocialGamingManager_showLeaderboard SocialGamingPlugin lb 1 4"},
      {"unlockAchievement", [](SocialGamingManager* m) { m->unlockAchievement("a", true, ""); },
       "SocialGamingManager_unlockAchievement SocialGamingPlugin a 1"},
      {"setAchievementProgress", [](SocialGamingManager* m) { m->setAchievementProgress("a", 4000000000u, false, ""); },
       "SocialGamingManager_setAchievementProgress SocialGamingPlugin a 2147483647 0"},
      {"showAchievements", [](SocialGamingManager* m) { m->showAchievements(""); },
       "SocialGamingManager_showAchievements SocialGamingPlugin"},
      {"requestAchievements", [](SocialGamingManager* m) { m->requestAchievements(""); },
       "SocialGamingManager_requestAchievements SocialGamingPlugin"},
      {"showRequests", [](SocialGamingManager* m) { m->showRequests(""); },
       "SocialGamingManager_showRequests SocialGamingPlugin"},
      {"sendRequest", [](SocialGamingManager* m) { m->sendRequest(5, "abc", 3, "no/such/file.bin", "hello", ""); },
       "SocialGamingManager_sendRequest SocialGamingPlugin hello 5 3 0 bytes:3 bytes:0"},
      {"getRequests", [](SocialGamingManager* m) { m->getRequests(true, ""); },
       "SocialGamingManager_getRequests SocialGamingPlugin 1"},
      {"acceptRequest", [](SocialGamingManager* m) { m->acceptRequest("r", ""); },
       "SocialGamingManager_acceptRequest SocialGamingPlugin r"},
      {"dismissRequest", [](SocialGamingManager* m) { m->dismissRequest("r", ""); },
       "SocialGamingManager_dismissRequest SocialGamingPlugin r"},
      {"showQuest", [](SocialGamingManager* m) { m->showQuest("q", ""); },
       "SocialGamingManager_showQuests SocialGamingPlugin q"},
      {"showQuests", [](SocialGamingManager* m) { m->showQuests(""); },
       "SocialGamingManager_showQuests SocialGamingPlugin "},
      {"loadQuests", [](SocialGamingManager* m) { m->loadQuests(""); },
       "SocialGamingManager_loadQuests SocialGamingPlugin"},
      {"acceptQuest", [](SocialGamingManager* m) { m->acceptQuest("q", ""); },
       "SocialGamingManager_acceptQuest SocialGamingPlugin q"},
      {"claimQuest", [](SocialGamingManager* m) { m->claimQuest("unknown", ""); }, ""},
      {"sendQuestEvent", [](SocialGamingManager* m) { m->sendQuestEvent("gold", -7, ""); },
       "SocialGamingManager_sendQuestEvent SocialGamingPlugin gold -7"},
  };
  return cases;
}

using SocialGamingRequestsTest = SocialGamingTest;

TEST_F(SocialGamingRequestsTest, EachRequestIsOneBridgeCallWithItsArgumentsInOrder) {
  manager();
  for (const RequestCase& c : requestCases()) {
    // Drops the calls of the previous case and those made while the manager was created, so
    // exactly one line can remain.
    bridge.clearCalls();
    c.request(manager());
    EXPECT_EQ(requests(), c.line.empty() ? Lines{} : Lines{c.line}) << c.name;
  }
}

TEST_F(SocialGamingRequestsTest, EveryRequestBeforeInitDoesNothingAndLogsNothing) {
  LogCapture log;
  // sharedInstance is used instead of the fixture's manager(), which would hand back an
  // initialised one.
  SocialGamingManager* m = SocialGamingManager::sharedInstance();
  for (const RequestCase& c : requestCases()) c.request(m);
  EXPECT_TRUE(m->getQuests("").empty());
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SocialGamingRequestsTest, ARequestForAnUndeclaredModuleLogsTheLookupAndSendsNothing) {
  manager();
  bridge.clearCalls();
  // Capturing starts once the manager exists, so the message found below comes from the login
  // call.
  LogCapture log;
  manager()->login("Elsewhere");
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(log.contains("Error: Module Elsewhere not found in module list"));
}

TEST_F(SocialGamingRequestsTest, ClaimingAKnownQuestSendsItsClaimIdentifier) {
  manager();
  // The fourth value is the claim identifier. claimQuest receives the quest id alone, so the
  // manager has to look the identifier up in the stored quest.
  fire(Callbacks::kQuestReceived, {"q", "T", "U", "claim-7", "0", "0", "", "", "0", "0", "0"});
  step();
  bridge.clearCalls();
  manager()->claimQuest("q", "");
  EXPECT_EQ(requests(), Lines{"SocialGamingManager_claimQuest SocialGamingPlugin q claim-7"});
}

TEST_F(SocialGamingRequestsTest, SendRequestHandsTheFileBytesForTheCallOnly) {
  manager();
  const std::string path = ::testing::TempDir() + "socialgaming_request.bin";
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("0123456789", file);
  std::fclose(file);
  std::string seen;
  // The bytes are lent for the duration of the call, so the line is built inside the observer,
  // while they can still be read.
  bridge.setObserver([&](const BridgeCall& call) {
    if (call.function == "SocialGamingManager_sendRequest") seen = call.line();
  });
  manager()->sendRequest(1, nullptr, 0, path, "", "");
  // The observer refers to the local seen and must not stay installed after the test returns.
  bridge.setObserver(nullptr);
  std::remove(path.c_str());
  // The two spaces enclose the empty message. Then come the 1, the data length 0 and the file
  // length 10, followed by the two blocks with the same lengths.
  EXPECT_EQ(seen, "SocialGamingManager_sendRequest SocialGamingPlugin  1 0 10 bytes:0 bytes:10");
}

TEST_F(SocialGamingRequestsTest, TheGameCentreModuleIsABridgeConnectorForItsBackendClass) {
  manager();
  EXPECT_EQ(manager()->getModuleType(""), "gamecenter");
  // The cast gives null for any other kind of connector, such as the offline one, and the
  // assertion then ends the test before the pointer is used.
  auto* connector = dynamic_cast<qzinternal::SocialGamingConnectorObjC*>(manager()->getModule("", false));
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->getBackendClassName(), "SocialGamingBackendGameCenter");
  const Lines lifecycle = bridge.lines("SocialGamingManager_createModule");
  EXPECT_EQ(lifecycle, Lines{"SocialGamingManager_createModule SocialGamingPlugin SocialGamingBackendGameCenter"});
  EXPECT_EQ(bridge.dictionary(kModule).at("gamecenter.debug.logs"), "true");
  // Native callbacks are addressed by receiver id, so the service must hold the manager's own id
  // for answers to reach it.
  EXPECT_EQ(bridge.receiverId(kService), manager()->getReceiverId());
}

}  // namespace
}  // namespace dftest
