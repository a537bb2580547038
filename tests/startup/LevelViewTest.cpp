// The match the command line's --level opens, built in process without GL: players in the
// context, the level's units placed through the factory with their face directions, the ground
// at z -2, the whole map in view, and the refusal of an unknown level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/GLView.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "platform/FileUtils.h"
#include "scenes/GroundBaking.h"
#include "app/LevelView.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"

namespace {

class LevelViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* res = std::getenv("DF_RES_DIR");
    const std::string root = res != nullptr ? res : "res";
    cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/shared/", root + "/"});
    Unit::resetUnitList();
  }
  void TearDown() override { clearMatch(); }
  void clearMatch() {
    Context* context = dunefront::Utility::getApplicationContext();
    for (const char* key : {"player.list", "watching.player", "active.player"}) context->set(key, nullptr);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    Unit::resetUnitList();
    velmora::SoundSystem::purgeInstance();
    dunefront::LevelData::releaseLevelData();
  }
};

TEST_F(LevelViewTest, Level90001IsBuiltWithItsPlayersUnitsFogAndGround) {
  dftest::LogCapture log;
  GameScene* scene = dunefront::LevelView::open(90001);
  ASSERT_NE(scene, nullptr);
  HexMap* map = scene->getMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(HexMap::currentMap, map);
  EXPECT_EQ(map->getParent(), scene);

  Context* context = dunefront::Utility::getApplicationContext();
  auto* watching = dynamic_cast<Player*>(context->get("watching.player"));
  ASSERT_NE(watching, nullptr);
  EXPECT_EQ(watching->getPlayerIndex(), 0);
  EXPECT_EQ(context->get("active.player"), watching);

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(90001);
  for (const dunefront::LevelDataUnit& record : level->getUnitData()) {
    Unit* unit = Unit::getUnitByID(record.unitId);
    ASSERT_NE(unit, nullptr) << "unit " << record.unitId;
    EXPECT_EQ(unit->getTemplateID(), record.templateId);
    // The record names a direction as direction + 1.
    if (record.faceDirection > 0) {
      EXPECT_EQ(unit->getCurrentFaceDirection(), record.faceDirection - 1);
    }
  }

  int pieces = 0;
  for (cocos2d::Node* child : map->getChildren()) {
    if (child->getTag() != dunefront::GroundBaking::kPieceTag) continue;
    ++pieces;
    EXPECT_EQ(child->getLocalZOrder(), dunefront::GroundBaking::kMapZOrder);
  }
  EXPECT_GT(pieces, 0);
  EXPECT_FALSE(log.contains("no frames for the flag animation")) << "the bases' flags wave";
}

// The first view shows the whole map, turned as the screen shows it, centred in the window and as
// large as fits: on every shipped level and on windows of 3:2, 16:9 and 2:3.
TEST_F(LevelViewTest, TheFirstViewFitsAndCentresTheWholeMap) {
  struct Frame {
    float width, height;
  };
  for (const Frame frame : {Frame{480, 320}, Frame{960, 640}, Frame{1280, 720}, Frame{320, 480}}) {
    for (const int levelId : {90001, 90002, 90003, 90004}) {
      SCOPED_TRACE(testing::Message() << "level " << levelId << " at " << frame.width << "x" << frame.height);
      cocos2d::HeadlessDriver driver(frame.width, frame.height);
      driver.view()->setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
      const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
      GameScene* scene = dunefront::LevelView::open(levelId);
      ASSERT_NE(scene, nullptr);
      HexMap* map = scene->getMap();
      const float e = map->getExtraTileHeight();
      const float w = static_cast<float>(map->getMapWidth() - 1) * map->getTileWidth() + map->getTileWidth() / 2;
      const float h = static_cast<float>(map->getMapHeight() - 1) * map->getRowHeight() + 2 * e;
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (const cocos2d::Vec2& corner :
           {cocos2d::Vec2(0, -e), cocos2d::Vec2(w, -e), cocos2d::Vec2(0, h - e), cocos2d::Vec2(w, h - e)}) {
        const cocos2d::Vec2 p = map->convertToWorldSpace(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
      }
      EXPECT_GE(left, -0.5f);
      EXPECT_LE(right, win.width + 0.5f);
      EXPECT_GE(bottom, -0.5f);
      EXPECT_LE(top, win.height + 0.5f);
      EXPECT_NEAR((left + right) / 2, win.width / 2, 0.5f);
      EXPECT_NEAR((bottom + top) / 2, win.height / 2, 0.5f);
      // As large as fits: one axis filled, unless the map is shown at its full size.
      const bool filled = right - left >= win.width - 0.5f || top - bottom >= win.height - 0.5f;
      EXPECT_TRUE(filled || map->getScale() == 1.0f) << "scale " << map->getScale();
      clearMatch();
    }
  }
}

TEST_F(LevelViewTest, AnUnknownLevelIsRefusedWithALogLine) {
  dftest::LogCapture log;
  EXPECT_EQ(dunefront::LevelView::open(424242), nullptr);
  EXPECT_TRUE(log.contains("there is no level 424242"));
}

}  // namespace
