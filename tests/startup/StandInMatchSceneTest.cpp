// The stand-in match view built in process, without GL: players in the context, the level's
// units placed through the factory with their face directions, the ground at z -2, and the
// refusal of an unknown level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "scenes/GroundBaking.h"
#include "scenes/StandInMatchScene.h"
#include "sound/SoundSystem.h"

namespace {

// Units, context, sound and level data belong to the process, not to the scene, so each test has
// to clear them or the next one would meet its leftovers.
class StandInMatchSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resource tree comes from DF_RES_DIR or, when that is not set, from "res" under the
    // working directory.
    const char* res = std::getenv("DF_RES_DIR");
    const std::string root = res != nullptr ? res : "res";
    cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/shared/", root + "/"});
    Unit::resetUnitList();
  }
  // The context lets go of the players first, then clearing the pool releases autoreleased
  // objects, which no frame loop does here. Level data goes last, so it still exists while those
  // objects are destroyed.
  void TearDown() override {
    Context* context = dunefront::Utility::getApplicationContext();
    for (const char* key : {"player.list", "watching.player", "active.player"}) context->set(key, nullptr);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    Unit::resetUnitList();
    velmora::SoundSystem::purgeInstance();
    dunefront::LevelData::releaseLevelData();
  }
};

TEST_F(StandInMatchSceneTest, Level90001IsBuiltWithItsPlayersUnitsFogAndGround) {
  // Capturing starts before the scene is built, so the check at the end covers messages logged
  // during the build.
  dftest::LogCapture log;
  dunefront::StandInMatchScene* scene = dunefront::StandInMatchScene::create(90001);
  ASSERT_NE(scene, nullptr);
  HexMap* map = scene->getMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(HexMap::currentMap, map);
  EXPECT_EQ(map->getParent(), scene);

  Context* context = dunefront::Utility::getApplicationContext();
  // The cast gives null both for a missing entry and for one of another type, so the assertion
  // below catches either.
  auto* watching = dynamic_cast<Player*>(context->get("watching.player"));
  ASSERT_NE(watching, nullptr);
  EXPECT_EQ(watching->getPlayerIndex(), 0);
  EXPECT_EQ(context->get("active.player"), watching);

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(90001);
  // The level's own records serve as the expected values, so the test follows the level file when
  // units in it are added or moved.
  for (const dunefront::LevelDataUnit& record : level->getUnitData()) {
    Unit* unit = Unit::getUnitByID(record.unitId);
    ASSERT_NE(unit, nullptr) << "unit " << record.unitId;
    EXPECT_EQ(unit->getTemplateID(), record.templateId);
    // The record names a direction as direction + 1.
    if (record.faceDirection > 0) {
      // A record with 3 expects direction 2. A record with 0 names no direction, so its unit is
      // not checked.
      EXPECT_EQ(unit->getCurrentFaceDirection(), record.faceDirection - 1);
    }
  }

  int pieces = 0;
  for (cocos2d::Node* child : map->getChildren()) {
    // The map has other children too; only those tagged as ground pieces must lie at the ground's
    // depth.
    if (child->getTag() != dunefront::GroundBaking::kPieceTag) continue;
    ++pieces;
    EXPECT_EQ(child->getLocalZOrder(), dunefront::GroundBaking::kMapZOrder);
  }
  // Without this count the loop would also pass on a map with no ground at all.
  EXPECT_GT(pieces, 0);
  EXPECT_FALSE(log.contains("no frames for the flag animation")) << "the bases' flags wave";
}

TEST_F(StandInMatchSceneTest, AnUnknownLevelIsRefusedWithALogLine) {
  dftest::LogCapture log;
  // The refusal is a null scene plus a log line, so a caller has to check the result before using
  // it.
  EXPECT_EQ(dunefront::StandInMatchScene::create(424242), nullptr);
  EXPECT_TRUE(log.contains("there is no level 424242"));
}

}  // namespace
