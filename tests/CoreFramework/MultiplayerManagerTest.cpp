/*
 * Tests MultiplayerManager without any module behind it. It covers the answers given before
 * init(), the lookup of participants that the test adds itself, and the login messages. Those
 * messages are fired through NativeMessageHandler at the manager's receiver id and reach the
 * delegate when the next frame runs. The manager is a shared instance, so purging it after each
 * test is what separates the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "qzutil/Framework.h"
#include "qzutil/MultiplayerManager.h"

namespace {

using qzutil::Framework;
using qzutil::MultiplayerManager;
using qzutil::MultiplayerParticipant;
using qzutil::TurnbasedMatch;

// Records login, failure and logout in one list, so a test can check their order as well. The
// other callbacks have to exist because the interface demands them, and they leave no trace.
class LoginWatcher : public qzutil::MultiplayerDelegate {
 public:
  void onLoginSuccess(const std::string&, MultiplayerParticipant* player) override {
    // Uses the player unchecked, so it relies on the manager reporting success only for a player
    // it knows.
    heard.push_back("success " + player->getPlayerName());
  }
  void onLoginFailed(const std::string&) override { heard.push_back("failed"); }
  void onLogout(const std::string&) override { heard.push_back("logout"); }
  void onResumableMatchesLoaded(const std::string&, int) override {}
  void onFailedToLoadResumableMatches(const std::string&) override {}
  void onTurnBasedMatchInitialized(const std::string&, TurnbasedMatch*) override {}
  void onFailedToInitializeTurnBasedMatch(const std::string&, bool) override {}
  void onRematchInitialized(const std::string&, TurnbasedMatch*) override {}
  void onFailedToInitializeRematch(const std::string&, const std::string&) override {}
  void onResumeTurnBasedGame(const std::string&, TurnbasedMatch*) override {}
  void onFailedToResumeTurnBasedGame(const std::string&, bool) override {}
  void onTurnDataSent(const std::string&, TurnbasedMatch*) override {}
  void onFailedToSendTurnData(const std::string&, const std::string&) override {}
  void onFinishedMatch(const std::string&, TurnbasedMatch*) override {}
  void onFailedToFinishMatch(const std::string&, const std::string&) override {}
  void onLeftMatch(const std::string&, TurnbasedMatch*) override {}
  void onFailedToLeaveMatch(const std::string&, const std::string&) override {}
  void onCancelledMatch(const std::string&, TurnbasedMatch*) override {}
  void onFailedToCancelMatch(const std::string&, const std::string&) override {}
  void onTurnbasedMatchReceived(const std::string&, TurnbasedMatch*) override {}
  void onTurnbasedMatchRemoved(const std::string&, const std::string&) override {}
  void onInvitationReceived(const std::string&, MultiplayerParticipant*) override {}
  void onInvitationRemoved(const std::string&, const std::string&) override {}
  std::vector<std::string> heard;
};

class MultiplayerManagerTest : public ::testing::Test {
 protected:
  // The message registry has to exist before init() gives the manager its receiver id.
  void SetUp() override { qzinternal::NativeMessageHandler::startup(); }
  void TearDown() override { MultiplayerManager::purgeInstance(); }
  static MultiplayerManager* manager() { return MultiplayerManager::sharedInstance(); }
};

// The game never initialises this manager: it must answer every query with its empty answer.
TEST_F(MultiplayerManagerTest, UninitialisedAnswers) {
  dftest::LogCapture log;
  manager()->login("");
  manager()->sendTurnData("m1", "p2", 3, "abc", "");
  // The login test gets the same 7 after init(), so this answer does not depend on initialisation.
  EXPECT_EQ(manager()->getParticipantState("", "m1", "p1"), 7);
  EXPECT_FALSE(manager()->canRematch("m1", ""));
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m1", "p1"), nullptr);
  EXPECT_TRUE(log.lines().empty());
  // Still 0, as the manager has not been registered to receive messages.
  EXPECT_EQ(manager()->getReceiverId(), 0);
}

TEST_F(MultiplayerManagerTest, ParticipantsAreFoundByMatchAndParticipantId) {
  manager()->addParticipant(MultiplayerParticipant::create("m1", "", "player-7", "Monty", ""), "p1");
  // The same player joins a second match under another name. The first record is kept: both
  // matches lead to one object, and its name stays Monty.
  manager()->addParticipant(MultiplayerParticipant::create("m2", "", "player-7", "Renamed", ""), "p3");
  // A null participant must be ignored without disturbing the entries before it.
  manager()->addParticipant(nullptr, "p9");
  // ASSERT stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(manager()->getPlayerFromParticipantId("m1", "p1"), nullptr);
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m1", "p1")->getPlayerIdentifier(), "player-7");
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m2", "p3"), manager()->getPlayer("player-7"));
  EXPECT_EQ(manager()->getPlayer("player-7")->getPlayerName(), "Monty");
  // Participant ids count only within their match: p1 belongs to m1, so asking for it in m2 finds
  // nobody.
  EXPECT_EQ(manager()->getPlayerFromParticipantId("m2", "p1"), nullptr);
}

TEST_F(MultiplayerManagerTest, LoginMessages) {
  manager()->init();
  LoginWatcher watcher;
  manager()->addDelegate(&watcher, "");
  // Added before the messages, because a login names its player by identifier and the manager must
  // be able to find that player.
  manager()->addParticipant(MultiplayerParticipant::create("", "", "me", "Erwin", ""), "");
  // Read after init(), as the id is still 0 before it.
  const int receiver = manager()->getReceiverId();
  // A login by the unknown "stranger" is reported as a failure, and kCloseUI tells the delegate
  // nothing. So five messages give four entries, in the order they were fired.
  const struct {
    int message;
    std::vector<std::string> arguments;
  } messages[] = {{MultiplayerManager::kLoginSuccess, {"stranger"}},
                  {MultiplayerManager::kLoginSuccess, {"me"}},
                  {MultiplayerManager::kLogoutSuccess, {}},
                  {MultiplayerManager::kLoginFailure, {}},
                  {MultiplayerManager::kCloseUI, {}}};
  for (const auto& m : messages) {
    qzinternal::NativeMessageHandler::fireNativeCallback(receiver, m.message, "", m.arguments, 0, nullptr);
  }
  Framework::processFrameworkUpdates();
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"failed", "success Erwin", "logout", "failed"}));
  // A logout keeps the active player.
  ASSERT_NE(manager()->getActivePlayer(""), nullptr);
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerName(), "Erwin");
  EXPECT_EQ(manager()->getParticipantState("", "m1", "p1"), 7);
  // The watcher is a local and dies before TearDown purges the manager, so it has to be taken out
  // here.
  manager()->removeDelegate(&watcher, "");
}

}  // namespace
