#pragma once

#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

// The online level selection: the carousel of the multiplayer maps, no savegame to continue, and
// a signed-in game-centre player before every start.
class LevelSelectionSceneOnlineMP : public AbstractLevelSelectionScene {
 public:
  // Autoreleased, or null when the frame or the carousel cannot be built.
  static LevelSelectionSceneOnlineMP* create(bool newBackground);
  bool initSceneOnlineMP(bool newBackground);
  void onEnter() override;
  void onExit() override;
  bool continueLevel(int levelId) override;
  // Always false, so the page keeps its popup: with a player the loading scene follows at once,
  // without one a login is asked for and the scene stays.
  bool startLevel(int levelId, const StartSettings& startSettings) override;
  void onExitAnimationFinished() override;

 protected:
  LevelSelectionSceneOnlineMP() = default;
};
