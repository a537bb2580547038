#pragma once

#include "gameevents/Message.h"

class Player;

// An event about two players, both kept alive until the message is gone.
class TwoPlayerMessage : public Message {
 public:
  TwoPlayerMessage(GameEvent event, int argument1, int argument2, Player* player1, Player* player2);
  ~TwoPlayerMessage() override;

  Player* getPlayer1() const { return player1_; }
  Player* getPlayer2() const { return player2_; }

 private:
  Player* player1_;
  Player* player2_;
};
