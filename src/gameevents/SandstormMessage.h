/*
 * Carries a sandstorm's id and tile in fields of its own; both base arguments are 0, so receivers
 * need the getters here.
 */
#pragma once

#include "gameevents/Message.h"

// A sandstorm starting or ending at a tile.
class SandstormMessage : public Message {
 public:
  SandstormMessage(GameEvent event, int sandstormId, int posX, int posY)
      : Message(event, 0, 0), posX_(posX), posY_(posY), sandstormId_(sandstormId) {}

  int getPosX() const { return posX_; }
  int getPosY() const { return posY_; }
  int getSandstormId() const { return sandstormId_; }

 private:
  int posX_;
  int posY_;
  int sandstormId_;
};
