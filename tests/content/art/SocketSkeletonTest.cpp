#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "NameList.h"

namespace {

const char* const kSockets[] = {"SocketInfantry", "SocketVehicle", "SocketGun", "SocketAirplane", "SocketBuilding"};

nlohmann::json loadSkeleton(const std::string& name) {
  std::string text;
  if (!content::readWholeFile(std::string(DF_ART_RES_DIR) + "/gfx/" + name + ".json", text)) return nlohmann::json();
  return nlohmann::json::parse(text, nullptr, false);
}

std::set<std::string> boneNames(const nlohmann::json& skeleton) {
  std::set<std::string> names;
  for (const nlohmann::json& bone : skeleton["bones"]) names.insert(bone["name"].get<std::string>());
  return names;
}

// The code attaches the effect an event asks for to the bone named by a prefix and the event's int value,
// falling back to "root" without complaint; a missing bone would quietly put the effect in the middle.
TEST(SocketSkeletons, EveryEventAddressesABoneTheSocketHas) {
  const std::pair<const char*, const char*> prefixes[] = {{"AttackBone", "DF_"}, {"AttackBone", "GW_"},
                                                          {"AttackBone", "AA_"}, {"ImpactBone", "IP_"},
                                                          {"DeathBone", "DP_"},  {"DeathExplosionBone", "DP_"}};
  for (const char* name : kSockets) {
    const nlohmann::json skeleton = loadSkeleton(name);
    ASSERT_TRUE(skeleton.is_object()) << name << " (build the resources first)";
    const std::set<std::string> bones = boneNames(skeleton);
    // The first shot, hit and death effect always go to bone 1.
    for (const char* first : {"DF_1", "GW_1", "AA_1", "IP_1", "DP_1", "SP_1"})
      EXPECT_EQ(bones.count(first), 1u) << name << " " << first;
    int keys = 0;
    for (const auto& [animation, timelines] : skeleton["animations"].items()) {
      if (!timelines.contains("events")) continue;
      for (const nlohmann::json& key : timelines["events"]) {
        for (const auto& [event, prefix] : prefixes) {
          if (key["string"] != event) continue;
          const std::string bone = prefix + std::to_string(key["int"].get<int>());
          EXPECT_EQ(bones.count(bone), 1u) << name << " " << animation << ": " << event << " wants " << bone;
          ++keys;
        }
      }
    }
    EXPECT_GT(keys, 0) << name;
  }
}

// The death sequence waits for "DeathFinished" to know when the unit may go; a death animation without
// it would report the end at once, before anything is seen.
TEST(SocketSkeletons, DeathAnimationsSayWhenTheyAreOver) {
  for (const char* name : kSockets) {
    const nlohmann::json skeleton = loadSkeleton(name);
    ASSERT_TRUE(skeleton.is_object()) << name;
    int deaths = 0;
    for (const auto& [animation, timelines] : skeleton["animations"].items()) {
      const bool reverse = animation.size() > 7 && animation.compare(animation.size() - 7, 7, "Reverse") == 0;
      if (animation.rfind("Death", 0) != 0 || reverse) continue;
      ++deaths;
      bool finished = false;
      if (timelines.contains("events")) {
        for (const nlohmann::json& key : timelines["events"]) finished = finished || key["string"] == "DeathFinished";
      }
      EXPECT_TRUE(finished) << name << " " << animation;
    }
    EXPECT_GE(deaths, 2) << name;
  }
}

}  // namespace
