#pragma once

#include "gameobjects/components/attack/UnitAttack.h"

// A bomber's weapon against one target (templates of attack mode 2).
class BomberAttack : public UnitAttack {};
