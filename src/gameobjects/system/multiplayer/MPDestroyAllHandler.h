#pragma once

#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/system/AbstractRuleHandler.h"

class GameScene;
class Message;
class Player;

// The rule of the multiplayer modes: a side without units (mines aside) or without leaders
// loses, a side that surrendered loses, and in pass-and-play two stuck sides draw. It listens
// last of all receivers, so it judges the state every other receiver has left behind.
class MPDestroyAllHandler : public AbstractRuleHandler, public IGameEventReceiver {
 public:
  static constexpr int kEventPriority = 1000;

  // Autoreleased, or null when initialisation fails.
  static MPDestroyAllHandler* createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players);
  ~MPDestroyAllHandler() override;

  bool initWithPlayers(GameScene* gameScene, const std::vector<Player*>& players);
  void handleEvent(const Message& message) override;
  // Whether the player's state ended the game.
  bool checkAndHandlePlayerState(Player* player);

 private:
  MPDestroyAllHandler() = default;

  bool isJudging() const;
  // The opponent of the message's player first, then the player itself.
  void checkBothSides(Player* player);
  // Only both sides at the same screen can be stuck together; the online modes judge less.
  bool isPassAndPlay() const;

  std::vector<Player*> players_;
};
