#pragma once

#include "2d/Scene.h"
#include "scenes/StartSettings.h"

// The loading scene that leads into a match. Only what it is asked to load so far; the loading
// steps come with the match assembly.
class LoadingSceneGame : public cocos2d::Scene {
 public:
  // Autoreleased.
  static LoadingSceneGame* create(int levelId, const StartSettings& startSettings, bool showAi);

  int getLevelId() const { return levelId_; }
  const StartSettings& getStartSettings() const { return startSettings_; }
  bool getShowAi() const { return showAi_; }

 protected:
  LoadingSceneGame() = default;

 private:
  int levelId_ = 0;
  StartSettings startSettings_;
  bool showAi_ = false;
};
