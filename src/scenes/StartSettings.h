#pragma once

#include <string>

// How a match was started from the menus: the mode, the flag the level selection sets when it
// offered the multiplayer settings, the faction the starting side plays and the gold each side
// starts with. The text and the number ride along with the settings; no match reads them. Copied
// by value into the scenes that start, restart or close the match.
struct StartSettings {
  int mode = 0;
  int settingsFlag = 0;
  // -1: none chosen, which no match can be built from.
  int faction = 0;
  int startGold = 0;
  std::string text;
  int number = 0;
};
