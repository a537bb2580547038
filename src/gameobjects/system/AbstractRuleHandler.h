#pragma once

#include <string>

#include "base/Ref.h"

class GameScene;
class HexMap;
class Player;

// Base of the rules that end a match. The first decision with a winner is final; a draw keeps no
// winner, so a later decision runs the sequence again. The interface is blocked, the end music
// plays and the map zooms slowly out until the game-over event is raised after a short delay.
class AbstractRuleHandler : public cocos2d::Ref {
 public:
  ~AbstractRuleHandler() override;

  // Keeps the scene (not held) and the map that is current now.
  bool initHandler(GameScene* gameScene);

  // Declares the result; a null winner is a draw.
  void triggerGameOver(Player* winner);
  void playMusic();
  // Per-frame scheduler callback while the result shows.
  void zoomOut(float dt);
  // The action callback after the delay: raises EVENT_GAME_OVER naming the winner.
  void onGameOver();

  // Stops the zoom and the delayed game over, so neither reaches a scene that is going away.
  void disable();

  // What the result subtitle says to this device's player.
  std::string getResultText() const;
  Player* getWinner() const { return winner_; }
  bool isMusicPlayed() const { return musicPlayed_; }

 protected:
  AbstractRuleHandler() = default;

  void showResult(const std::string& text);

  GameScene* gameScene_ = nullptr;
  Player* winner_ = nullptr;
  bool musicPlayed_ = true;
  HexMap* map_ = nullptr;
};
