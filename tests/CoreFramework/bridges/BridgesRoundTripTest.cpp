#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "FakeBackends.h"
#include "base/Ref.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManagerEntryFunctions.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"

namespace dftest {
namespace {

constexpr const char* kService = "SocialGamingPlugin";

// A game service that answers the way a real one does: player records first, then the event.
class ScriptedGameService : public FakeSocialGamingBackend {
 public:
  ScriptedGameService(const std::string& moduleId, const qzbridge::BackendData& data)
      : FakeSocialGamingBackend(moduleId, data), moduleId_(moduleId) {}
  void login() override {
    qzbridge::SocialGamingManager::fireOnCreatePlayer(moduleId_, "g1", "Erwin", "");
    qzbridge::SocialGamingManager::fireOnLogin(moduleId_, "g1");
  }
  void requestScores(const std::string& board, int64_t, int64_t, bool) override {
    qzbridge::SocialGamingManager::fireOnCreatePlayer(moduleId_, "g2", "Anna", "");
    qzbridge::SocialGamingManager::fireOnScoresReceived(
        moduleId_, board,
        {qzbridge::SocialGamingScore::createWithPlayerIdentifier("g1", "Erwin", 12),
         qzbridge::SocialGamingScore::createWithPlayerIdentifier("g2", "Anna", 7),
         qzbridge::SocialGamingScore::createWithPlayerIdentifier("g3", "Nobody", 1)});
  }

 private:
  std::string moduleId_;
};

class Listener : public qzutil::SocialGamingDelegate, public cocos2d::Ref {
 public:
  void onLogin(const std::string&, qzutil::SocialGamingPlayer* player) override {
    heard.push_back("login " + (player ? player->getPlayerName() : std::string("(none)")));
  }
  void onLoginFailed(const std::string&) override { heard.push_back("login failed"); }
  void onLogout(const std::string&) override {}
  void onScoreSubmitted(const std::string&, const std::string&, uint64_t) override {}
  void onFailedToSubmitScore(const std::string&, const std::string&, uint64_t) override {}
  void onScoresReceived(const std::string&, const std::string& board,
                        const std::vector<qzutil::SocialGamingScore*>& scores) override {
    for (auto* s : scores) {
      heard.push_back(board + " " + (s->player ? s->player->getPlayerName() : "?") + "=" + std::to_string(s->score));
    }
  }
  void onFailedToReceiveScores(const std::string&, const std::string&) override {}
  void onAchievementsReceived(const std::string&, const std::vector<qzutil::SocialGamingAchievement*>&) override {}
  void onFailedToReceiveAchievements(const std::string&) override {}
  void onAchievementEarned(const std::string&, const std::string&) override {}
  void onAchievementSubmitted(const std::string&, const std::string&) override {}
  void onFailedToSubmitAchievement(const std::string&, const std::string&) override {}
  void onSocialGamingGUIFinished(const std::string&) override {}
  void onRequestSent(const std::string&) override {}
  void onFailedToSendRequest(const std::string&, bool) override {}
  void onRequestAccepted(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onFailedToAcceptRequest(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestDismissed(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onFailedToDismissRequest(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onReceivedRequests(const std::string&, bool, const std::vector<qzutil::SocialGamingRequest*>&) override {}
  void onFailedToReceiveRequests(const std::string&, bool) override {}
  void onRequestReceived(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestRemoved(const std::string&, qzutil::SocialGamingRequest*) override {}
  void onRequestsSelected(const std::string&, const std::vector<qzutil::SocialGamingRequest*>&) override {}
  void onQuestsReceived(const std::string&, const std::vector<qzutil::SocialGamingQuest*>&) override {}
  void onFailedToReceiveQuests(const std::string&) override {}
  void onQuestAccepted(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onFailedToAcceptQuest(const std::string&, const std::string&) override {}
  void onQuestCompleted(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onQuestClaimed(const std::string&, qzutil::SocialGamingQuest*) override {}
  void onFailedToClaimQuest(const std::string&, const std::string&) override {}
  std::vector<std::string> heard;
};

class BridgesRoundTripTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    qzbridge::BackendRegistry::registerClass<ScriptedGameService>("ScriptedGameService");
  }
  void TearDown() override {
    qzutil::SocialGamingManager::purgeInstance();
    qzutil::MultiplayerManager::purgeInstance();
    qzbridge::BackendRegistry::unregisterClass("ScriptedGameService");
    BridgeTest::TearDown();
  }
};

// The landed manager reads what the bridge sends: players by id, then the events naming them.
TEST_F(BridgesRoundTripTest, AGameServiceReachedByClassNameDrivesTheSocialGamingManager) {
  qzutil::SocialGamingManager* manager = qzutil::SocialGamingManager::sharedInstance();
  manager->init();
  Listener* listener = new Listener();
  manager->addDelegate(listener, "");
  SocialGamingManager_configure(manager->getReceiverId());
  ASSERT_TRUE(SocialGamingManager_createModule(kService, "ScriptedGameService"));
  SocialGamingManager_login(kService);
  SocialGamingManager_requestScores(kService, "xp", 0, 2, false);
  step();  // the backend runs both requests and fires their answers
  EXPECT_TRUE(listener->heard.empty());
  step();  // the manager reads them
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"login Erwin", "xp Erwin=12", "xp Anna=7", "xp ?=1"}));
  ASSERT_NE(manager->getActivePlayer(kService), nullptr);
  EXPECT_EQ(manager->getActivePlayer(kService)->getPlayerName(), "Erwin");
  qzutil::SocialGamingManager::purgeInstance();
  listener->release();
}

class MatchListener : public qzutil::MultiplayerDelegate {
 public:
  void onLoginSuccess(const std::string&, qzutil::MultiplayerParticipant* player) override {
    heard.push_back("login " + player->getPlayerName());
  }
  void onLoginFailed(const std::string&) override { heard.push_back("login failed"); }
  void onLogout(const std::string&) override { heard.push_back("logout"); }
  void onResumableMatchesLoaded(const std::string&, int) override {}
  void onFailedToLoadResumableMatches(const std::string&) override {}
  void onTurnBasedMatchInitialized(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToInitializeTurnBasedMatch(const std::string&, bool) override {}
  void onRematchInitialized(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToInitializeRematch(const std::string&, const std::string&) override {}
  void onResumeTurnBasedGame(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToResumeTurnBasedGame(const std::string&, bool) override {}
  void onTurnDataSent(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToSendTurnData(const std::string&, const std::string&) override {}
  void onFinishedMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToFinishMatch(const std::string&, const std::string&) override {}
  void onLeftMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToLeaveMatch(const std::string&, const std::string&) override {}
  void onCancelledMatch(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onFailedToCancelMatch(const std::string&, const std::string&) override {}
  void onTurnbasedMatchReceived(const std::string&, qzutil::TurnbasedMatch*) override {}
  void onTurnbasedMatchRemoved(const std::string&, const std::string&) override {}
  void onInvitationReceived(const std::string&, qzutil::MultiplayerParticipant*) override {}
  void onInvitationRemoved(const std::string&, const std::string&) override {}
  std::vector<std::string> heard;
};

// The match manager knows its players from the participant records the bridge sends; the login
// of a described player succeeds and an unknown one fails, all through the bridge's callbacks.
TEST_F(BridgesRoundTripTest, TheMultiplayerBridgeReportsLoginsToTheMatchManager) {
  qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
  manager->init();
  MatchListener listener;
  manager->addDelegate(&listener, "");
  MultiplayerManager_configure(manager->getReceiverId());
  qzbridge::MultiplayerManager::createMultiplayerParticipant("Local", "m1", "me", "p1", "Erwin", "");
  qzbridge::MultiplayerManager::fireOnLoginSuccess("Local", "stranger");
  qzbridge::MultiplayerManager::fireOnLoginSuccess("Local", "me");
  qzbridge::MultiplayerManager::fireOnLogoutSuccess("Local");
  step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"login failed", "login Erwin", "logout"}));
  manager->removeDelegate(&listener, "");
}

}  // namespace
}  // namespace dftest
