/*
 * Keeps achievements and scores as text, one record per line with fields separated by spaces. load
 * takes the file in whole or not at all. Each change is made on a copy, saved, and only then moved
 * into the members, so memory never runs ahead of the disk.
 */
#include "gameservices/GameServicesStore.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "wrapper/RecordFile.h"

namespace dfplatform {

namespace {

// True when nothing but white space is left; "achievement a 50 x" has a field too many and counts
// as damage.
bool endsClean(std::istringstream& fields) {
  std::string rest;
  return !(fields >> rest);
}

}  // namespace

GameServicesStore::GameServicesStore(std::string path) : path_(std::move(path)) { load(); }

void GameServicesStore::load() {
  std::ifstream in(path_);
  if (!in) return;
  // Read into locals, so one bad line leaves the members empty rather than half filled.
  std::vector<GameAchievement> achievements;
  std::vector<GameScore> scores;
  bool damaged = false;
  std::string line;
  while (!damaged && std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "achievement") {
      GameAchievement a;
      // The range is checked only after the fields were read; 101 percent is damage, not something
      // to clamp.
      damaged = !(fields >> a.identifier >> a.percentComplete) || !endsClean(fields) || !isRecordWord(a.identifier) ||
                !std::isfinite(a.percentComplete) || a.percentComplete < 0 || a.percentComplete > 100;
      if (!damaged) achievements.push_back(a);
    } else if (kind == "score") {
      GameScore s;
      damaged = !(fields >> s.leaderboard >> s.playerId >> s.value >> s.date) || !endsClean(fields) ||
                !isRecordWord(s.leaderboard) || !isRecordWord(s.playerId) || !std::isfinite(s.date);
      if (!damaged) scores.push_back(s);
    } else {
      damaged = true;
    }
  }
  in.close();
  if (damaged) {
    setAsideDamagedFile(path_, "Game services");
    return;
  }
  achievements_ = std::move(achievements);
  scores_ = std::move(scores);
}

bool GameServicesStore::save(const std::vector<GameAchievement>& achievements,
                             const std::vector<GameScore>& scores) const {
  std::ostringstream text;
  // 17 significant digits bring a double back exactly. With the default six, a date of
  // 1700000000.25 would be written as 1.7e+09.
  text.precision(17);
  for (const GameAchievement& a : achievements) text << "achievement " << a.identifier << " " << a.percentComplete << "\n";
  for (const GameScore& s : scores) {
    text << "score " << s.leaderboard << " " << s.playerId << " " << s.value << " " << s.date << "\n";
  }
  return cocos2d::AtomicFile::write(path_, text.str());
}

bool GameServicesStore::report(const GameAchievement& achievement) {
  // The same check as in load: an id that load would refuse must not be written, or the whole file
  // would be set aside at the next start.
  if (!isRecordWord(achievement.identifier)) return false;
  std::vector<GameAchievement> next = achievements_;
  bool known = false;
  for (GameAchievement& a : next) {
    if (a.identifier != achievement.identifier) continue;
    known = true;
    // With 40 stored, a report of 30 leaves 40 and still returns true; 150 is stored as 100.
    if (achievement.percentComplete > a.percentComplete) a.percentComplete = std::fmin(achievement.percentComplete, 100.0);
  }
  // fmax returns the other operand for a NaN, so a new achievement reported with NaN starts at 0.
  if (!known) next.push_back({achievement.identifier, std::fmin(std::fmax(achievement.percentComplete, 0.0), 100.0)});
  if (!save(next, scores_)) return false;
  achievements_ = std::move(next);
  return true;
}

// Every score is appended, even a lower one or a repeat; choosing the best is left to the reader
// of scores().
bool GameServicesStore::addScore(const GameScore& score) {
  if (!isRecordWord(score.leaderboard) || !isRecordWord(score.playerId)) return false;
  std::vector<GameScore> next = scores_;
  next.push_back(score);
  if (!save(achievements_, next)) return false;
  scores_ = std::move(next);
  return true;
}

}  // namespace dfplatform
