#pragma once

#include <cstdint>

// The side chosen in the single-player menus, carried between the level selection, the shop and
// the way back from a match.
enum SelectedFaction : int32_t {
  SELECTED_FACTION_NONE = 0,
  SELECTED_FACTION_TUTORIAL = 1,
  SELECTED_FACTION_FIRST = 2,
  SELECTED_FACTION_SECOND = 3,
};
