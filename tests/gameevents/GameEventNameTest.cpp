/*
 * Pins the mapping from event ids to names: gameEventName returns a name for an id in use and null
 * for a gap or an id out of range.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameevents/GameEvent.h"

namespace {

TEST(GameEventNameTest, NamesTheUsedIdsAndNothingElse) {
  struct Case {
    int id;
    const char* name;
  };
  // Several rows sit on both sides of a gap, such as 74 named, 75 null, 76 named, so a table
  // shifted by one entry fails.
  const Case cases[] = {
      {1, "EVENT_GAME_STARTED"},
      {38, "EVENT_GAME_OVER"},
      {74, "EVENT_SILENT_RUN_DISABLED"},
      {76, "EVENT_UNIT_POSITION_CHANGED"},
      {121, "EVENT_UNIT_LOADED"},
      {130, "EVENT_UNIT_HIT"},
      {168, "EVENT_RIGHT_CLICK"},
      {173, "EVENT_GLOBAL_ABILITIES_MENU_CLOSED"},
      {180, "EVENT_HUD_SPARE"},
      {184, "EVENT_POPUP_REMOVED"},
      {0, nullptr},
      {75, nullptr},
      {122, nullptr},
      {129, nullptr},
      {153, nullptr},
      {169, nullptr},
      {172, nullptr},
      {181, nullptr},
      {183, nullptr},
      {185, nullptr},
      {-1, nullptr},
  };
  for (const Case& c : cases) {
    const char* name = gameEventName(c.id);
    if (!c.name) {
      EXPECT_EQ(name, nullptr) << c.id;
    } else {
      ASSERT_NE(name, nullptr) << c.id;
      EXPECT_STREQ(name, c.name);
    }
  }
}

TEST(GameEventNameTest, EveryNamedIdHasItsOwnName) {
  std::set<std::string> names;
  int named = 0;
  for (int id = -5; id < 300; ++id) {
    if (const char* name = gameEventName(id)) {
      ++named;
      names.insert(name);
      EXPECT_EQ(std::string(name).rfind("EVENT_", 0), 0u) << id;
    }
  }
  // Equal counts mean that no name occurs twice: a shared name would leave the set smaller than
  // the tally.
  EXPECT_EQ(named, 167);
  EXPECT_EQ(names.size(), 167u);
}

}  // namespace
