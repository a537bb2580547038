#pragma once

#include <cstdint>

namespace dunefront {

// Seeds every generator play can draw from: the game's, the framework's shared one (voices,
// hints), the music's picks, the scripts' math.random and the computer players' own
// generators, so a run with a given seed replays exactly.
void seedGenerators(uint64_t seed);

}  // namespace dunefront
