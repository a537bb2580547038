/*
 * Drives the shared sheet loader on a small UI stage and watches it through a completion counter,
 * its busy flag, its dimming layer and the engine-wide default pixel format. Empty or fully cached
 * requests finish inside the call; others need the stage to be stepped until their images arrive.
 * Because the loader and the pixel format are shared by the whole process, each test has to leave
 * both as it found them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/SpriteFrameCache.h"
#include "TempDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/Spinner.h"
#include "util/BackgroundLoader.h"

namespace {

using Format = cocos2d::Texture2D::PixelFormat;

class BackgroundLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(480, 320);
    cocos2d::FileUtils::getInstance()->addSearchPath(dir.path(), true);
    loader = BackgroundLoader::sharedInstance();
  }
  // The loader goes first, while the scene that may hold its dimming layer still exists. The
  // default pixel format is global, so it is reset for the next test.
  void TearDown() override {
    BackgroundLoader::purgeInstance();
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(Format::RGBA8888);
    stage.reset();
  }

  // A 4x4 picture without a frame description: its sheet loads and registers nothing.
  void writeImage(const std::string& name) {
    // 4 x 4 pixels of 4 bytes each make 64 bytes, all with the value 180.
    std::vector<unsigned char> px(4 * 4 * 4, 180);
    auto* image = new cocos2d::Image();
    image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), 4, 4, 8, false);
    image->saveToFile(dir.file(name + ".png"), false);
    image->release();
  }
  std::function<void()> count() {
    return [this] { ++completions; };
  }
  // Tells only that the layer is attached to a parent; it can be attached and still fully
  // transparent.
  bool dimmed() const { return loader->getDimmingLayer()->getParent() != nullptr; }

  dftest::TempDir dir;
  std::unique_ptr<dftest::UiStage> stage;
  BackgroundLoader* loader = nullptr;
  int completions = 0;
};

TEST_F(BackgroundLoaderTest, AnEmptyListCompletesAtOnceAndRemovesTheDimming) {
  loader->loadTextures({}, count(), true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loader->isBusy());
  EXPECT_FALSE(dimmed());
}

TEST_F(BackgroundLoaderTest, CachedSheetsCompleteInsideTheCall) {
  // With the texture already in the cache, neither of the two entries has to wait for an image,
  // and neither requested format may remain as the default.
  ASSERT_NE(cocos2d::Director::getInstance()->getTextureCache()->addImage("gfx/hud_Global.png"), nullptr);
  loader->loadTextures({{"gfx/hud_Global", Format::RGBA4444}, {"gfx/hud_Global", Format::RGB565}}, count(), true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(dimmed());
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA8888);
}

TEST_F(BackgroundLoaderTest, AnUncachedSheetRegistersItsFramesWhenItsImageArrives) {
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(Format::RGBA8888);
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  // The frame must be unknown beforehand, or finding it later would not show that this load
  // registered it.
  ASSERT_EQ(frames->getSpriteFrameByName("Slider"), nullptr);
  loader->loadTextures({{"gfx/hud_Global", Format::RGBA4444}}, count(), false);
  EXPECT_TRUE(loader->isBusy());
  EXPECT_EQ(completions, 0);
  // The engine-wide format holds the sheet's until its result.
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA4444);

  // A request during the load is dropped.
  int dropped = 0;
  // An empty list would complete at once on an idle loader, so an untouched counter shows the
  // request was refused. The check after the load shows that it was not queued either.
  loader->loadTextures(
      {}, [&dropped] { ++dropped; }, false);
  EXPECT_EQ(dropped, 0);

  ASSERT_TRUE(stage->driver().runUntil([this] { return completions > 0; }, 10));
  EXPECT_FALSE(loader->isBusy());
  EXPECT_NE(frames->getSpriteFrameByName("Slider"), nullptr);
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA8888);
  EXPECT_EQ(dropped, 0);

  // After completion a new request is accepted.
  loader->loadTextures(
      {}, [&dropped] { ++dropped; }, false);
  EXPECT_EQ(dropped, 1);
}

// One sheet has no image and the other no frame description; both must still count as finished, or
// the completion would never come.
TEST_F(BackgroundLoaderTest, BadSheetsCostALogLineEachAndTheLoadStillCompletes) {
  writeImage("bare");
  stage->driver().clearLog();
  loader->loadTextures({{"missing/nothing", Format::RGBA8888}, {"bare", Format::RGBA8888}}, count(), false);
  ASSERT_TRUE(stage->driver().runUntil([this] { return completions > 0; }, 10));
  EXPECT_TRUE(stage->driver().logContains("'missing/nothing'"));
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA8888);
}

TEST_F(BackgroundLoaderTest, TheDimmingShowsOnlyAfterHalfASecond) {
  // Each sheet takes a frame of its own: forty of them outlast the half second.
  BackgroundLoader::Sheets sheets;
  // At 60 frames a second, forty sheets take about 0.67 s. Step 25 is at 0.42 s, before the half
  // second, and step 25 + 9 = 34 is at 0.57 s, after it but still before the fortieth sheet.
  for (int i = 0; i < 40; ++i) {
    writeImage("tile" + std::to_string(i));
    sheets.emplace_back("tile" + std::to_string(i), Format::RGBA8888);
  }
  loader->loadTextures(sheets, count(), true);
  // The layer joins the running scene at once, but stays transparent with its spinner hidden until
  // the delay is over.
  ASSERT_TRUE(dimmed());
  EXPECT_EQ(loader->getDimmingLayer()->getParent(), cocos2d::Director::getInstance()->getRunningScene());
  EXPECT_EQ(loader->getDimmingLayer()->getLocalZOrder(), 99999);
  stage->step(25);
  ASSERT_EQ(completions, 0);
  EXPECT_EQ(loader->getDimmingLayer()->getOpacity(), 0);
  EXPECT_FALSE(loader->getSpinner()->isVisible());
  stage->step(9);
  // The load must still be running here, since completion removes the dimming and the next two
  // checks would say nothing about the delay.
  ASSERT_EQ(completions, 0);
  EXPECT_GT(loader->getDimmingLayer()->getOpacity(), 0);
  EXPECT_TRUE(loader->getSpinner()->isVisible());
  ASSERT_TRUE(stage->driver().runUntil([this] { return completions > 0; }, 30));
  EXPECT_FALSE(dimmed());
}

TEST_F(BackgroundLoaderTest, PurgingDuringALoadDropsItsPendingResult) {
  loader->loadTextures({{"gfx/hud_Global", Format::RGBA4444}}, count(), true);
  // The image is still on its way when the loader is purged. The steps after this give a late
  // result time to arrive, and it must neither call the completion nor leave the sheet's format or
  // the layer behind.
  BackgroundLoader::purgeInstance();
  stage->step(3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA8888);
  EXPECT_EQ(stage->scene()->getChildrenCount(), 0);
  // The old pointer belongs to the purged instance, so a new one is fetched, and it must start out
  // idle.
  loader = BackgroundLoader::sharedInstance();
  EXPECT_FALSE(loader->isBusy());
}

}  // namespace
