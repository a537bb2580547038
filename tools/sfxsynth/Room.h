#pragma once

#include "LayerRenderer.h"

namespace sfx {

// A stereo room: both channels' sum feeds one bank of damped comb filters and all-pass diffusers per
// channel, the right bank's delays a few samples longer than the left's, so the two tails are
// decorrelated and the voices gain width without moving. `size` (0 … 1) sets how long the tail rings,
// `mix` how much of it joins the dry sound. A mono buffer gets the left bank only.
void addRoom(double size, double mix, Buffer& buffer);

}  // namespace sfx
