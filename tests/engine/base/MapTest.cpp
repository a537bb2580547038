/*
 * Checks that the map owns one reference for each entry it holds, and that replacing, erasing,
 * copying, moving, clearing and destroying it keep the counts balanced. The probes live outside
 * the maps, so a count of 1 means that no map holds them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Probe.h"
#include "base/Map.h"

using basetest::Probe;
using cocos2d::Map;

namespace {

TEST(Map, RetainsValuesAndReleasesReplacedOnes) {
  Probe a, b;
  {
    Map<std::string, Probe*> map;
    map.insert("walk", &a);
    map.insert("fire", &a);
    EXPECT_EQ(a.getReferenceCount(), 3u);
    // Replacing the value under "walk" gives back one reference to a and takes one to b.
    map.insert("walk", &b);
    EXPECT_EQ(a.getReferenceCount(), 2u);
    EXPECT_EQ(b.getReferenceCount(), 2u);
    map.insert("walk", &b);
    EXPECT_EQ(b.getReferenceCount(), 2u) << "inserting the held value again keeps one reference";

    EXPECT_EQ(map.at("walk"), &b);
    EXPECT_EQ(map.at("missing"), nullptr);
    auto keys = map.keys(&a);
    EXPECT_EQ(keys, (std::vector<std::string>{"fire"}));

    Map<std::string, Probe*> copy(map);
    // Each map holds a under "fire" alone, so the copy brings the count to 1 + 2 = 3.
    EXPECT_EQ(a.getReferenceCount(), 3u);
    EXPECT_EQ(map.erase("fire"), 1u);
    EXPECT_EQ(map.erase("fire"), 0u);
    EXPECT_EQ(a.getReferenceCount(), 2u);
  }
  EXPECT_EQ(a.getReferenceCount(), 1u);
  EXPECT_EQ(b.getReferenceCount(), 1u);
}

TEST(Map, ClearGivesEveryReferenceBack) {
  Probe a, b;
  Map<int, Probe*> map;
  map.insert(1, &a);
  map.insert(2, &b);
  Map<int, Probe*> moved(std::move(map));
  // The move hands over the references it finds: a copy would have raised the count to 3.
  EXPECT_EQ(a.getReferenceCount(), 2u);
  moved.clear();
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(a.getReferenceCount(), 1u);
  EXPECT_EQ(b.getReferenceCount(), 1u);
}

}  // namespace
