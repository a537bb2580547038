#pragma once

#include "gameobjects/components/attack/UnitAttackAoe.h"

// A bomber's area weapon (templates of attack mode 2 whose record is an area weapon).
class BomberAoeAttack : public UnitAttackAoe {};
