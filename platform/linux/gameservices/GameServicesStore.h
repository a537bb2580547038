#pragma once

#include <string>
#include <vector>

#include "gameservices/GameServicesTypes.h"

namespace dfplatform {

// The player's achievements and scores on disk, in the data directory. Written whole through a
// temporary file after every change; a damaged file is set aside as ".bak" and the service
// starts empty. Not thread-safe: its owner locks.
class GameServicesStore {
 public:
  explicit GameServicesStore(std::string path);

  const std::vector<GameAchievement>& achievements() const { return achievements_; }
  const std::vector<GameScore>& scores() const { return scores_; }

  // Progress only rises; false when the file could not be written (nothing changes then).
  bool report(const GameAchievement& achievement);
  bool addScore(const GameScore& score);

 private:
  void load();
  bool save(const std::vector<GameAchievement>& achievements, const std::vector<GameScore>& scores) const;

  std::string path_;
  std::vector<GameAchievement> achievements_;
  std::vector<GameScore> scores_;
};

}  // namespace dfplatform
