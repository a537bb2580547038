#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Lets a unit be supplied; the supply exchange comes with the supply behaviour.
class UnitSupplyable : public ObjectComponent {};
