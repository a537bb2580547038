#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WrapperFixture.h"
#include "gameservices/GameServicesStandIn.h"
#include "gameservices/GameServicesStore.h"
#include "wrapper/UserDefaults.h"

namespace dftest {
namespace {

using dfplatform::GameServicesStandIn;

class GameServicesStandInTest : public WrapperFixture {
 protected:
  std::string file() const { return dataDir.file("game_services.txt"); }
  // The callback writes to locals by reference, so drain() has to run it before this function
  // returns. If local is given, it receives the local player's own score, which is separate from
  // the listed ones.
  std::vector<dfplatform::GameScore> scores(GameServicesStandIn& service, const dfplatform::ScoreQuery& query,
                                            std::optional<dfplatform::GameScore>* local = nullptr) {
    std::vector<dfplatform::GameScore> out;
    service.loadScores(query, [&](const dfplatform::ScoreList& list, const std::string&) {
      out = list.scores;
      if (local) *local = list.localPlayerScore;
    });
    service.drain();
    return out;
  }
};

TEST_F(GameServicesStandInTest, ThePlayerIsNamedBySettingOrLogin) {
  dfplatform::UserDefaults::standard().setString("standin.gamecenter.player", "Desert Fox");
  GameServicesStandIn named(file());
  EXPECT_EQ(named.localPlayer().displayName, "Desert Fox");
  EXPECT_EQ(named.localPlayer().alias, "Desert Fox");
  // rfind with position 0 matches only at the start, so this tests for the prefix "G:".
  EXPECT_EQ(named.localPlayer().playerId.rfind("G:", 0), 0u);
  dfplatform::UserDefaults::standard().remove("standin.gamecenter.player");
  // This service is built after the setting is removed, so its name has to come from elsewhere.
  // The name depends on the machine, hence the test only asks that there is one.
  GameServicesStandIn login(file());
  EXPECT_FALSE(login.localPlayer().displayName.empty());
  EXPECT_NE(login.localPlayer().playerId, named.localPlayer().playerId);
}

TEST_F(GameServicesStandInTest, AchievementsOnlyRiseAndSurviveARestart) {
  {
    // The block ends the first service before the second one opens the same file.
    GameServicesStandIn service(file());
    service.reportAchievements({{"a.one", 40.0}, {"a.two", 100.0}}, [](const std::string&) {});
    // Reporting 20 after 40 must not lower the progress; the reloaded value below is still 40.
    service.reportAchievements({{"a.one", 20.0}}, [](const std::string&) {});
    service.drain();
  }
  GameServicesStandIn restarted(file());
  std::vector<dfplatform::GameAchievement> loaded;
  restarted.loadAchievements([&](const std::vector<dfplatform::GameAchievement>& list, const std::string&) { loaded = list; });
  restarted.drain();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].percentComplete, 40.0);
  EXPECT_TRUE(loaded[1].isCompleted());
}

TEST_F(GameServicesStandInTest, ScoresByTimeScopeAndRankRange) {
  // G:2 has two scores on the board, of which the better one, 300, is to be listed. The line for
  // the board "other" must not appear at all, although its value is the highest.
  dataDir.write("game_services.txt",
                "score lb G:1 500 1\n"          // long ago
                "score lb G:2 300 4102444800\n"  // in the future, so within every window
                "score lb G:2 200 4102444800\n"
                "score other G:1 900 1\n");
  GameServicesStandIn service(file());
  struct Case {
    int timeScope, from, length;
    std::vector<std::string> expected;  // player:value:rank
  };
  // Scope 2 takes in the old score; scopes 0 and 1 drop it, so G:2 moves up to rank 1. Ranges
  // count from 1 and do not change ranks: starting at 2 with length 1 gives the second row, still
  // ranked 2. A start beyond the last row gives an empty list.
  const Case cases[] = {{2, 1, 25, {"G:1:500:1", "G:2:300:2"}},
                        {0, 1, 25, {"G:2:300:1"}},
                        {1, 1, 25, {"G:2:300:1"}},
                        {2, 2, 1, {"G:2:300:2"}},
                        {2, 3, 5, {}}};
  for (const Case& c : cases) {
    dfplatform::ScoreQuery query;
    query.leaderboard = "lb";
    query.timeScope = c.timeScope;
    query.rangeLocation = c.from;
    query.rangeLength = c.length;
    std::vector<std::string> got;
    for (const auto& s : scores(service, query)) {
      got.push_back(s.playerId + ":" + std::to_string(s.value) + ":" + std::to_string(s.rank));
    }
    EXPECT_EQ(got, c.expected) << c.timeScope << " " << c.from << "+" << c.length;
  }
}

TEST_F(GameServicesStandInTest, TheLocalPlayersScoreIsItsBestEvenOutsideTheRange) {
  GameServicesStandIn service(file());
  // The best value is reported in the middle, so neither the first nor the last report would pass
  // for it.
  for (int64_t value : {120, 450, 300}) service.reportScore("lb", value, [](const std::string&) {});
  service.drain();
  dfplatform::ScoreQuery query;
  query.leaderboard = "lb";
  // One player makes one row, so a range starting at 5 is empty, yet the local score must still be
  // delivered.
  query.rangeLocation = 5;
  std::optional<dfplatform::GameScore> local;
  EXPECT_TRUE(scores(service, query, &local).empty());
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->value, 450);
  EXPECT_EQ(local->playerId, service.localPlayer().playerId);
}

TEST_F(GameServicesStandInTest, PhotosForTheLocalPlayerOnly) {
  GameServicesStandIn service(file());
  struct Result {
    int w = 0, h = 0;
    size_t bytes = 0;
    std::string error;
  };
  // Drains before returning, since the callback fills the local result by reference.
  auto photo = [&](const std::string& id) {
    Result r;
    service.loadPhoto(id, [&](int w, int h, const std::vector<unsigned char>& rgba, const std::string& error) {
      r = {w, h, rgba.size(), error};
    });
    service.drain();
    return r;
  };
  const Result mine = photo(service.localPlayer().playerId);
  // The picture is RGBA with four bytes per pixel, so the byte count has to match its size
  // exactly.
  EXPECT_EQ(mine.w * mine.h * 4, static_cast<int>(mine.bytes));
  EXPECT_GT(mine.w, 0);
  EXPECT_TRUE(mine.error.empty());
  EXPECT_FALSE(photo("G:nobody").error.empty());
}

TEST_F(GameServicesStandInTest, ADamagedFileIsSetAsideAndTheServiceStartsEmpty) {
  // Each text follows a valid achievement line in the file, and the store must still start empty:
  // one bad line rejects the whole file, not just itself. Among the bad values are a percentage
  // above 100, one that is not a number, and a score that is not numeric.
  const char* damage[] = {"achievement a.one\n", "achievement a.one 140\n", "score lb G:1 x 1\n", "badge a\n",
                          "achievement a.one nan\n"};
  // Each damaged generation is kept beside the earlier ones.
  int generation = 0;
  for (const char* text : damage) {
    dataDir.write("game_services.txt", std::string("achievement a.two 50\n") + text);
    // The capture has to exist before the store, which reads the file and logs while it is being
    // built.
    LogCapture log;
    dfplatform::GameServicesStore store(file());
    EXPECT_TRUE(store.achievements().empty()) << text;
    EXPECT_TRUE(log.contains("is damaged; set aside as")) << text;
    // The first copy ends in .bak and later ones in .bak.1, .bak.2 and so on, so the five texts
    // end at .bak.4.
    const std::string kept = file() + ".bak" + (generation > 0 ? "." + std::to_string(generation) : "");
    ++generation;
    EXPECT_EQ(readFile(kept), std::string("achievement a.two 50\n") + text);
  }
}

TEST_F(GameServicesStandInTest, SignInIsSilentUnlessItAsksAndFailsWhenSetTo) {
  struct Case {
    const char* signin;
    bool fail;
    std::vector<std::string> events;  // "view", "error", "done"
    bool signedIn;
  };
  // With "ask" the handler first gets a view to present, and "done" follows once it has been
  // presented. A failing sign-in gives one error and leaves the player signed out.
  const Case cases[] = {{"silent", false, {"done"}, true}, {"ask", false, {"view", "done"}, true},
                        {"silent", true, {"error"}, false}};
  for (const Case& c : cases) {
    // Both settings are written for each case, as they outlast the service of the case before.
    dfplatform::UserDefaults::standard().setString("standin.gamecenter.signin", c.signin);
    dfplatform::UserDefaults::standard().setBool("standin.gamecenter.fail", c.fail);
    GameServicesStandIn service(file());
    std::vector<std::string> events;
    service.setAuthenticateHandler([&](const dfplatform::AuthenticateEvent& e) {
      if (e.presentView) {
        events.push_back("view");
        // Presenting the view is what lets the sign-in go on; without this call the "ask" case
        // would have no "done" to wait for.
        e.presentView();
      } else {
        events.push_back(e.error.empty() ? "done" : "error");
      }
    });
    EXPECT_TRUE(events.empty()) << "the handler is called a frame later";
    // Three frames leave room for the two events of the "ask" case, and would also reveal surplus
    // events in the others.
    for (int i = 0; i < 3; ++i) runFrame();
    EXPECT_EQ(events, c.events) << c.signin;
    EXPECT_EQ(service.isAuthenticated(), c.signedIn) << c.signin;
  }
}

}  // namespace
}  // namespace dftest
