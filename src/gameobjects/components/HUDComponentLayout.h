#pragma once

#include <vector>

#include "base/Types.h"

// The unit HUD's layout and colour rules as plain functions of the rows a unit shows and their
// values, so the component only applies them to its nodes.
namespace hud_layout {

// Bar colours of the extension strip.
const cocos2d::Color3B kLight(255, 255, 213);
const cocos2d::Color3B kWarning(200, 85, 43);
const cocos2d::Color3B kEmpty(0, 0, 0);

// The rows of the extension strip a unit has.
struct Rows {
  bool supply = false;
  bool fuel = false;
  bool ammo = false;
  bool slots = false;
  bool countdown = false;

  int count() const { return int(supply) + int(fuel) + int(ammo) + int(slots); }
  // More than one row needs the wide strip.
  bool wide() const { return count() > 1; }
  int fuelSlot() const { return (supply || ammo || slots) ? -1 : 0; }
  int countdownSlot() const { return -1; }
  int ammoSlot() const { return (fuel || countdown) ? 1 : (supply ? -1 : 0); }
  int supplySlot() const { return (fuel || countdown || ammo) ? 1 : 0; }
  int slotSetSlot() const { return (fuel || countdown) ? (ammo ? 0 : 1) : (ammo ? -1 : 0); }
};

const char* extensionFrame(const Rows& rows);

// The x of an icon on the strip for its slot (1, 0, -1; anything else 0). A one-character label
// beside it moves the icons of slots 1 and 0 further right.
float iconX(int slot, bool wide, bool oneCharacterLabel = false);
// Where a label beside an icon starts, and where a bar beside an icon starts.
float labelX(float iconX, float iconWidth);
float barX(float iconX, float iconWidth);

// The x of each of count icons of a set: they run left from the first for slot 1, right for
// slots 0 and -1. Empty for a count below 1.
std::vector<float> iconSetX(int count, int slot, bool wide, float iconWidth);

// current / maximum in percent; 0 for a maximum of 0 or less (an empty bar).
float percent(int current, int maximum);
// Health in percent with a floor that keeps a living unit visible: a positive value below the
// floor is raised to it, 0 stays 0.
float healthPercent(int current, int maximum, float floor);
// What is left after a cost, in whole percent (truncated); 0 for a maximum of 0 or less. May be
// negative: the bar then draws empty.
int previewPercent(int current, int cost, int maximum);

cocos2d::Color3B fuelColor(int current, int maximum);
// Ammunition and supplies: black when none is left, the warning colour for the last one.
cocos2d::Color3B countColor(int current);
cocos2d::Color3B countdownColor(int turnsLeft);

}  // namespace hud_layout
