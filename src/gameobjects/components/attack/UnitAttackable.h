#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Hit reception of a unit; the reactions to hits come with the combat behaviour.
class UnitAttackable : public ObjectComponent {};
