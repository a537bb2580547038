#pragma once

// How a match was started from the menus: the mode, the faction the local side plays and the
// gold each side starts with. Copied into the scenes that restart or close the match.
struct StartSettings {
  int mode = 0;
  int faction = 0;
  int startGold = 0;
};
