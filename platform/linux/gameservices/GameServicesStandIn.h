#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gameservices/GameServicesStore.h"
#include "gameservices/GameServicesTypes.h"

namespace dfplatform {

// The game-services stand-in: one local player, signed in silently (or after a question, with
// "standin.gamecenter.signin" = "ask"), whose achievements and scores live in
// "game_services.txt" in the data directory. Loads and reports complete on the service's
// worker thread, as a phone's would; the authenticate handler and the two views answer on the
// main thread. "standin.gamecenter.fail" makes every call fail with an error.
class GameServicesStandIn {
 public:
  using Done = std::function<void(const std::string& error)>;
  using AchievementsLoaded = std::function<void(const std::vector<GameAchievement>&, const std::string& error)>;
  using ScoresLoaded = std::function<void(const ScoreList&, const std::string& error)>;
  using PlayersLoaded = std::function<void(const std::vector<GamePlayer>&, const std::string& error)>;
  using PhotoLoaded =
      std::function<void(int width, int height, const std::vector<unsigned char>& rgba, const std::string& error)>;

  static GameServicesStandIn& shared();
  // Tests: the next shared() is a new start over the data directory.
  static void resetShared();
  // The shared service, or null when none runs (before the first use, at exit).
  static GameServicesStandIn* sharedIfOpen();

  explicit GameServicesStandIn(std::string path);
  ~GameServicesStandIn();
  GameServicesStandIn(const GameServicesStandIn&) = delete;
  GameServicesStandIn& operator=(const GameServicesStandIn&) = delete;

  // Thread-safe.
  GamePlayer localPlayer() const;
  bool isAuthenticated() const;

  // Main thread. The handler is called a frame later, and again when a sign-in view ends.
  void setAuthenticateHandler(std::function<void(const AuthenticateEvent&)> handler);

  // Completions run on the worker thread.
  void loadAchievements(AchievementsLoaded done);
  void reportAchievements(const std::vector<GameAchievement>& achievements, Done done);
  void reportScore(const std::string& leaderboard, int64_t value, Done done);
  void loadScores(const ScoreQuery& query, ScoresLoaded done);
  void loadPlayers(const std::vector<std::string>& playerIds, PlayersLoaded done);
  void loadPhoto(const std::string& playerId, PhotoLoaded done);

  // Main thread: the lists as a dialog; closed runs when the player closes it.
  void showAchievements(std::function<void()> closed);
  void showLeaderboard(const std::string& leaderboard, int timeScope, std::function<void()> closed);

  // Tests: waits until the worker has run everything queued so far.
  void drain();

 private:
  void post(std::function<void()> job);
  void run();
  static bool failing();
  void handleSignIn();
  std::vector<GameScore> bestScores(const std::string& leaderboard, int timeScope) const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  GameServicesStore store_;
  GamePlayer player_;
  bool authenticated_ = false;
  std::function<void(const AuthenticateEvent&)> authenticateHandler_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread worker_;
};

}  // namespace dfplatform
