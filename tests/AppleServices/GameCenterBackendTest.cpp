#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreBackendFixture.h"
#include "gameservices/GameServicesStandIn.h"
#include "qzinternal/SocialGaming/ScoreHelper.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManagerEntryFunctions.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using dfplatform::GameServicesStandIn;
using qzbridge::SocialGamingManager;
using Strings = std::vector<std::string>;

[[maybe_unused]] constexpr const char* kModule = "SocialGamingPlugin";
constexpr const char* kBoard = "game.lb.xp";

// The game-centre backend over the game-services stand-in, in a private data directory, with
// the player "Desert Fox". Results are read back as short texts ("login G:…").
class GameCenterBackendTest : public StoreBackendTest {
 protected:
  void SetUp() override {
    StoreBackendTest::SetUp();
    // The name has to be set before the service is reset, so that the local player, whose id is
    // kept below, comes from a service created with it.
    dfplatform::UserDefaults::standard().setString("standin.gamecenter.player", "Desert Fox");
    dfplatform::SystemDialog::clearScript();
    GameServicesStandIn::resetShared();
    player = GameServicesStandIn::shared().localPlayer().playerId;
  }
  void TearDown() override {
    // The module is disposed and the remaining work settled before the base fixture goes, so no
    // late answer runs into a dismantled store fixture.
    SocialGamingManager_disposeModule(kModule);
    settle();
    StoreBackendTest::TearDown();
    GameServicesStandIn::resetShared();
  }

  // The four achievements cover a default one, two incremental ones of 15 and 20 steps, and one
  // with the type "secret", which the unlock test expects to fail. Their numbering is also the
  // order in which the achievement list is heard.
  static qzbridge::BackendData settings() {
    return {{"gamecenter.debug.logs", "false"},
            {"gamecenter.achievement.0.gameId", "game.kingslayer"},
            {"gamecenter.achievement.0.type", "default"},
            {"gamecenter.achievement.1.gameId", "game.leadexample"},
            {"gamecenter.achievement.1.type", "incremental"},
            {"gamecenter.achievement.1.steps", "15"},
            {"gamecenter.achievement.2.gameId", "game.odd"},
            {"gamecenter.achievement.2.type", "secret"},
            {"gamecenter.achievement.3.gameId", "game.cloudsnjeep"},
            {"gamecenter.achievement.3.type", "incremental"},
            {"gamecenter.achievement.3.steps", "20"},
            {"gamecenter.leaderboard.0.gameId", kBoard}};
  }
  void start() {
    ASSERT_TRUE(SocialGamingManager::createModule(kModule, "SocialGamingBackendGameCenter", settings()));
    SocialGamingManager_initModule(kModule);
    settle();
  }
  // A signed-in player whose service already holds these achievements.
  void startSignedIn(const std::vector<dfplatform::GameAchievement>& known = {}) {
    if (!known.empty()) {
      // Written straight to the service and drained before the module starts, so the backend has
      // not seen these values and must load them to learn of them.
      GameServicesStandIn::shared().reportAchievements(known, [](const std::string&) {});
      GameServicesStandIn::shared().drain();
    }
    start();
    messages();
  }
  // Frames and the service's worker until nothing moves.
  void settle() {
    // A fixed number of rounds, not a test for quiet. A frame can hand work to the service, and
    // the answer drained there may need a later frame to reach the game, so a longer chain of
    // calls would need more rounds.
    for (int i = 0; i < 6; ++i) {
      step();
      GameServicesStandIn::shared().drain();
    }
  }
  Strings messages() {
    // Indexed by message number, so the order matters. A number from 15 on, or a negative one, has
    // no name and is written as "message" with the number.
    static const char* const names[] = {"login", "loginFailed", "logout", "createPlayer", "image", "uiClosed",
                                        "scoreSubmitted", "scoreFailed", "scores", "scoresFailed", "achievements",
                                        "achievementsFailed", "unlocked", "submitted", "submitFailed"};
    Strings out;
    // Continues behind the last delivery read, so each call returns only what is new.
    for (; read_ < deliveries().size(); ++read_) {
      const Delivery& d = deliveries()[read_];
      std::string text = d.message >= 0 && d.message < 15 ? names[d.message] : "message " + std::to_string(d.message);
      for (const std::string& t : d.texts) text += " " + t;
      if (d.hasBuffer) text += " [" + std::to_string(d.bytes.size()) + " bytes]";
      out.push_back(text);
    }
    return out;
  }
  // Asks the service itself, past the backend, and gives -1 when it holds no such achievement. The
  // drain makes the callback run before the return, while the local variable it writes to still
  // exists.
  double stored(const std::string& id) {
    double percent = -1;
    GameServicesStandIn::shared().loadAchievements(
        [&](const std::vector<dfplatform::GameAchievement>& list, const std::string&) {
          for (const auto& a : list) {
            if (a.identifier == id) percent = a.percentComplete;
          }
        });
    GameServicesStandIn::shared().drain();
    return percent;
  }

  std::string player;

 private:
  size_t read_ = 0;
};

TEST_F(GameCenterBackendTest, SignInAsTheServiceAnswers) {
  struct Case {
    const char* signin;
    const char* answer;
    bool fail;
    bool signedIn;
  };
  // "silent" signs in without a question, while "ask" depends on the scripted answer: "1" accepts
  // and "2" declines. In the last case the service fails, which has to win over an otherwise
  // successful silent sign-in.
  const Case cases[] = {{"silent", "1", false, true},
                        {"ask", "1", false, true},
                        {"ask", "2", false, false},
                        {"silent", "1", true, false}};
  for (const Case& c : cases) {
    // Each case needs a fresh service, otherwise the player signed in by the case before would
    // still be signed in.
    GameServicesStandIn::resetShared();
    dfplatform::UserDefaults::standard().setString("standin.gamecenter.signin", c.signin);
    dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::GameCenter, c.fail);
    dfplatform::SystemDialog::scriptAnswers({c.answer});
    start();
    const Strings expected = c.signedIn ? Strings{"createPlayer " + player + " Desert Fox GC", "login " + player}
                                        : Strings{"loginFailed"};
    EXPECT_EQ(messages(), expected) << c.signin << " " << c.answer << (c.fail ? " failing" : "");
    SocialGamingManager_disposeModule(kModule);
    settle();
    // Drops what the disposal delivered, so that it is not counted with the next case.
    messages();
  }
}

TEST_F(GameCenterBackendTest, AlreadySignedInLoginReportsThePlayerWithoutAView) {
  start();
  messages();
  // From here on a login that asked again would meet the answer "none", so the login heard below
  // shows that no question was put.
  dfplatform::SystemDialog::scriptAnswers({"none"});
  dfplatform::UserDefaults::standard().setString("standin.gamecenter.signin", "ask");
  SocialGamingManager_login(kModule);
  settle();
  EXPECT_EQ(messages(), (Strings{"createPlayer " + player + " Desert Fox GC", "login " + player}));
  SocialGamingManager_logout(kModule);
  settle();
  EXPECT_EQ(messages(), Strings{"logout"}) << "reported although the service keeps the player signed in";
  EXPECT_TRUE(GameServicesStandIn::shared().isAuthenticated());
}

TEST_F(GameCenterBackendTest, PhotosOnlyForKnownPlayersAndAvatars) {
  start();
  messages();
  // The first request names an unknown player and the next two ask for image kinds other than 0.
  // They are answered with -1 for width and height and no bytes, while the last returns 64 by 64
  // pixels of 4 bytes, which is 16384.
  SocialGamingManager_requestImage(kModule, "G:stranger", 0, "GC");
  SocialGamingManager_requestImage(kModule, player.c_str(), 1, "GC");
  SocialGamingManager_requestImage(kModule, player.c_str(), 2, "GC");
  SocialGamingManager_requestImage(kModule, player.c_str(), 0, "GC");
  settle();
  EXPECT_EQ(messages(), (Strings{"image G:stranger 0 -1 -1", "image " + player + " 1 -1 -1",
                                 "image " + player + " 2 -1 -1", "image " + player + " 0 64 64 [16384 bytes]"}));
}

TEST_F(GameCenterBackendTest, RequestsAndQuestsFailAtOnce) {
  start();
  messages();
  SocialGamingManager_getRequests(kModule, true);
  settle();
  const Strings heard = messages();
  ASSERT_EQ(heard.size(), 1u);
  // This message has no short name in messages() and therefore appears by its number.
  EXPECT_EQ(heard[0], "message " + std::to_string(SocialGamingManager::kFailedToReceiveRequests) + " 1");
}

TEST_F(GameCenterBackendTest, ReportsMadeBeforeTheLoadAreJudgedAfterTheMergeInOrder) {
  // 20 % of 15 steps is 3 steps.
  startSignedIn({{"game.leadexample", 20.0}});
  // Nothing has loaded the achievements yet, so the three reports wait. Against the 3 steps
  // loaded, 2 raises nothing, 5 does, and 4 comes after 5 and raises nothing again; all three are
  // still answered as submitted.
  SocialGamingManager_setAchievementProgress(kModule, "game.leadexample", 2, false);
  SocialGamingManager_setAchievementProgress(kModule, "game.leadexample", 5, false);
  SocialGamingManager_setAchievementProgress(kModule, "game.leadexample", 4, false);
  settle();
  EXPECT_EQ(messages(), (Strings{"submitted game.leadexample", "submitted game.leadexample",
                                 "submitted game.leadexample"}));
  EXPECT_NEAR(stored("game.leadexample"), 100.0 * 5 / 15, 1e-4) << "the service keeps the best";
}

TEST_F(GameCenterBackendTest, AReportThatRaisesNothingIsSubmittedWithoutTheServiceUnlessForced) {
  startSignedIn({{"game.leadexample", 20.0}});
  // Loads the achievements first, so that the reports below are judged against the 3 steps the
  // service already holds.
  SocialGamingManager_requestAchievements(kModule);
  settle();
  messages();
  SocialGamingManager_setAchievementProgress(kModule, "game.leadexample", 3, false);
  settle();
  EXPECT_EQ(messages(), Strings{"submitted game.leadexample"});
  // The same 3 steps again, now forced. The game hears the same answer whether or not the service
  // was involved.
  SocialGamingManager_setAchievementProgress(kModule, "game.leadexample", 3, true);
  settle();
  EXPECT_EQ(messages(), Strings{"submitted game.leadexample"});
}

TEST_F(GameCenterBackendTest, UnlocksByType) {
  startSignedIn({{"game.kingslayer", 100.0}});
  SocialGamingManager_unlockAchievement(kModule, "game.leadexample", false);
  SocialGamingManager_unlockAchievement(kModule, "game.kingslayer", false);
  SocialGamingManager_unlockAchievement(kModule, "game.kingslayer", true);
  SocialGamingManager_unlockAchievement(kModule, "game.odd", false);
  SocialGamingManager_unlockAchievement(kModule, "game.unlisted", false);
  settle();
  // The order differs from that of the calls. The achievement already at 100 percent, the "secret"
  // one and the unlisted one are answered first; the step and the forced unlock follow, and only
  // the forced one is also heard as unlocked.
  EXPECT_EQ(messages(), (Strings{"submitted game.kingslayer", "submitFailed game.odd", "submitFailed game.unlisted",
                                 "submitted game.leadexample", "submitted game.kingslayer", "unlocked game.kingslayer"}));
  // One step of 15 is about 6.67 percent, far from the 100 a default achievement gets.
  EXPECT_NEAR(stored("game.leadexample"), 100.0 / 15, 1e-4) << "an unlock of an incremental is one step";
}

TEST_F(GameCenterBackendTest, OneLoadAnswersTwoRequestsAndUnlistedOnesStayAtNothing) {
  startSignedIn({{"game.cloudsnjeep", 50.0}, {"game.elsewhere", 100.0}});
  LogCapture log;
  SocialGamingManager_requestAchievements(kModule);
  // Made before the first request is answered, so both share one load and a single list is heard.
  SocialGamingManager_requestAchievements(kModule);
  settle();
  EXPECT_TRUE(log.contains("No achievement matches the remote id: game.elsewhere"));
  // Half of 20 steps is heard as "10 20". Achievements the service does not hold are listed with 0
  // steps, and the one known only to the service is logged and left out.
  EXPECT_EQ(messages(), (Strings{"achievements game.kingslayer 0 1 0 game.leadexample 0 15 0 game.odd 0 1 0 "
                                 "game.cloudsnjeep 10 20 0"}));
}

TEST_F(GameCenterBackendTest, AFailedLoadFailsWhatWaitedAndTheNextReportLoadsAgain) {
  startSignedIn({{"game.cloudsnjeep", 50.0}});
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::GameCenter, true);
  // The report and the request both wait for the same load, so its failure has to reach each of
  // them, in the order they were made.
  SocialGamingManager_setAchievementProgress(kModule, "game.cloudsnjeep", 12, false);
  SocialGamingManager_requestAchievements(kModule);
  settle();
  EXPECT_EQ(messages(), (Strings{"submitFailed game.cloudsnjeep", "achievementsFailed"}));
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::GameCenter, false);
  // The failed load must not be taken for an empty result: this report loads again, finds 10 of 20
  // steps, and raises them to 12, which is 60 percent.
  SocialGamingManager_setAchievementProgress(kModule, "game.cloudsnjeep", 12, false);
  settle();
  EXPECT_EQ(messages(), Strings{"submitted game.cloudsnjeep"});
  EXPECT_NEAR(stored("game.cloudsnjeep"), 60.0, 1e-4);
}

TEST_F(GameCenterBackendTest, ScoreListsByContextAndTheLocalEntry) {
  struct Case {
    int context;
    bool include;
    bool submitted;
    Strings heard;
  };
  const std::string p = player;
  // The order of the cases matters, because the module and the service are kept for all of them.
  // The first expects a score of 0 and so has to run before any score is sent; the later ones find
  // 700. Without the local entry just the board's name is heard, even when a score exists.
  const Case cases[] = {
      {2, true, false, {"createPlayer " + p + " Desert Fox GC", "createPlayer " + p + " Desert Fox GC", "scores game.lb.xp " + p + " 0"}},
      {2, false, false, {"scores game.lb.xp"}},
      {2, true, true, {"createPlayer " + p + " Desert Fox GC", "createPlayer " + p + " Desert Fox GC", "scores game.lb.xp " + p + " 700"}},
      {0, false, true, {"scores game.lb.xp"}},
      {0, true, true, {"createPlayer " + p + " Desert Fox GC", "scores game.lb.xp " + p + " 700"}},
  };
  start();
  messages();
  for (const Case& c : cases) {
    if (c.submitted) {
      SocialGamingManager_sendScore(kModule, kBoard, 700);
      settle();
      // Drops the answer to the sent score, so that only the score request is compared.
      messages();
    }
    SocialGamingManager_requestScores(kModule, kBoard, c.context, 4, c.include);
    settle();
    EXPECT_EQ(messages(), c.heard) << c.context << " " << c.include;
  }
}

TEST_F(GameCenterBackendTest, TimeScopesOfTheServiceAndTheViewsClose) {
  struct Case {
    int64_t framework;
    int service;
  };
  // Scopes 3 and 4 end up at the service's 2 like scope 2 itself, and 7, outside the known ones,
  // gives -1.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 2}, Case{7, -1}}) {
    EXPECT_EQ(qzbridge::ScoreHelper::serviceTimeScope(c.framework), c.service) << c.framework;
  }
  start();
  messages();
  SocialGamingManager_showAchievements(kModule);
  SocialGamingManager_showLeaderboard(kModule, kBoard, 1, 4);
  settle();
  // Two views were opened and each reports its own close; the text does not say which of them it
  // was.
  EXPECT_EQ(messages(), (Strings{"uiClosed", "uiClosed"}));
}

}  // namespace
}  // namespace dftest
