/*
 * Turns slot numbers, counts and current/maximum pairs into x positions, percentages and colours
 * for the HUD's bars and icons. The functions hold no state and touch no nodes, so the order of
 * calls is free, but their results chain: iconX gives the position from which labelX and barX
 * measure, and iconSetX starts from it too. Maxima of 0 or less are caught before each division.
 */
#include "gameobjects/components/HUDComponentLayout.h"

namespace hud_layout {

namespace {

// The limit itself counts as low: 10 of 50 fuel gives the warning colour, 11 of 50 the light one.
constexpr float kLowFuelRatio = 0.2f;
// A bar starts this many icon widths right of its icon, a label a little closer.
constexpr float kBarOffset = 1.3f;
constexpr float kLabelOffset = 1.15f;
// Icons of a set stand half a point apart.
constexpr float kSetGap = 0.5f;
constexpr float kSetShiftForSlot1 = 12.0f;

}  // namespace

const char* extensionFrame(const Rows& rows) { return rows.wide() ? "triangleExtention2" : "triangleExtention1"; }

float iconX(int slot, bool wide, bool oneCharacterLabel) {
  switch (slot) {
    case 1:
      return wide ? (oneCharacterLabel ? 42.0f : 33.0f) : (oneCharacterLabel ? 31.0f : 25.0f);
    case 0:
      return wide ? (oneCharacterLabel ? 27.0f : 17.0f) : (oneCharacterLabel ? 23.0f : 17.0f);
    case -1:
      return wide ? 9.0f : 11.0f;
    default:
      return 0.0f;
  }
}

float labelX(float icon, float iconWidth) { return icon + iconWidth * kLabelOffset; }

float barX(float icon, float iconWidth) { return icon + iconWidth * kBarOffset; }

std::vector<float> iconSetX(int count, int slot, bool wide, float iconWidth) {
  std::vector<float> xs;
  if (count < 1) return xs;
  float first = iconX(slot, wide);
  if (slot == 1) first += kSetShiftForSlot1;
  first += iconWidth * static_cast<float>(slot + 1) * 0.5f;
  int direction = slot;
  // Three icons 10 wide on the narrow strip: 17 + 5 = 22, less 10.5 is 11.5, so they stand at
  // 11.5, 22 and 32.5.
  if (slot == 0) {
    // Centred on the slot, then laid out like slot -1.
    first += static_cast<float>(count - 1) * -(iconWidth + kSetGap) * 0.5f;
    direction = -1;
  }
  for (int i = 0; i < count; ++i) {
    xs.push_back(first + (iconWidth + kSetGap) * static_cast<float>(i) * static_cast<float>(-direction));
  }
  return xs;
}

float percent(int current, int maximum) {
  if (maximum <= 0) return 0.0f;
  return static_cast<float>(current) / static_cast<float>(maximum) * 100.0f;
}

float healthPercent(int current, int maximum, float floor) {
  if (maximum <= 0) return 0.0f;
  const float p = static_cast<float>(current) * 100.0f / static_cast<float>(maximum);
  return (p > 0.0f && p < floor) ? floor : p;
}

int previewPercent(int current, int cost, int maximum) {
  if (maximum <= 0) return 0;
  // Widened so that multiplying by 100 can't overflow an int. With 30 of 60 left and a cost of 45
  // the result is -25.
  const long long left = static_cast<long long>(current) - cost;
  return static_cast<int>(left * 100 / maximum);
}

cocos2d::Color3B fuelColor(int current, int maximum) {
  if (current <= 0 || maximum <= 0) return kEmpty;
  const float ratio = static_cast<float>(current) / static_cast<float>(maximum);
  return ratio <= kLowFuelRatio ? kWarning : kLight;
}

cocos2d::Color3B countColor(int current) {
  if (current <= 0) return kEmpty;
  return current == 1 ? kWarning : kLight;
}

cocos2d::Color3B countdownColor(int turnsLeft) { return turnsLeft == 0 ? kWarning : kLight; }

}  // namespace hud_layout
