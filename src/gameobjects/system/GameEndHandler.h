#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

class GameScene;
class Message;
class Player;

// Closes the match once the game-over event arrives: the debriefing in single player, the result
// popup in pass-and-play, and online the result sent to the match service with the end scene.
// Only the first game-over event of a match counts.
class GameEndHandler : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // Autoreleased. The scene is not held: it holds this handler.
  static GameEndHandler* createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players);
  ~GameEndHandler() override;

  void handleEvent(const Message& message) override;
  void gameOverSingleplayer(bool surrendered);
  // A null winner is a draw.
  void gameOverMultiplayer(Player* winner, bool surrendered);
  void onMultiplayerRestartClicked();
  void onMultiplayerQuitClicked();

 private:
  GameEndHandler() = default;

  void dismissTopPopup();
  void gameOverOnline(Player* winner, bool surrendered);
  void gameOverPassAndPlay(Player* winner, bool surrendered);
  // Stores the participant id of the side that won in the scene, for the final match file.
  void storeWinningParticipant(bool won);
  // Reads the saved match file and hands it with the results to the match service; a file that
  // cannot be read stays, with its result, for the next time the match is opened.
  void sendMatchResult(Player* winner);

  std::vector<Player*> players_;
  GameScene* gameScene_ = nullptr;
};
