#pragma once

#include "gameevents/Message.h"

class Player;

// An event about one player (null allowed), kept alive until the message is gone.
class PlayerMessage : public Message {
 public:
  PlayerMessage(GameEvent event, int argument1, int argument2, Player* player);
  ~PlayerMessage() override;

  Player* getPlayer() const { return player_; }

 private:
  Player* player_;
};
