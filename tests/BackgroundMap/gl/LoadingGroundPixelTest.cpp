// The ground the game loading scene bakes for a level: piece sizes from the largest render
// buffer, the pieces of the shipped level showing its splatted desert with its source images
// freed, and a level without its weight map left bare.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <vector>

#include "2d/Sprite.h"
#include "MapPixelFixture.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingSceneGame.h"

namespace {

class LoadingGroundPixelTest : public maptest::MapPixelFixture {
 protected:
  void TearDown() override {
    if (scene_ != nullptr) scene_->release();
    maptest::MapPixelFixture::TearDown();
  }
  // The pieces a loading scene of the level bakes; the scene keeps them.
  const std::vector<cocos2d::Sprite*>& bake(int levelId) {
    if (scene_ == nullptr) {
      StartSettings settings;
      scene_ = LoadingSceneGame::create(levelId, settings, false);
      scene_->retain();
    }
    scene_->doBackgroundTextureLoading(levelId);
    return scene_->getGroundSprites();
  }
  LoadingSceneGame* scene_ = nullptr;
};

TEST_F(LoadingGroundPixelTest, PiecesAreWholePartsOfAQuarterOfTheLargestRenderBuffer) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
  ASSERT_GT(limit, 0);
  const int max = limit / 4;
  struct Case {
    int width, height;
    float expectedWidth, expectedHeight;
  };
  const std::vector<Case> cases = {
      {100, 80, 100, 80},
      {max, max, static_cast<float>(max), static_cast<float>(max)},
      {max + 1, 2 * max + 1, static_cast<float>((max + 1) / 2), static_cast<float>((2 * max + 1) / 3)},
  };
  for (const Case& c : cases) {
    const cocos2d::Vec2 size = LoadingSceneGame::getGroundTextureSize(c.width, c.height);
    EXPECT_FLOAT_EQ(size.x, c.expectedWidth) << c.width;
    EXPECT_FLOAT_EQ(size.y, c.expectedHeight) << c.height;
  }
  // The sizes are a debug build's lines only.
#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
  EXPECT_TRUE(logs_->contains("maxSize: " + std::to_string(max) + "x" + std::to_string(max)));
#else
  EXPECT_FALSE(logs_->contains("maxSize: "));
#endif
}

TEST_F(LoadingGroundPixelTest, TheShippedLevelBakesIntoSandColouredPiecesAtMapPositions) {
  ASSERT_NE(buildShippedMap(90001), nullptr);
  // The level's decals come from these sheets.
  for (const char* sheet : {"gfx/tileset", "gfx/mapobjects"}) {
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  }
  const std::vector<cocos2d::Sprite*>& pieces = bake(90001);
  // Below the limit in both directions: one piece.
  ASSERT_EQ(pieces.size(), 1u);
  cocos2d::Sprite* first = pieces.front();
  EXPECT_EQ(first->getTag(), LoadingSceneGame::kGroundPieceTag);
  EXPECT_FLOAT_EQ(first->getScaleY(), -1);
  const cocos2d::Size size = first->getContentSize();
  // One pixel of overlap: the piece is one larger than its step.
  EXPECT_FLOAT_EQ(first->getPosition().x, (size.width - 1) / 2);
  EXPECT_FLOAT_EQ(first->getPosition().y, (size.height - 1) / 2);
  EXPECT_FLOAT_EQ(scene_->getRowStep(), 55.5f);
  EXPECT_FLOAT_EQ(scene_->getColumnStep(), 64);
  // The five source images go in the same frame.
  for (const char* file : {"gfx/alphaMap90001.PNG", "gfx/Sand.PNG", "gfx/Sandwaves.PNG", "gfx/Ground.PNG", "gfx/Grass.PNG"}) {
    EXPECT_EQ(cocos2d::TextureCache::getInstance()->getTextureForKey(file), nullptr) << file;
  }

  // Drawn small over the window: opaque, warm desert colours.
  first->setPosition(cocos2d::Vec2(48, 32));
  first->setScale(96 / size.width);
  first->setScaleY(-64 / size.height);
  drawFrame(cocos2d::Color4F(0, 0, 1, 1), {first});
  const cocos2d::Color4B middle = pixel(48, 32);
  EXPECT_GT(middle.r, middle.b) << "sand, not the blue clear colour";
  EXPECT_GT(middle.r, 80);
  // The ground's tile sizes are a debug build's line; a player's log stays free of them.
#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
  EXPECT_TRUE(logs_->contains("GroundTextureTileSet size in tiles"));
#else
  EXPECT_FALSE(logs_->contains("GroundTextureTileSet size in tiles"));
#endif
}

TEST_F(LoadingGroundPixelTest, ALevelWithoutItsWeightMapGetsNoGroundAndSaysWhichFile) {
  ASSERT_NE(buildTinyMap(4, 4), nullptr);
  EXPECT_TRUE(bake(kTinyLevelId).empty());
  EXPECT_TRUE(logs_->contains("ground image gfx/alphaMap" + std::to_string(kTinyLevelId) + ".PNG is missing"));
  EXPECT_TRUE(logs_->contains("is left out"));
  EXPECT_TRUE(bake(-5).empty());
}

}  // namespace
