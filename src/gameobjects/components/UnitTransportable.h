#pragma once

#include "gameobjects/components/UnitTransport.h"

// The cargo side of transport: a unit that can board a transporter.
class UnitTransportable : public UnitTransport {};
