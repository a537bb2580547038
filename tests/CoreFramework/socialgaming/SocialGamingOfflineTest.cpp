/*
 * Checks what the game's delegate hears when the offline backend serves the "gamecenter" module
 * type. SetUp puts that backend's factory into the shared type table before a test declares its
 * module, so the manager builds it on first use. Requests then go through answer, which checks
 * that nothing is reported during the call and returns the events of the next frame. An expected
 * line holds the event name, the module id and the arguments.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "LogCapture.h"
#include "SocialGamingFixture.h"
#include "qzinternal/SocialGamingBackendOffline.h"

namespace dftest {
namespace {

using Lines = std::vector<std::string>;
using qzutil::SocialGamingManager;
using Descriptor = SocialGamingManager::Descriptor;

// The offline backend behind a "gamecenter" module, as a maintainer would select it: the type's
// registration is swapped for the test and put back afterwards.
class SocialGamingOfflineTest : public SocialGamingTest {
 protected:
  // The swap has to precede the first manager() call of a test, because the module is built from
  // the descriptor registered at that moment.
  void SetUp() override {
    SocialGamingTest::SetUp();
    auto& types = SocialGamingManager::getModuleTypes();
    auto found = types.find("gamecenter");
    if (found != types.end()) saved_ = found->second;
    types["gamecenter"] = std::make_shared<Descriptor>(
        "gamecenter", [](const std::string& moduleId, const std::string& type) -> qzinternal::SocialGamingConnector* {
          return new qzinternal::SocialGamingBackendOffline(moduleId, type);
        });
  }
  // The base class cleans up first, while the offline descriptor is still registered. A null
  // saved_ means SetUp found no entry, so the added one is erased instead of leaving a null
  // descriptor in the table.
  void TearDown() override {
    SocialGamingTest::TearDown();
    auto& types = SocialGamingManager::getModuleTypes();
    if (saved_) {
      types["gamecenter"] = saved_;
    } else {
      types.erase("gamecenter");
    }
  }
  // The module "Off" with achievement "a" of 15 steps unless told otherwise; the login the
  // construction posts is taken out of the events.
  void start(const std::vector<std::pair<std::string, std::string>>& settings = {
                 {"gamecenter.achievement.0.gameId", "a"}, {"gamecenter.achievement.0.steps", "15"}}) {
    // The module must be declared before manager() creates it. Without the step, the pending login
    // would turn up in the result of the first answer call.
    declare({{"Off", "gamecenter", settings}});
    manager();
    step();
    delegate->events.clear();
  }
  // Older events are dropped first, so the result belongs to this one request. An answer that
  // needed two frames would be missing from it.
  Lines answer(const std::function<void(SocialGamingManager*)>& request) {
    delegate->events.clear();
    request(manager());
    EXPECT_TRUE(delegate->events.empty()) << "answers come one frame later";
    step();
    return delegate->events;
  }

 private:
  std::shared_ptr<Descriptor> saved_;
};

// start is not used because it would swallow the login under test. A second login is reported
// again but keeps the same player object, so a pointer taken earlier still matches.
TEST_F(SocialGamingOfflineTest, ConstructionLogsTheAnonymousPlayerInOneFrameLater) {
  declare({{"Off", "gamecenter", {}}});
  manager();
  EXPECT_TRUE(delegate->events.empty());
  EXPECT_EQ(manager()->getActivePlayer(""), nullptr);
  step();
  EXPECT_EQ(delegate->events, Lines{"onLogin Off ''"});
  ASSERT_NE(manager()->getActivePlayer(""), nullptr);
  EXPECT_EQ(manager()->getActivePlayer("")->getPlayerIdentifier(), "");
  qzutil::SocialGamingPlayer* first = manager()->getActivePlayer("");
  EXPECT_EQ(answer([](SocialGamingManager* m) { m->login(""); }), Lines{"onLogin Off ''"});
  EXPECT_EQ(manager()->getActivePlayer(""), first) << "the first anonymous player stays";
}

TEST_F(SocialGamingOfflineTest, ProgressIsEarnedOnceTheRequiredStepsAreReached) {
  start();
  struct Case {
    const char* id;
    unsigned steps;
    const char* event;
  };
  // With 15 steps required, 14 is submitted and 15 is earned, so the limit itself counts; 20 is
  // reported as earned once more. An id without configuration is earned from 1 step on. 4000000000
  // does not fit a signed 32-bit int and must still count as a large number.
  const Case cases[] = {
      {"a", 14, "onAchievementSubmitted Off a"},
      {"a", 15, "onAchievementEarned Off a"},
      {"a", 20, "onAchievementEarned Off a"},
      {"unlisted", 0, "onAchievementSubmitted Off unlisted"},
      {"unlisted", 1, "onAchievementEarned Off unlisted"},
      {"unlisted", 4000000000u, "onAchievementEarned Off unlisted"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(answer([&](SocialGamingManager* m) { m->setAchievementProgress(c.id, c.steps, false, ""); }),
              Lines{c.event})
        << c.id << " " << c.steps;
  }
}

// As an unsigned 32-bit number -1 is 4294967295, so 1000 steps fall short and are submitted. A
// signed comparison would find 1000 above -1 and report the achievement as earned.
TEST_F(SocialGamingOfflineTest, ANegativeRequirementIsComparedUnsigned) {
  start({{"gamecenter.achievement.0.gameId", "neg"}, {"gamecenter.achievement.0.steps", "-1"}});
  EXPECT_EQ(answer([](SocialGamingManager* m) { m->setAchievementProgress("neg", 1000, false, ""); }),
            Lines{"onAchievementSubmitted Off neg"});
}

// The list is ordered by id, not by configuration index: b has index 0 yet follows a. An entry
// reads id:current/required, and its sign is + for the requirement of 0 and - for that of 3.
TEST_F(SocialGamingOfflineTest, TheAchievementQueryReportsEveryConfiguredOneLockedAtZero) {
  start({{"gamecenter.achievement.0.gameId", "b"},
         {"gamecenter.achievement.0.steps", "3"},
         {"gamecenter.achievement.1.gameId", "a"},
         {"gamecenter.achievement.1.steps", "0"}});
  EXPECT_EQ(answer([](SocialGamingManager* m) { m->requestAchievements(""); }),
            Lines{"onAchievementsReceived Off 2 a:0/0+ b:0/3-"});
}

TEST_F(SocialGamingOfflineTest, AnEmptyTableReportsAnEmptyList) {
  start({});
  EXPECT_EQ(answer([](SocialGamingManager* m) { m->requestAchievements(""); }), Lines{"onAchievementsReceived Off 0"});
}

TEST_F(SocialGamingOfflineTest, EveryOtherRequestIsAnsweredAtOnceAndNothingIsLogged) {
  start();
  // Capturing begins after start, so messages from building the module do not count.
  LogCapture log;
  struct Case {
    const char* name;
    std::function<void(SocialGamingManager*)> request;
    Lines events;
  };
  using T = qzutil::SocialGamingTypes;
  // An empty list means that the request is taken without any event, as for logout. For
  // getRequests the reported flag is the inverse of the argument: true gives false and false gives
  // true.
  const Case cases[] = {
      {"logout", [](SocialGamingManager* m) { m->logout(""); }, {}},
      {"sendScore", [](SocialGamingManager* m) { m->sendScore("lb", 77, ""); }, {"onScoreSubmitted Off lb 77"}},
      {"requestScores",
       [](SocialGamingManager* m) {
         m->requestScores("lb", T::LEADERBOARD_CONTEXT_ALL, T::LEADERBOARD_TIMESCOPE_ALL_TIME, true, "");
       },
       {"onScoresReceived Off lb"}},
      {"showLeaderboard",
       [](SocialGamingManager* m) {
         m->showLeaderboard("lb", T::LEADERBOARD_CONTEXT_ALL, T::LEADERBOARD_TIMESCOPE_DAY, "");
       },
       {"onSocialGamingGUIFinished Off"}},
      {"unlockAchievement",
       [](SocialGamingManager* m) { m->unlockAchievement("x", true, ""); },
       {"onAchievementEarned Off x"}},
      {"showAchievements", [](SocialGamingManager* m) { m->showAchievements(""); }, {"onSocialGamingGUIFinished Off"}},
      {"showRequests", [](SocialGamingManager* m) { m->showRequests(""); }, {"onSocialGamingGUIFinished Off"}},
      {"sendRequest",
       [](SocialGamingManager* m) { m->sendRequest(0, nullptr, 0, "", "t", ""); },
       {"onFailedToSendRequest Off false"}},
      {"getRequests(true)",
       [](SocialGamingManager* m) { m->getRequests(true, ""); },
       {"onFailedToReceiveRequests Off false"}},
      {"getRequests(false)",
       [](SocialGamingManager* m) { m->getRequests(false, ""); },
       {"onFailedToReceiveRequests Off true"}},
      {"acceptRequest",
       [](SocialGamingManager* m) { m->acceptRequest("r", ""); },
       {"onFailedToAcceptRequest Off null"}},
      {"dismissRequest",
       [](SocialGamingManager* m) { m->dismissRequest("r", ""); },
       {"onFailedToDismissRequest Off null"}},
      {"showQuest", [](SocialGamingManager* m) { m->showQuest("q", ""); }, {"onSocialGamingGUIFinished Off"}},
      {"showQuests", [](SocialGamingManager* m) { m->showQuests(""); }, {"onSocialGamingGUIFinished Off"}},
      {"loadQuests", [](SocialGamingManager* m) { m->loadQuests(""); }, {"onFailedToReceiveQuests Off"}},
      {"acceptQuest", [](SocialGamingManager* m) { m->acceptQuest("q", ""); }, {"onFailedToAcceptQuest Off q"}},
      {"claimQuest", [](SocialGamingManager* m) { m->claimQuest("q", ""); }, {}},
      {"sendQuestEvent", [](SocialGamingManager* m) { m->sendQuestEvent("gold", 3, ""); }, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(answer(c.request), c.events) << c.name;
  EXPECT_TRUE(log.lines().empty());
}

// The picture answer carries no size and no pixels: the waiting node loses its indicator.
TEST_F(SocialGamingOfflineTest, APictureNeverArrives) {
  start();
  fire(qzinternal::SocialGamingCallbacks::kQuestReceived, {"q", "", "", "", "0", "0", "icon", "", "0", "0", "0"}, {},
       "Off");
  step();
  qzutil::SocialGamingQuest* quest = manager()->getQuests("").at(0);
  cocos2d::Sprite* indicator = cocos2d::Sprite::create();
  cocos2d::Node* node = quest->getIconImage(nullptr, indicator);
  node->retain();
  EXPECT_EQ(node->getChildByTag(1), indicator);
  step();
  EXPECT_EQ(node->getChildByTag(1), nullptr);
  EXPECT_EQ(quest->getIcon(), nullptr);
  // Nothing has cleared the events since start, so this covers the quest's arrival as well as the
  // picture's answer.
  EXPECT_TRUE(delegate->events.empty());
  node->release();
}

}  // namespace
}  // namespace dftest
