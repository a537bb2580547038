/*
 * Holds a reference on each non-null player while the message exists. The same player given twice
 * is counted twice and released twice, so the count balances.
 */
#include "gameevents/TwoPlayerMessage.h"

#include "gameobjects/player/Player.h"

TwoPlayerMessage::TwoPlayerMessage(GameEvent event, int argument1, int argument2, Player* player1, Player* player2)
    : Message(event, argument1, argument2), player1_(player1), player2_(player2) {
  if (player1_) {
    player1_->retain();
  }
  if (player2_) {
    player2_->retain();
  }
}

TwoPlayerMessage::~TwoPlayerMessage() {
  if (player2_) {
    player2_->release();
    player2_ = nullptr;
  }
  if (player1_) {
    player1_->release();
    player1_ = nullptr;
  }
}
