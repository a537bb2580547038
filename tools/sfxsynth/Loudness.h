#pragma once

#include "LayerRenderer.h"

namespace sfx {

// The RMS of the loudest `window` seconds (stepped by a tenth of the window) over every channel, or of
// the whole buffer when it is shorter.
double loudestRms(const Buffer& buffer, double window);

// Scales the buffer so its loudest 10 s have `targetDb` RMS, then holds every sample at or below
// `ceilingDb` with a gain that bends down ahead of a peak (5 ms) and recovers slowly (0.1 s), so the
// level stays matched between pieces without a clipped or distorted sample.
void matchLoudness(double targetDb, double ceilingDb, Buffer& buffer);

}  // namespace sfx
