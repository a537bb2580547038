#pragma once

#include <optional>

class GameScene;
class HexMap;

namespace dunefront {

// The match that the command line's --level opens in place of the menus: single player, the
// level's first side for the profile, the baked ground, the whole map in view.
class LevelView {
 public:
  static void setRequestedLevel(std::optional<int> levelId) { requestedLevel_ = levelId; }
  static std::optional<int> getRequestedLevel() { return requestedLevel_; }
  // Set when the requested match could not be built: the run ends with an error.
  static bool startFailed() { return startFailed_; }
  static void setStartFailed(bool failed) { startFailed_ = failed; }

  // Null, with a log line, for an unknown level or a level file, table or match that is refused.
  static GameScene* open(int levelId);
  // Zoomed out until the whole map fits, turned as the screen shows it, and centred.
  static void fitWholeMap(HexMap* map);

 private:
  static std::optional<int> requestedLevel_;
  static bool startFailed_;
};

}  // namespace dunefront
