#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Answers a tap on the map while its unit is selected; the handling comes with the map input.
class HandleNewMapSelection : public ObjectComponent {};
