#pragma once

namespace dunefront {

// The faction a player takes when a level is started without the menus (the command line, tools):
// the level's first side that is not the neutral one; -1 when the level is unknown or has none.
int firstPlayableFaction(int levelId);

}  // namespace dunefront
