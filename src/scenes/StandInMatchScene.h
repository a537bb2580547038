#pragma once

#include <optional>

#include "2d/Scene.h"

class HexMap;

namespace dunefront {

// Temporary match view, until the game scene is built: a level's map with its players, its
// units, the fog of player 0 and the baked ground, the whole map in view and centred. No turn
// runs. The grid key shows and hides the grid.
class StandInMatchScene : public cocos2d::Scene {
 public:
  // Null, with a log line, for an unknown level or a level file, table or placement that is
  // refused.
  static StandInMatchScene* create(int levelId);

  // The level the command line asked for, if any; the launch opens this view instead of the menus.
  static void setRequestedLevel(std::optional<int> levelId) { requestedLevel_ = levelId; }
  static std::optional<int> getRequestedLevel() { return requestedLevel_; }
  // Set when the requested view could not be built: the run ends with an error.
  static bool startFailed() { return startFailed_; }
  static void setStartFailed(bool failed) { startFailed_ = failed; }

  bool initWithLevel(int levelId);
  HexMap* getMap() const { return map_; }

 protected:
  StandInMatchScene() = default;

 private:
  static bool loadLevel(int levelId);
  static void switchToGameSounds();
  bool makePlayers(int levelId);
  void placeUnits(int levelId);
  void addGroundAndCamera(int levelId);
  void listenForGridKey();

  static std::optional<int> requestedLevel_;
  static bool startFailed_;
  HexMap* map_ = nullptr;
};

}  // namespace dunefront
