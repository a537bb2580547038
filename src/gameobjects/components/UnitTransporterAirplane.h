#pragma once

#include "gameobjects/components/UnitTransporter.h"

// The transporter side of an aircraft that carries units.
class UnitTransporterAirplane : public UnitTransporter {};
