/*
 * Answers game-service calls from a local store. Loads and reports are queued by post and run one
 * at a time, in order, on a worker thread, while sign-in and the two lists go through SystemDialog
 * from the caller's thread. One mutex guards the queue, the store, the player and the signed-in
 * flag; it is not recursive, so jobs release it before they call a completion, which may call back
 * in. The delayed sign-in and the dialog's answer check a weak_ptr to alive_ and do nothing once
 * the service is gone.
 */
#include "gameservices/GameServicesStandIn.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/FileUtils.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/WrapperHooks.h"

namespace dfplatform {

namespace {

constexpr int kPhotoSize = 64;

std::unique_ptr<GameServicesStandIn>& sharedSlot() {
  static std::unique_ptr<GameServicesStandIn> service;
  return service;
}

// Outlives the slot at exit; main thread only.
GameServicesStandIn* g_open = nullptr;

// 32-bit FNV-1a; the multiplication is meant to wrap. The same text gives the same number in every
// run, which stored player ids rely on.
uint32_t hashOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Wall-clock seconds since the epoch, not a steady clock, because the dates are stored and
// compared in later runs.
double now() {
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

const char* const kFailure = "The game services are not available (the stand-in is set to fail)";

}  // namespace

GameServicesStandIn& GameServicesStandIn::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<GameServicesStandIn>(cocos2d::FileUtils::getInstance()->getWritablePath() +
                                                 "game_services.txt");
    g_open = slot.get();
  }
  return *slot;
}

// g_open is cleared first, so sharedIfOpen answers null while the destructor is still finishing
// queued jobs.
void GameServicesStandIn::resetShared() {
  g_open = nullptr;
  sharedSlot().reset();
}

GameServicesStandIn* GameServicesStandIn::sharedIfOpen() { return g_open; }

GameServicesStandIn::GameServicesStandIn(std::string path) : store_(std::move(path)) {
  const std::string name = StandInSettings::gameCenterPlayer();
  // The id is derived from the name alone: the same name finds its stored scores again after a
  // restart, another name counts as another player.
  player_ = {"G:" + std::to_string(hashOf(name)), name, name};
  // Started last, when the store and player that jobs use are ready.
  worker_ = std::thread([this] { run(); });
}

// Blocks until the queued jobs have run, so their completions may still be called during
// destruction.
GameServicesStandIn::~GameServicesStandIn() {
  if (g_open == this) g_open = nullptr;
  {
    // Set under the lock, or the worker could test the flag, miss the change and then sleep
    // through the notify.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void GameServicesStandIn::post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void GameServicesStandIn::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // What was asked before the end still completes: every call is answered.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // The running job is already off the queue; busy_ tells drain that it is not finished.
    busy_ = true;
    // Jobs take mutex_ themselves, so running one with the lock held would deadlock.
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

// Not for use inside a completion: busy_ is true there, so the wait would never end.
void GameServicesStandIn::drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool GameServicesStandIn::failing() { return StandInSettings::fails(StandInSettings::Service::GameCenter); }

GamePlayer GameServicesStandIn::localPlayer() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return player_;
}

bool GameServicesStandIn::isAuthenticated() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return authenticated_;
}

// An empty handler only clears the old one. Otherwise the sign-in runs later, with whatever
// handler is set by then.
void GameServicesStandIn::setAuthenticateHandler(std::function<void(const AuthenticateEvent&)> handler) {
  authenticateHandler_ = std::move(handler);
  if (!authenticateHandler_) return;
  std::weak_ptr<bool> alive = alive_;
  WrapperHooks::later([this, alive] {
    if (!alive.expired()) handleSignIn();
  });
}

void GameServicesStandIn::handleSignIn() {
  // Called through a copy, so a handler that replaces itself does not destroy the function that is
  // running.
  const auto handler = authenticateHandler_;
  if (!handler) return;
  if (failing()) {
    handler({nullptr, kFailure});
    return;
  }
  if (isAuthenticated() || !StandInSettings::gameCenterAsksToSignIn()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      authenticated_ = true;
    }
    handler({});
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Nothing is shown yet: the handler receives a function that opens the question, and decides
  // when to call it.
  handler({[this, alive] {
             SystemDialog::ask("Game Centre", "Sign in as " + localPlayer().displayName + "?", "Sign in", "Cancel",
                               [this, alive](const std::string& answer) {
                                 if (alive.expired()) return;
                                 {
                                   std::lock_guard<std::mutex> lock(mutex_);
                                   // Only "1" signs in. The handler gets the same empty event for
                                   // either answer, so it has to ask isAuthenticated().
                                   authenticated_ = answer == "1";
                                 }
                                 if (authenticateHandler_) authenticateHandler_({});
                               });
           },
           ""});
}

void GameServicesStandIn::loadAchievements(AchievementsLoaded done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, done] {
    if (fail) return done({}, kFailure);
    std::vector<GameAchievement> list;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      list = store_.achievements();
    }
    done(list, "");
  });
}

void GameServicesStandIn::reportAchievements(const std::vector<GameAchievement>& achievements, Done done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, achievements, done] {
    if (fail) return done(kFailure);
    bool stored = true;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // report stands left of && so that it runs even after a failure. If one of three fails, the
      // other two stay stored and the caller gets one error.
      for (const GameAchievement& a : achievements) stored = store_.report(a) && stored;
    }
    done(stored ? "" : "The achievement could not be stored");
  });
}

void GameServicesStandIn::reportScore(const std::string& leaderboard, int64_t value, Done done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, leaderboard, value, done] {
    if (fail) return done(kFailure);
    bool stored = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The rank is left at 0; bestScores works it out at each query.
      stored = store_.addScore({leaderboard, player_.playerId, value, 0, now()});
    }
    done(stored ? "" : "The score could not be stored");
  });
}

// The caller holds mutex_; locking here would deadlock. Returns each player's best score, highest
// first.
std::vector<GameScore> GameServicesStandIn::bestScores(const std::string& leaderboard, int timeScope) const {
  // Scope 0 covers the last 24 hours and 1 the last seven days, counted back from now rather than
  // from midnight; other values set no practical limit.
  const double since = timeScope == 0 ? now() - 86400.0 : timeScope == 1 ? now() - 7 * 86400.0 : -1.0;
  std::map<std::string, GameScore> best;
  for (const GameScore& s : store_.scores()) {
    if (s.leaderboard != leaderboard || s.date < since) continue;
    auto found = best.find(s.playerId);
    // Strictly greater, so the earlier of two equal scores is kept.
    if (found == best.end() || s.value > found->second.value) best[s.playerId] = s;
  }
  std::vector<GameScore> ranked;
  for (const auto& entry : best) ranked.push_back(entry.second);
  std::stable_sort(ranked.begin(), ranked.end(), [](const GameScore& a, const GameScore& b) { return a.value > b.value; });
  // Ties get separate ranks: 300, 300, 100 become 1, 2, 3, with equal values in player id order
  // from the map.
  for (size_t i = 0; i < ranked.size(); ++i) ranked[i].rank = static_cast<int64_t>(i + 1);
  return ranked;
}

void GameServicesStandIn::loadScores(const ScoreQuery& query, ScoresLoaded done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, query, done] {
    if (fail) return done({}, kFailure);
    if (query.leaderboard.empty()) return done({}, "No leaderboard was given");
    ScoreList list;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Every player on this desktop is the local one, so friends and everybody list the same.
      for (const GameScore& s : bestScores(query.leaderboard, query.timeScope)) {
        // Set before the range test, so the player's own score is returned even when it lies
        // outside the requested ranks.
        if (s.playerId == player_.playerId) list.localPlayerScore = s;
        // Ranks start at 1 and the end is exclusive: location 11 with length 10 gives ranks 11 to
        // 20. The cast makes the sum 64-bit.
        if (s.rank >= query.rangeLocation && s.rank < static_cast<int64_t>(query.rangeLocation) + query.rangeLength) {
          list.scores.push_back(s);
        }
      }
    }
    done(list, "");
  });
}

void GameServicesStandIn::loadPlayers(const std::vector<std::string>& playerIds, PlayersLoaded done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, playerIds, done] {
    if (fail) return done({}, kFailure);
    std::vector<GamePlayer> players;
    const GamePlayer local = localPlayer();
    // Unknown ids are left out without an error, so the result can be shorter than the request.
    for (const std::string& id : playerIds) {
      if (id == local.playerId) players.push_back(local);
    }
    done(players, "");
  });
}

void GameServicesStandIn::loadPhoto(const std::string& playerId, PhotoLoaded done) {
  const bool fail = failing();  // the settings are the main thread's
  post([this, fail, playerId, done] {
    if (fail) return done(0, 0, {}, kFailure);
    if (playerId != localPlayer().playerId) return done(0, 0, {}, "Unknown player");
    // A badge of the player's own colour, lighter towards the middle.
    const uint32_t hash = hashOf(playerId);
    std::vector<unsigned char> rgba(static_cast<size_t>(kPhotoSize * kPhotoSize * 4));
    for (int y = 0; y < kPhotoSize; ++y) {
      for (int x = 0; x < kPhotoSize; ++x) {
        const int dx = x - kPhotoSize / 2;
        const int dy = y - kPhotoSize / 2;
        // 96 at the centre, falling to 0 once the squared distance reaches 768, about 28 pixels
        // out. A corner gives 96 - 2048 / 8, which is negative and cut to 0.
        const int light = std::max(0, 96 - (dx * dx + dy * dy) / 8);
        unsigned char* p = &rgba[static_cast<size_t>((y * kPhotoSize + x) * 4)];
        // Each channel takes seven bits of the hash, 0 to 127, so the base colour stays dark
        // enough for the lighter middle to show.
        p[0] = static_cast<unsigned char>(std::min(255, static_cast<int>(hash & 0x7f) + light));
        p[1] = static_cast<unsigned char>(std::min(255, static_cast<int>((hash >> 8) & 0x7f) + light));
        p[2] = static_cast<unsigned char>(std::min(255, static_cast<int>((hash >> 16) & 0x7f) + light));
        p[3] = 255;
      }
    }
    done(kPhotoSize, kPhotoSize, rgba, "");
  });
}

void GameServicesStandIn::showAchievements(std::function<void()> closed) {
  std::string text;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const GameAchievement& a : store_.achievements()) {
      // The cast cuts the fraction off, so 99.9 shows as 99 % and 100 appears only when complete.
      text += a.identifier + ": " + std::to_string(static_cast<int>(a.percentComplete)) + " %\n";
    }
  }
  if (text.empty()) text = "No achievements yet.";
  SystemDialog::ask("Achievements", text, "", "Close", [closed](const std::string&) {
    if (closed) closed();
  });
}

// The text is built under the lock and the dialog opened after it is released. Scores stored under
// another player id show that id instead of a name.
void GameServicesStandIn::showLeaderboard(const std::string& leaderboard, int timeScope, std::function<void()> closed) {
  std::string text;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const GameScore& s : bestScores(leaderboard, timeScope)) {
      text += std::to_string(s.rank) + ". " + (s.playerId == player_.playerId ? player_.displayName : s.playerId) + "  " +
              std::to_string(s.value) + "\n";
    }
  }
  if (text.empty()) text = "No scores yet.";
  SystemDialog::ask("Leaderboard", text, "", "Close", [closed](const std::string&) {
    if (closed) closed();
  });
}

}  // namespace dfplatform
