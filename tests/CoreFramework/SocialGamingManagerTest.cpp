/*
 * Feeds the social gaming manager with the text messages a native backend would send and checks
 * what its delegates receive. fire() queues a message, Framework::processFrameworkUpdates()
 * delivers it, and a watcher writes the resulting objects down as strings. No module is declared,
 * so a dummy connector answers the requests made by the game. The last tests cover a purge during
 * delivery and requests made before init().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/Ref.h"
#include "qzutil/Framework.h"
#include "qzutil/SocialGamingManager.h"

namespace {

using qzutil::Framework;
using qzutil::SocialGamingManager;
using qzutil::SocialGamingPlayer;

// Answers nothing, like the game's own delegate base; the tests override what they watch.
class QuietDelegate : public qzutil::SocialGamingDelegate, public cocos2d::Ref {
 public:
  void onLogin(const std::string&, SocialGamingPlayer*) override {}
  void onLoginFailed(const std::string&) override {}
  void onLogout(const std::string&) override {}
  void onScoreSubmitted(const std::string&, const std::string&, uint64_t) override {}
  void onFailedToSubmitScore(const std::string&, const std::string&, uint64_t) override {}
  void onScoresReceived(const std::string&, const std::string&,
                        const std::vector<qzutil::SocialGamingScore*>&) override {}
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
};

// Turns what it receives into strings at once, so the tests never depend on how long the players,
// scores or achievements behind the pointers live.
class Watcher : public QuietDelegate {
 public:
  void onLogin(const std::string&, SocialGamingPlayer* player) override {
    logins.push_back(player ? player->getPlayerName() : "(null)");
    // Destroys the manager while it is still delivering this very callback.
    if (purgeOnLogin) SocialGamingManager::purgeInstance();
  }
  void onLogout(const std::string&) override { ++logouts; }
  void onScoresReceived(const std::string&, const std::string& board,
                        const std::vector<qzutil::SocialGamingScore*>& scores) override {
    // Writes "board:name=score", as in "xp:Anna=12", with "?" for a score that has no player.
    for (auto* s : scores)
      this->scores.push_back(board + ":" + (s->player ? s->player->getPlayerName() : "?") + "=" +
                             std::to_string(s->score));
  }
  void onAchievementsReceived(const std::string&, const std::vector<qzutil::SocialGamingAchievement*>& list) override {
    // Writes the identifier, "+" if unlocked or "-" if not, and the progress: "ach1+3" is unlocked
    // with progress 3.
    for (auto* a : list)
      achievements.push_back(a->identifier + (a->unlocked ? "+" : "-") + std::to_string(a->currentProgress));
  }
  std::vector<std::string> logins, scores, achievements;
  int logouts = 0;
  bool purgeOnLogin = false;
};

class SocialGamingManagerTest : public ::testing::Test {
 protected:
  // Native messaging is started before the manager is initialised. The watcher joins the general
  // delegate list, which serves modules without delegates of their own.
  void SetUp() override {
    qzinternal::NativeMessageHandler::startup();
    manager()->init();
    watcher = new Watcher();
    manager()->addDelegate(watcher, "");
  }
  void TearDown() override {
    SocialGamingManager::purgeInstance();
    // Gives back the reference that the test has held since creating the watcher.
    watcher->release();
  }
  static SocialGamingManager* manager() { return SocialGamingManager::sharedInstance(); }
  // Sends to the manager's current receiver id with an empty module identifier. The delegates hear
  // nothing until the next framework update.
  static void fire(int message, const std::vector<std::string>& arguments) {
    qzinternal::NativeMessageHandler::fireNativeCallback(manager()->getReceiverId(), message, "", arguments, 0,
                                                         nullptr);
  }
  Watcher* watcher = nullptr;
};

// Players have to be announced before they can log in. The unannounced "ghost" still causes a
// login callback, but with a null player. Announcing p1 a second time does not replace the first
// entry, so the name stays "Rommel".
TEST_F(SocialGamingManagerTest, LoginNeedsAnAnnouncedPlayerAndLogoutClearsIt) {
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);
  fire(SocialGamingManager::Callbacks::kLogin, {"ghost"});
  fire(SocialGamingManager::Callbacks::kCreatePlayer, {"p1", "Rommel", ""});
  fire(SocialGamingManager::Callbacks::kCreatePlayer, {"p1", "Impostor", ""});
  fire(SocialGamingManager::Callbacks::kLogin, {"p1"});
  Framework::processFrameworkUpdates();
  EXPECT_EQ(watcher->logins, (std::vector<std::string>{"(null)", "Rommel"}));
  // The active player is the same whichever module is asked for, even one that does not exist.
  ASSERT_NE(manager()->getActivePlayer("any module"), nullptr);
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerName(), "Rommel");
  fire(SocialGamingManager::Callbacks::kLogout, {});
  Framework::processFrameworkUpdates();
  EXPECT_EQ(watcher->logouts, 1);
  // After the logout the player is no longer active.
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);
}

TEST_F(SocialGamingManagerTest, ScoresAndAchievementsAreParsedFromText) {
  fire(SocialGamingManager::Callbacks::kCreatePlayer, {"a", "Anna", ""});
  // The board name comes first, followed by pairs of player and score. "a" and "12" give Anna=12;
  // "b" was never announced and "x" is no number, which gives "?" and 0. The last entry has no
  // score to go with it and is dropped.
  fire(SocialGamingManager::Callbacks::kScoresReceived, {"xp", "a", "12", "b", "x", "dangling"});
  // Four texts describe one achievement: the identifier comes first, the progress second and the
  // unlocked flag last. Only "1" counts as unlocked; "true", "yes" and an empty text do not. The
  // group starting with "cut" is incomplete and is left out.
  fire(SocialGamingManager::Callbacks::kAchievementsReceived,
       {"ach1", "3", "5", "1", "ach2", "0", "5", "true", "ach3", "1", "1", "yes", "ach4", "2", "2", "", "cut", "1"});
  Framework::processFrameworkUpdates();
  EXPECT_EQ(watcher->scores, (std::vector<std::string>{"xp:Anna=12", "xp:?=0"}));
  EXPECT_EQ(watcher->achievements, (std::vector<std::string>{"ach1+3", "ach2-0", "ach3-1", "ach4-2"}));
}

// Without declared modules, init() has installed a dummy, and the empty identifier leads to it.
// Each request is accepted without a log line, so a game can run without a backend.
TEST_F(SocialGamingManagerTest, DummyModuleTakesEveryRequestSilently) {
  dftest::LogCapture log;
  manager()->unlockAchievement("ach", false, "");
  manager()->setAchievementProgress("ach", 3, false, "");
  manager()->sendScore("xp", 1200, "");
  manager()->requestAchievements("");
  manager()->sendQuestEvent("gold", 5, "");
  manager()->login("");
  Framework::processFrameworkUpdates();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(manager()->getModuleType(""), "dummy");
  // A named module that does not exist is an error, even though the dummy is present.
  manager()->unlockAchievement("ach", false, "Elsewhere");
  EXPECT_TRUE(log.contains("Error: Module Elsewhere not found in module list"));
}

// The watcher was added before the second delegate and purges the manager from its login callback.
// The second delegate must still receive the same login, with a player whose name can be read, so
// delivery may not depend on the manager staying alive.
TEST_F(SocialGamingManagerTest, DelegatePurgingTheManagerDuringLogin) {
  auto* second = new Watcher();
  manager()->addDelegate(second, "");
  watcher->purgeOnLogin = true;
  fire(SocialGamingManager::Callbacks::kCreatePlayer, {"p", "Patton", ""});
  fire(SocialGamingManager::Callbacks::kLogin, {"p"});
  Framework::processFrameworkUpdates();
  EXPECT_EQ(second->logins, std::vector<std::string>{"Patton"});
  EXPECT_FALSE(SocialGamingManager::hasInstance());
  second->release();
}

// Uses no fixture, because the fixture's set-up would already call init(). Even the unknown module
// "Elsewhere", which is reported as an error once the manager is initialised, produces no log line
// here.
TEST(SocialGamingManagerUninitialisedTest, RequestsBeforeInitAreDroppedQuietly) {
  dftest::LogCapture log;
  SocialGamingManager* manager = SocialGamingManager::sharedInstance();
  manager->unlockAchievement("ach", false, "Elsewhere");
  manager->sendScore("xp", 1, "");
  EXPECT_TRUE(log.lines().empty());
  // Removes the manager this test created, so that the next user starts with a new one.
  SocialGamingManager::purgeInstance();
}

}  // namespace
