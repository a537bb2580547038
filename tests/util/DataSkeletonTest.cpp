// Every skeleton the compiled level data names, loaded the way its readers load it (through the cache,
// with the atlas they pass) and played to its end with the real runtime, with the bones and events the
// readers ask for. The demands come from the compiled tables, not from the name list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataSkeletons.h"
#include "gamedata/AbilityData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "platform/FileUtils.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

std::string envOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

class DataSkeletons : public ::testing::Test {
 protected:
  void SetUp() override {
    searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    const std::string res = envOr("DF_RES_DIR", "res");
    cocos2d::FileUtils::getInstance()->addSearchPath(res, true);
    std::string error;
    ASSERT_TRUE(contentlint::DataSkeletons::loadCompiled(res + "/shared/data", error)) << error;
    demands = contentlint::DataSkeletons::collect();
  }
  void TearDown() override {
    velmora::ResourceManager::purgeInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
    // The reader appends categories and blocking rows to what the tables hold.
    dunefront::LevelData::releaseLevelData();
    dunefront::AbilityData::releaseAbilityData();
    dunefront::sUnitCategories.clear();
    dunefront::sUnitBlockMovementData.clear();
  }

  // Plays the animation once at 60 steps a second, well past its end: the events it fired, in order,
  // and how often it completed.
  static std::vector<std::string> play(spine::CCSpineSkeletonNode* node, const std::string& animation,
                                       int& completions) {
    std::vector<std::string> events;
    completions = 0;
    node->setEventListener([&](spTrackEntry*, spEvent* e) { events.push_back(e->stringValue); });
    node->setCompleteListener([&](spTrackEntry*) { ++completions; });
    spTrackEntry* entry = node->setAnimation(animation, false);
    if (!entry) return events;
    const int frames = static_cast<int>(entry->animation->duration * 60) + 30;
    for (int frame = 0; frame < frames; ++frame) node->update(1.0f / 60);
    return events;
  }

  contentlint::SkeletonDemands demands;
  std::vector<std::string> searchPaths;
};

TEST_F(DataSkeletons, TheDataNamesEverySocketDeathWeaponEffectAndFlyOver) {
  // The shipped templates name all five sockets, both deaths, four fire effects, both hits, the area
  // and water impacts, and the abilities both fly-overs: a data set that lost them would pass the
  // loading case below with nothing to load.
  for (const char* file :
       {"SocketInfantry.json", "SocketVehicle.json", "SocketGun.json", "SocketAirplane.json", "SocketBuilding.json",
        "DeathInfantry.json", "DeathExplosion.json", "FireRifle.json", "FireCannon.json", "FireArtillery.json",
        "FireFlak.json", "ImpactBullets.json", "ImpactShell.json", "ImpactAreaShell.json", "ImpactWater.json",
        "DropFlyOver.json", "AirstrikeFlyOver.json"}) {
    EXPECT_EQ(demands.count(file), 1u) << file;
  }
}

TEST_F(DataSkeletons, EveryDataNamedSkeletonLoadsAndPlaysWhatItsReadersAskToTheEnd) {
  for (const auto& [file, demand] : demands) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(demand.otherAtlases.empty());
    spine::CCSpineSkeletonData* data =
        velmora::ResourceManager::sharedInstance()->findSpineSkeleton(file, demand.atlas);
    ASSERT_NE(data, nullptr);
    for (const std::string& bone : demand.bones) {
      EXPECT_NE(spSkeletonData_findBone(data->getSkeletonData(), bone.c_str()), nullptr) << bone;
    }
    spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
    ASSERT_NE(node, nullptr);
    std::map<std::string, std::set<std::string>> wanted = demand.animations;
    for (const std::string& animation : demand.animationsWithAnEvent) wanted[animation];
    for (const auto& [animation, events] : wanted) {
      SCOPED_TRACE(animation);
      int completions = 0;
      const std::vector<std::string> fired = play(node, animation, completions);
      EXPECT_EQ(completions, 1);
      for (const std::string& event : events) {
        EXPECT_NE(std::find(fired.begin(), fired.end(), event), fired.end()) << event;
      }
      if (demand.animationsWithAnEvent.count(animation)) {
        EXPECT_FALSE(fired.empty());
      }
    }
  }
}

// The death sequence, the recorder and the faction flag time a death by the socket's "DeathFinished":
// it must come before the death animation ends, and a spawn must be over within a second.
TEST_F(DataSkeletons, SocketDeathsFinishBeforeTheirEndAndSpawnsAreQuick) {
  int sockets = 0;
  for (const auto& [file, demand] : demands) {
    if (demand.atlas != "emptyAtlas.txt") continue;
    SCOPED_TRACE(file);
    ++sockets;
    spine::CCSpineSkeletonData* data =
        velmora::ResourceManager::sharedInstance()->findSpineSkeleton(file, demand.atlas);
    ASSERT_NE(data, nullptr);
    for (const auto& [animation, events] : demand.animations) {
      if (!events.count("DeathFinished")) continue;
      const spAnimation* death = spSkeletonData_findAnimation(data->getSkeletonData(), animation.c_str());
      const spAnimation* spawn = spSkeletonData_findAnimation(data->getSkeletonData(), (animation + "Reverse").c_str());
      ASSERT_NE(death, nullptr);
      ASSERT_NE(spawn, nullptr);
      EXPECT_LE(spawn->duration, 1.0f) << animation;
      spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
      int completions = 0;
      float finishedAt = -1;
      float now = 0;
      node->setEventListener([&](spTrackEntry*, spEvent* e) {
        if (std::string(e->stringValue) == "DeathFinished" && finishedAt < 0) finishedAt = now;
      });
      node->setCompleteListener([&](spTrackEntry*) { ++completions; });
      node->setAnimation(animation, false);
      for (int frame = 0; frame < static_cast<int>(death->duration * 60) + 30; ++frame) {
        now += 1.0f / 60;
        node->update(1.0f / 60);
      }
      EXPECT_GT(finishedAt, 0.0f) << animation;
      EXPECT_LE(finishedAt, death->duration + 1.0f / 60) << animation;
      EXPECT_EQ(completions, 1);
    }
  }
  EXPECT_EQ(sockets, 5);
}

}  // namespace
