#pragma once

#include "gameobjects/components/UnitMovement.h"

// An aircraft's movement.
class UnitMovementAirplane : public UnitMovement {};
