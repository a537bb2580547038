#pragma once

#include "gameobjects/GameObject.h"

// One side of a match. Its state and behaviour come with the player's own code; what is here
// is what messages need: a counted game object.
class Player : public GameObject {
 protected:
  Player() = default;
};
