// The sheet steps and the enter and exit behaviour every loading scene shares.
#include <gtest/gtest.h>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Transition.h"
#include "LoadingStage.h"
#include "base/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingScene.h"
#include "ui/PauseOverlay.h"

namespace {

using Format = cocos2d::Texture2D::PixelFormat;

// A loading scene whose lists the test fills and whose updates it counts.
class ProbeScene : public LoadingScene {
 public:
  // The scene comes back autoreleased: a caller that keeps it across frames must retain it or hand
  // it to the director.
  static ProbeScene* make() {
    auto* scene = new ProbeScene();
    scene->init();
    scene->autorelease();
    return scene;
  }
  // The base step runs first, so a count above 0 means that the real update has run too.
  void update(float dt) override {
    LoadingScene::update(dt);
    ++updates;
  }
  void resizeScreen() override {}
  // These four accessors return references to the inherited lists, so a test can fill them without
  // the setup a real loading scene does.
  SheetList& load() { return textureList_; }
  SheetList& unload() { return textureUnloadList_; }
  SheetList& mapLoad() { return mapTextureList_; }
  SheetList& mapUnload() { return mapTextureUnloadList_; }
  int updates = 0;
};

class LoadingSceneBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = ProbeScene::make();
    scene_->retain();
  }
  void TearDown() override {
    scene_->release();
    // The texture cache outlives the test. Dropping both sheets makes the next test start
    // uncached, which the format and unloading checks rely on.
    cocos2d::TextureCache::getInstance()->removeTextureForKey("gfx/marker.png");
    cocos2d::TextureCache::getInstance()->removeTextureForKey("gfx/explosions.png");
  }
  loadingtest::LoadingStage stage_;
  ProbeScene* scene_ = nullptr;
};

TEST_F(LoadingSceneBaseTest, EmptyListsAreDoneAtOnce) {
  // A step returns true when its list has nothing left, so an empty one must not cost a frame or
  // wait for an entry.
  EXPECT_TRUE(scene_->doTextureLoading());
  EXPECT_TRUE(scene_->doTextureUnloading());
  EXPECT_TRUE(scene_->doMapTextureLoading());
  EXPECT_TRUE(scene_->doMapTextureUnloading());
}

TEST_F(LoadingSceneBaseTest, OneSheetPerCallInTheEntrysFormatThenBackToFullColour) {
  scene_->mapLoad() = {{"gfx/marker", Format::RGBA4444}, {"gfx/explosions", Format::RGBA8888}};
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  // False means that entries remain. With two sheets the first call returns false and the second,
  // which loads the last one, returns true.
  EXPECT_FALSE(scene_->doMapTextureLoading());
  cocos2d::Texture2D* marker = cache->getTextureForKey("gfx/marker.png");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->getPixelFormat(), Format::RGBA4444);
  EXPECT_EQ(cache->getTextureForKey("gfx/explosions.png"), nullptr) << "one sheet a call";
  // The default format is global to the texture class; left at RGBA4444 it would lower the colour
  // depth of textures decoded later by other code.
  EXPECT_EQ(cocos2d::Texture2D::getDefaultAlphaPixelFormat(), Format::RGBA8888);
  EXPECT_TRUE(scene_->doMapTextureLoading());
  EXPECT_NE(cache->getTextureForKey("gfx/explosions.png"), nullptr);
  EXPECT_TRUE(scene_->doMapTextureLoading()) << "a finished list stays finished";
}

TEST_F(LoadingSceneBaseTest, ACachedTextureIsNotDecodedAgainButItsFramesComeBack) {
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  cocos2d::Texture2D* cached = cache->addImage("gfx/marker.png");
  ASSERT_NE(cached, nullptr);
  // Removes the frames but leaves the texture cached, the state in which a sheet needs its frames
  // back without a new decode.
  frames->removeSpriteFramesFromTexture(cached);
  ASSERT_EQ(frames->getSpriteFrameByName("TileSelectionArea"), nullptr);
  // The entry asks for RGBA4444 while the cached texture is RGBA8888. A second decode would show
  // as a changed format or another pointer.
  scene_->load() = {{"gfx/marker", Format::RGBA4444}};
  EXPECT_TRUE(scene_->doTextureLoading());
  EXPECT_EQ(cache->getTextureForKey("gfx/marker.png"), cached);
  EXPECT_EQ(cached->getPixelFormat(), Format::RGBA8888) << "kept as first decoded";
  cocos2d::SpriteFrame* frame = frames->getSpriteFrameByName("TileSelectionArea");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture(), cached);
}

TEST_F(LoadingSceneBaseTest, UnloadingKeepsATextureHeldElsewhereAndPassesOneNotCached) {
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  scene_->load() = {{"gfx/marker", Format::RGBA8888}, {"gfx/explosions", Format::RGBA8888}};
  scene_->doTextureLoading();
  scene_->doTextureLoading();
  cocos2d::Texture2D* held = cache->getTextureForKey("gfx/marker.png");
  ASSERT_NE(held, nullptr);
  // A second owner besides the cache; this is what must keep the texture from being dropped by the
  // unload step.
  held->retain();
  // Three entries take three calls, one per sheet: held elsewhere, not cached, held by the cache
  // alone. Only the last call returns true, so the unknown name in the middle must not stall the
  // list.
  scene_->unload() = {{"gfx/marker", Format::RGBA8888}, {"gfx/nothing-here", Format::RGBA8888},
                      {"gfx/explosions", Format::RGBA8888}};
  EXPECT_FALSE(scene_->doTextureUnloading());
  EXPECT_EQ(cache->getTextureForKey("gfx/marker.png"), held) << "still held by the test";
  EXPECT_EQ(frames->getSpriteFrameByName("TileSelectionArea"), nullptr) << "its frames go all the same";
  EXPECT_FALSE(scene_->doTextureUnloading()) << "a sheet never cached only moves the cursor";
  EXPECT_TRUE(scene_->doTextureUnloading());
  EXPECT_EQ(cache->getTextureForKey("gfx/explosions.png"), nullptr) << "only the cache held it";
  held->release();
}

TEST_F(LoadingSceneBaseTest, ThePauseOverlayFlagIsRestoredOnExitWhicheverItWas) {
  for (bool before : {false, true}) {
    // Both starting values are needed: false shows that the flag is put back, true shows that
    // leaving does not simply clear it.
    PauseOverlay::setIgnoreFlag(before);
    ProbeScene* scene = ProbeScene::make();
    stage_.run(scene);
    EXPECT_TRUE(PauseOverlay::getIgnoreFlag()) << before;
    stage_.run(cocos2d::Scene::create());
    EXPECT_EQ(PauseOverlay::getIgnoreFlag(), before);
  }
}

TEST_F(LoadingSceneBaseTest, TheUpdateStartsOnlyOnceTheEnteringTransitionIsOver) {
  ProbeScene* scene = ProbeScene::make();
  // The probe enters inside a fade, so it is on stage for half a second before the transition
  // hands over to it.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(0.5f, scene));
  stage_.stage().step(10);
  // Work begun during the fade would load sheets while both scenes are still being drawn, so no
  // update may have run yet.
  EXPECT_EQ(scene->updates, 0) << "still fading in";
  ASSERT_GE(stage_.framesUntil([&] { return scene->updates > 0; }, 60), 0);
  // With the first update the director runs the probe itself and no longer the transition around
  // it.
  EXPECT_EQ(stage_.running(), scene);
}

}  // namespace
