/*
 * Checks the table from unit template ids to names: samples around the borders of its "L_", "X_"
 * and "N_" ranges, its exact extent, and the marker given for ids outside it.
 */
#include <gtest/gtest.h>

#include "util/UnitDebug.h"

namespace {

TEST(UnitDebug, NamesEveryTemplateOfBothSidesAndTheNeutralObjects) {
  const struct {
    int id;
    const char* name;
  } cases[] = {
      {1, "GOD_ALMIGHTY"},
      {3, "GOD_NOTSOMIGHTY_POKEY"},
      {4, "L_INFANTRY_MG"},
      {17, "L_LEADER_TANK"},
      {18, "L_TRUCK_INFANTRY_MOUNT"},
      {19, "L_TRUCK_PRIME_MOVER"},
      {33, "L_BUILDING_AIRFIELD"},
      {34, "X_INFANTRY_MG"},
      {47, "X_LEADER_CAR"},
      {48, "X_TRUCK_INFANTRY_MOUNT"},
      {49, "X_TRUCK_PRIME_MOVER"},
      {58, "X_PLANE_FIGHTER_LIGHT_ME109"},
      {63, "X_BUILDING_AIRFIELD"},
      {64, "N_BUILDING_CRATES"},
      {70, "N_EMPLACEMENT_BUNKER_CAMO"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitDebug::getNameFromTemplate(c.id), c.name) << c.id;
}

TEST(UnitDebug, CoversExactlyIdsOneToSeventyWithSidePrefixes) {
  const auto map = UnitDebug::createMap();
  // Map keys are unique and ordered, so 70 integer entries running from 1 to 70 leave no gap.
  ASSERT_EQ(map.size(), 70u);
  EXPECT_EQ(map.begin()->first, 1);
  EXPECT_EQ(map.rbegin()->first, 70);
  // The two sides mirror each other 30 ids apart, which the achievement rules rely on.
  for (int id = 4; id <= 33; ++id) {
    // Only prefixes are compared, as paired names may differ: 17 is L_LEADER_TANK while 17 + 30 =
    // 47 is X_LEADER_CAR.
    const std::string own = map.at(id);
    const std::string other = map.at(id + 30);
    EXPECT_EQ(own.substr(0, 2), "L_") << id;
    EXPECT_EQ(other.substr(0, 2), "X_") << id + 30;
  }
}

TEST(UnitDebug, UnknownIdsGiveTheMissingMarker) {
  for (int id : {0, 71, -1, -1000, 1 << 30}) EXPECT_EQ(UnitDebug::getNameFromTemplate(id), "MISSING UNIT!!!!!!!!!");
}

}  // namespace
