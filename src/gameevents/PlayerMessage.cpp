/*
 * Retains a non-null player for the message's lifetime, which covers the wait in the dispatcher's
 * queue.
 */
#include "gameevents/PlayerMessage.h"

#include "gameobjects/player/Player.h"

PlayerMessage::PlayerMessage(GameEvent event, int argument1, int argument2, Player* player)
    : Message(event, argument1, argument2), player_(player) {
  if (player_) {
    player_->retain();
  }
}

PlayerMessage::~PlayerMessage() {
  if (player_) {
    player_->release();
    player_ = nullptr;
  }
}
