#pragma once

#include "2d/Scene.h"
#include "scenes/StartSettings.h"

class GameScene;
class Player;

namespace qzutil {
class TurnbasedMatch;
}

// The end of an online match. Only what it keeps of the match so far: the match, the result, the
// level, the settings for a rematch and the prize pool; the panels come with the menus.
class MultiplayerEndScene : public cocos2d::Scene {
 public:
  // Autoreleased. The game scene may be null (a finished match opened again) and is not kept;
  // the match is held.
  static MultiplayerEndScene* create(GameScene* gameScene, qzutil::TurnbasedMatch* match, bool won, Player* localPlayer,
                                     int levelId, const StartSettings& startSettings, float prizePool,
                                     bool prizePoolClaimed);
  ~MultiplayerEndScene() override;

  qzutil::TurnbasedMatch* getMatch() const { return match_; }
  bool isWon() const { return won_; }
  int getLevelId() const { return levelId_; }
  const StartSettings& getStartSettings() const { return startSettings_; }
  float getPrizePool() const { return prizePool_; }
  bool isPrizePoolClaimed() const { return prizePoolClaimed_; }

 protected:
  MultiplayerEndScene() = default;

 private:
  qzutil::TurnbasedMatch* match_ = nullptr;
  bool won_ = false;
  int levelId_ = 0;
  StartSettings startSettings_;
  float prizePool_ = 0.0f;
  bool prizePoolClaimed_ = false;
};
