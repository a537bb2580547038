#pragma once

#include "gameobjects/GameObject.h"

// A unit on the map. Its state and behaviour come with the unit's own code; what is here is
// what messages and task records need: a counted game object.
class Unit : public GameObject {
 protected:
  Unit() = default;
};
