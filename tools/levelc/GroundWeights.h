#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace levelc {

// How much of each ground layer a terrain shows over the sand base: r = sand waves, g = bare ground,
// b = grass. The loading scene's splatting shader mixes the layers by these channels.
using GroundWeights = std::array<uint8_t, 3>;

// False for a terrain the table does not know, so a new terrain cannot silently bake as plain sand.
bool groundWeightsFor(const std::string& terrain, GroundWeights& weights);

}  // namespace levelc
