#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Base of the two sides of loading and unloading, cargo and transporter; the cycles come with
// the transport behaviour.
class UnitTransport : public ObjectComponent {};
