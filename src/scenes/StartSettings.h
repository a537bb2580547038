#pragma once

#include <string>

class DataInputStream;
class DataOutputStream;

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

  // The savegame's start-settings section: mode and flag as int8, faction and gold as int32; the
  // text and the number stay in memory. The version changes nothing. False (logged) when the mode
  // or the flag does not fit its byte.
  bool write(DataOutputStream* out, int version) const;
  // False (logged, the settings unchanged) for a section cut short or a mode no match has.
  bool read(DataInputStream* in, int version);

  template <class V>
  void fields(V& v) {
    v.i8("mode", mode);
    v.i8("settingsFlag", settingsFlag);
    v.i32("faction", faction);
    v.i32("startGold", startGold);
    if constexpr (V::kReading) {
      v.check(mode == 0 || mode == 2 || mode == 3 || mode == 6, "mode", "is no game mode");
    }
  }
};
