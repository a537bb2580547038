/*
 * Checks the layout arithmetic of the HUD with plain function calls, so no world, scene or unit is
 * needed. A Rows value says which supply rows a unit has; from it come the background strip and
 * the slot of each row, and from the slot come the x positions of icons, bars and labels. Colours
 * and percentages are computed from current and maximum values. Each test runs a table or list of
 * inputs against fixed results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameobjects/components/HUDComponentLayout.h"

namespace {

using hud_layout::Rows;

// The countdown comes last with a default of false, since few of the cases use it.
Rows rowsOf(bool supply, bool fuel, bool ammo, bool slots, bool countdown = false) {
  Rows rows;
  rows.supply = supply;
  rows.fuel = fuel;
  rows.ammo = ammo;
  rows.slots = slots;
  rows.countdown = countdown;
  return rows;
}

TEST(HudLayoutTest, TwoRowsOrMoreTakeTheWideStrip) {
  struct Case {
    Rows rows;
    const char* frame;
  };
  const Case cases[] = {
      {rowsOf(false, false, false, false), "triangleExtention1"},
      {rowsOf(false, false, true, false), "triangleExtention1"},
      {rowsOf(false, false, false, false, true), "triangleExtention1"},  // a countdown is no row of its own
      {rowsOf(true, true, false, false), "triangleExtention2"},
      {rowsOf(false, true, true, false), "triangleExtention2"},
      {rowsOf(false, true, false, true), "triangleExtention2"},
      {rowsOf(true, true, true, true), "triangleExtention2"},
  };
  for (const Case& c : cases) {
    // Compares the text of the frame names, not their pointers. The wide strip starts at a count
    // of two; ammunition alone still takes the narrow one.
    EXPECT_STREQ(hud_layout::extensionFrame(c.rows), c.frame) << "rows " << c.rows.count();
  }
}

TEST(HudLayoutTest, IconXFollowsTheSlotTable) {
  struct Case {
    int slot;
    bool wide;
    bool oneCharacter;
    float x;
  };
  // Slot 1 is on the right, 0 in the middle and -1 on the left. A one-character label moves the
  // right and middle icons further right, for example from 33 to 42 on the wide strip, but leaves
  // the left icon in place. A slot outside this range gives 0.
  const Case cases[] = {
      {1, true, false, 33},   {0, true, false, 17},  {-1, true, false, 9}, {1, false, false, 25}, {0, false, false, 17},
      {-1, false, false, 11}, {1, true, true, 42},   {0, true, true, 27},  {1, false, true, 31},  {0, false, true, 23},
      {-1, true, true, 9},    {-1, false, true, 11}, {2, true, false, 0},  {-2, false, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(hud_layout::iconX(c.slot, c.wide, c.oneCharacter), c.x)
        << "slot " << c.slot << (c.wide ? " wide" : " narrow") << (c.oneCharacter ? " with a 1-char label" : "");
  }
  // For the same two arguments the label lies 1.5 left of the bar.
  EXPECT_FLOAT_EQ(hud_layout::barX(9.0f, 10.0f), 22.0f);
  EXPECT_FLOAT_EQ(hud_layout::labelX(9.0f, 10.0f), 20.5f);
}

TEST(HudLayoutTest, IconSetsRunInTheDirectionOfTheirSlot) {
  const float w = 10.0f;
  struct Case {
    int count;
    int slot;
    bool wide;
    std::vector<float> xs;
  };
  // Neighbouring icons are w + 0.5 = 10.5 apart. In slot 0 the set is centred on 17 + 5 = 22: two
  // icons lie 5.25 to either side, at 16.75 and 27.25, and three start at 22 - 10.5 = 11.5.
  const Case cases[] = {
      // Slot 1: from 33 + 12 + w, to the left.
      {2, 1, true, {55.0f, 44.5f}},
      {3, 1, true, {55.0f, 44.5f, 34.0f}},
      // Slot -1: from the slot's x, to the right.
      {2, -1, true, {9.0f, 19.5f}},
      {3, -1, false, {11.0f, 21.5f, 32.0f}},
      // Slot 0: centred on 17 + w / 2, to the right.
      {2, 0, false, {16.75f, 27.25f}},
      {3, 0, true, {11.5f, 22.0f, 32.5f}},
      {1, 0, true, {22.0f}},
      {0, 1, true, {}},
  };
  for (const Case& c : cases) {
    const std::vector<float> xs = hud_layout::iconSetX(c.count, c.slot, c.wide, w);
    // Must stop the test on a mismatch, because the loop below uses one index for both vectors. A
    // count of 0 gives an empty result.
    ASSERT_EQ(xs.size(), c.xs.size()) << "count " << c.count << " slot " << c.slot;
    for (size_t i = 0; i < xs.size(); ++i) {
      EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << "icon " << i << " of " << c.count << " at slot " << c.slot;
    }
  }
}

TEST(HudLayoutTest, SlotsOfEachRowDependOnTheOtherRows) {
  struct Case {
    Rows rows;
    int fuel, ammo, supply, slotSet;
  };
  // Ammunition moves from the middle to the right as soon as fuel or a countdown takes the left.
  // The slot set goes left beside ammunition alone, to the middle when the left is taken as well,
  // and right when there is no ammunition. A slot is returned even for a row the unit lacks:
  // infantry without fuel still gets -1 for it.
  const Case cases[] = {
      {rowsOf(true, true, false, false), -1, 1, 1, 1},         // supply truck: fuel left, supplies right
      {rowsOf(false, false, true, false), -1, 0, 1, -1},       // infantry: ammunition in the middle
      {rowsOf(false, true, true, false), -1, 1, 1, 0},         // tank: fuel left, ammunition right
      {rowsOf(false, true, false, true), -1, 1, 1, 1},         // transport: fuel left, slots right
      {rowsOf(false, false, true, true), -1, 0, 1, -1},        // armed carrier: ammunition, then slots
      {rowsOf(false, false, true, false, true), -1, 1, 1, 0},  // airplane: countdown left
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rows.fuelSlot(), c.fuel);
    EXPECT_EQ(c.rows.ammoSlot(), c.ammo);
    EXPECT_EQ(c.rows.supplySlot(), c.supply);
    EXPECT_EQ(c.rows.slotSetSlot(), c.slotSet);
  }
}

TEST(HudLayoutTest, ColoursWarnAtTheThresholds) {
  struct Case {
    const char* what;
    cocos2d::Color3B got;
    cocos2d::Color3B want;
  };
  // The fuel warning includes its limit and goes by the share: 8 of 40 is 20 % and warns, 21 %
  // does not. Empty fuel and an empty count turn black, but a countdown of 0 keeps the warning
  // colour.
  const Case cases[] = {
      {"fuel 20 %", hud_layout::fuelColor(20, 100), cocos2d::Color3B(200, 85, 43)},
      {"fuel 8 of 40", hud_layout::fuelColor(8, 40), cocos2d::Color3B(200, 85, 43)},
      {"fuel 21 %", hud_layout::fuelColor(21, 100), cocos2d::Color3B(255, 255, 213)},
      {"fuel 0 %", hud_layout::fuelColor(0, 100), cocos2d::Color3B(0, 0, 0)},
      {"fuel of a maximum of 0", hud_layout::fuelColor(0, 0), cocos2d::Color3B(0, 0, 0)},
      {"1 shot left", hud_layout::countColor(1), cocos2d::Color3B(200, 85, 43)},
      {"2 shots left", hud_layout::countColor(2), cocos2d::Color3B(255, 255, 213)},
      {"none left", hud_layout::countColor(0), cocos2d::Color3B(0, 0, 0)},
      {"countdown 0", hud_layout::countdownColor(0), cocos2d::Color3B(200, 85, 43)},
      {"countdown 2", hud_layout::countdownColor(2), cocos2d::Color3B(255, 255, 213)},
  };
  for (const Case& c : cases) {
    // The channels are bytes, which a stream would print as characters, so they are converted to
    // int for the message.
    EXPECT_EQ(c.got, c.want) << c.what << ": (" << int(c.got.r) << ", " << int(c.got.g) << ", " << int(c.got.b) << ")";
  }
}

TEST(HudLayoutTest, PercentagesGuardAgainstAMaximumOfZero) {
  // The third argument is the smallest percentage shown for a unit that has any health left: 1 of
  // 100 is raised to 4 or 2, while 3 with a minimum of 2 stays 3. Zero health stays 0 and is not
  // raised.
  EXPECT_FLOAT_EQ(hud_layout::healthPercent(35, 100, 4), 35.0f);
  EXPECT_FLOAT_EQ(hud_layout::healthPercent(1, 100, 4), 4.0f);
  EXPECT_FLOAT_EQ(hud_layout::healthPercent(1, 100, 2), 2.0f);
  EXPECT_FLOAT_EQ(hud_layout::healthPercent(0, 100, 4), 0.0f);
  EXPECT_FLOAT_EQ(hud_layout::healthPercent(3, 100, 2), 3.0f);
  EXPECT_FLOAT_EQ(hud_layout::percent(5, 40), 12.5f);
  // The loss is taken off before the division: (10 - 3) * 100 / 40 = 17. A loss above the current
  // value is not clamped, so 30 - 35 of 100 gives -5 and callers must expect negative results.
  EXPECT_EQ(hud_layout::previewPercent(10, 3, 40), 17) << "integer division, not 17.5";
  EXPECT_EQ(hud_layout::previewPercent(30, 18, 100), 12);
  EXPECT_EQ(hud_layout::previewPercent(30, 35, 100), -5);
  // Both an empty and a non-empty current value are tried, as the result must be 0 because of the
  // maximum and not because the numerator happens to be 0.
  for (int current : {0, 5}) {
    EXPECT_FLOAT_EQ(hud_layout::healthPercent(current, 0, 4), 0.0f) << current << " of 0";
    EXPECT_FLOAT_EQ(hud_layout::percent(current, 0), 0.0f) << current << " of 0";
    EXPECT_EQ(hud_layout::previewPercent(current, 3, 0), 0) << current << " of 0";
  }
}

}  // namespace
