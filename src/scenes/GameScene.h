#pragma once

#include <string>

#include "2d/Scene.h"
#include "scenes/StartSettings.h"

class GlobalHud;
class Player;
class TurnHandler;

namespace qzutil {
class TurnbasedMatch;
}

// The scene of a running match. Only what the game rules read of it so far: the HUD of the
// match, its mode, its level, whether it is the tutorial, the start settings and the hooks that
// save the match.
class GameScene : public cocos2d::Scene {
 public:
  // The HUD of the running match; null outside a match.
  static GlobalHud* globalHud_;
  static GlobalHud* getGlobalHud() { return globalHud_; }

  // Autoreleased.
  static GameScene* create();
  ~GameScene() override;

  // 0 single player, 2 pass-and-play, 3 online turn-based match, 6 lobby-based online mode.
  int getGameMode() const { return gameMode_; }
  void setGameMode(int mode) { gameMode_ = mode; }
  bool isMultiplayerMode() const;
  const StartSettings& getStartSettings() const { return startSettings_; }
  void setStartSettings(const StartSettings& settings) { startSettings_ = settings; }
  // The local player (see Utility::getProfilePlayer).
  Player* getProfilePlayer() const;
  // Writes the match's savegame; the stand-in writes nothing yet.
  virtual void saveGame() {}
  // Copies the local player's gold and experience into the profile; the stand-in keeps none yet.
  virtual void savePlayerStats() {}
  int getLevelId() const { return levelId_; }
  void setLevelId(int levelId) { levelId_ = levelId; }
  bool isTutorial() const { return tutorial_; }
  void setIsTutorial(bool tutorial) { tutorial_ = tutorial; }
  // What the match's abilities have paid into the winner's pool.
  void incPrizePool(float amount) { prizePool_ += amount; }
  float getPrizePool() const { return prizePool_; }
  bool isPrizePoolClaimed() const { return prizePoolClaimed_; }
  void setPrizePoolClaimed() { prizePoolClaimed_ = true; }
  // The online match being played (held); null outside mode 3.
  qzutil::TurnbasedMatch* getTBMPMatchData() const { return tbmpMatch_; }
  void setTBMPMatchData(qzutil::TurnbasedMatch* match);
  // An online match the service already reports as over.
  bool isCompletedTBMPMatch() const;
  // The participant id that won the online match; empty while it runs.
  const std::string& getWinningParticipantID() const { return winningParticipantId_; }
  void setWinningParticipantID(const std::string& participantId) { winningParticipantId_ = participantId; }
  // The profile's experience in the modes that earn it (0, 3 and 6); 0 otherwise.
  int loadXp() const;
  // The battle XP gathered in this match.
  int getXp() const { return battleXp_; }
  void setXp(int xp) { battleXp_ = xp; }
  void addXp(int amount) { battleXp_ += amount; }
  // The match's turn cycle; null before the match is built and after it is taken down. Not
  // held: whoever builds the match owns it and clears it here first.
  TurnHandler* getTurnHandler() const { return turnHandler_; }
  void setTurnHandler(TurnHandler* turnHandler) { turnHandler_ = turnHandler; }

 protected:
  GameScene() = default;

 private:
  int gameMode_ = 0;
  int levelId_ = 0;
  StartSettings startSettings_;
  bool tutorial_ = false;
  float prizePool_ = 0.0f;
  bool prizePoolClaimed_ = false;
  qzutil::TurnbasedMatch* tbmpMatch_ = nullptr;
  std::string winningParticipantId_;
  TurnHandler* turnHandler_ = nullptr;
  int battleXp_ = 0;
};
