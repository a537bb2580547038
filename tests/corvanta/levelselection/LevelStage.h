#pragma once

#include <memory>
#include <string>

#include "UiStage.h"
#include "WritableDir.h"

namespace cocos2d {
class Node;
}

namespace levelstage {

// Fixture levels, compiled into the level table by LevelStage.
enum FixtureLevel {
  // Single-player campaign, first side "L"; briefing image; money 1000..5000, default 3000.
  LEVEL_SINGLE = 9101,
  // Single-player campaign, first side "X"; no briefing image; a name far wider than the plate;
  // money fixed at 2000.
  LEVEL_PLAIN = 9102,
  // Multiplayer campaign: a neutral side first, then "X" and "L"; money 1000..5000, default 2600.
  LEVEL_VERSUS = 9201,
  // Multiplayer campaign with one side besides the neutral one.
  LEVEL_LONE = 9202,
};

// The menus' stage for the level selection: the engine headless at a phone's frame size with the
// interface, menu, mission and flag sheets, the English texts, the digit-atlas factor of the
// frame's graphics set, a fresh profile whose writable folder (savegames included) is a temporary
// one, and the fixture levels.
class LevelStage {
 public:
  explicit LevelStage(float width = 480.0f, float height = 320.0f, bool offscreenGL = false);
  ~LevelStage();
  LevelStage(const LevelStage&) = delete;
  LevelStage& operator=(const LevelStage&) = delete;

  dftest::UiStage& ui() { return *ui_; }
  void seconds(float s);
  void tapCentre(const cocos2d::Node* node);
  // The savegame of the level's slot 0, as the game names it, with made-up bytes.
  void writeSavegame(int levelId);
  bool savegameExists(int levelId) const;
  void setPerfect(int levelId);

 private:
  std::unique_ptr<dftest::UiStage> ui_;
  dftest::WritableDir writable_;
  float savedNumberFactor_ = 2.0f;
};

}  // namespace levelstage
