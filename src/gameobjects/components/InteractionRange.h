#pragma once

#include "gameobjects/components/ObjectComponent.h"

// The tiles an armed unit can interact with; the markers come with the interaction behaviour.
class InteractionRange : public ObjectComponent {};
