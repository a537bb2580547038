// The fog and sandstorm overlays as drawn: shades by visibility, sand colour, one draw per layer,
// the plain colour program when the layer's own cannot be had, the drifting shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/FogVertices.h"
#include "BackgroundMap/HexMap.h"
#include "MapPixelFixture.h"
#include "platform/FileUtils.h"
#include "renderer/FrameStats.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/TextureCache.h"
#include "util/ResourceManager.h"

namespace {

constexpr float kScale = 0.2f;

class FogOverlayPixelTest : public maptest::MapPixelFixture {
 protected:
  // Passes on the null of a failed build, so callers assert on the map before they use it.
  HexMap* buildFittedMap(int width, int height) {
    HexMap* map = buildTinyMap(width, height);
    if (map != nullptr) fitIntoWindow(map, kScale);
    return map;
  }

  // Recalculates both layers and lets every vertex reach its target at once.
  void settle(HexMap* map) {
    // Fading is switched off before the states are recalculated, and the update comes last to
    // carry the new states to the vertices. Call this after the tile flags are set and before
    // drawing.
    for (FogOfWarLayer* layer : {map->getSandstormLayer(), map->getFogOfWarLayer()}) {
      layer->skipFading();
      layer->recalculateFogStates();
      layer->update(1.0f / 60);
    }
    // The flag is static and so outlives the map; both layers have just been recalculated, so
    // nothing is left pending for a later update or test.
    FogOfWarLayer::fogVisibilityDirty = false;
  }

  // create returns an autoreleased node. The extra reference keeps it alive across frames until
  // TearDown gives it back.
  cocos2d::LayerColor* ground(const cocos2d::Color4B& colour) {
    cocos2d::LayerColor* layer = cocos2d::LayerColor::create(colour, 96, 64);
    layer->retain();
    kept_.push_back(layer);
    return layer;
  }

  // Gives back one reference per entry, then empties the list, before the base fixture tears down.
  void TearDown() override {
    for (cocos2d::Node* node : kept_) node->release();
    kept_.clear();
    maptest::MapPixelFixture::TearDown();
  }

  std::vector<cocos2d::Node*> kept_;
};

// Integer mean of the three channels, alpha ignored: (166, 133, 80) gives 379 / 3 = 126.
int grey(const cocos2d::Color4B& c) { return (c.r + c.g + c.b) / 3; }

TEST_F(FogOverlayPixelTest, VisibleGroundIsUntouchedDiscoveredIsDarkerAndTheRestNearBlack) {
  HexMap* map = buildFittedMap(4, 4);
  ASSERT_NE(map, nullptr);
  FogOfWarLayer* fog = map->getFogOfWarLayer();
  ASSERT_NE(fog->getOwnProgram(), nullptr) << "the fog_of_war program did not build";
  fog->getFogOfWarTile(1, 1)->setDiscovered(true);
  fog->getFogOfWarTile(2, 2)->setAlreadyDiscovered(true);
  settle(map);

  // The white ground is drawn first and the fog over it, so a pixel's grey level tells how much
  // light the fog lets through.
  drawFrame(cocos2d::Color4F(0, 0, 0, 1), {ground(cocos2d::Color4B(255, 255, 255, 255)), fog});
  const int visible = grey(pixelAtTile(map, 1, 1));
  const int discovered = grey(pixelAtTile(map, 2, 2));
  EXPECT_GT(visible, 225) << "the visible tile's centre is the ground itself";
  EXPECT_GT(discovered, 80);
  EXPECT_LT(discovered, 200);
  // The four corners, and (1, 2), which shares its column with one marked tile and its row with
  // the other: light from them must not reach its centre.
  for (const auto& never : std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 2}}) {
    EXPECT_LT(grey(pixelAtTile(map, never.first, never.second)), 60) << never.first << "," << never.second;
  }
}

TEST_F(FogOverlayPixelTest, SandstormTilesTakeTheSandColourAndClearTilesStayClear) {
  HexMap* map = buildFittedMap(4, 4);
  ASSERT_NE(map, nullptr);
  FogOfWarLayer* sand = map->getSandstormLayer();
  ASSERT_NE(sand->getOwnProgram(), nullptr) << "the sandstorm program did not build";
  // With all 16 tiles discovered, unseen ground can play no part in the result, though only the
  // sand layer is drawn.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) map->getFogOfWarLayer()->getFogOfWarTile(x, y)->setDiscovered(true);
  }
  FogOfWarTile* stormy = sand->getFogOfWarTile(1, 1);
  // The storm is a flag on each vertex, so covering the tile means marking all its vertices.
  for (int v = 0; v < FOG_VERTEX_COUNT; ++v) {
    stormy->getFogVertex(v)->setSandstorm(true);
    stormy->getFogVertex(v)->setDirty(true);
  }
  settle(map);

  // Drawn over black with no ground, so the colour comes from the sand alone and the channel ratio
  // survives any opacity: at half strength (166, 133, 80) becomes about (83, 66, 40), and 83 / 40
  // is still near 2.08.
  drawFrame(cocos2d::Color4F(0, 0, 0, 1), {sand});
  const cocos2d::Color4B storm = pixelAtTile(map, 1, 1);
  EXPECT_GT(storm.r, 60);
  EXPECT_GT(storm.r, storm.g);
  EXPECT_GT(storm.g, storm.b);
  // The hue of (166, 133, 80): red about twice blue.
  EXPECT_NEAR(static_cast<float>(storm.r) / std::max(1, static_cast<int>(storm.b)), 166.0f / 80.0f, 0.5f);
  EXPECT_LT(grey(pixelAtTile(map, 3, 3)), 5);
}

TEST_F(FogOverlayPixelTest, EachOverlayIsOneDrawCall) {
  HexMap* map = buildFittedMap(6, 5);
  ASSERT_NE(map, nullptr);
  settle(map);
  for (FogOfWarLayer* layer : {map->getSandstormLayer(), map->getFogOfWarLayer()}) {
    for (int frame = 0; frame < 2; ++frame) {  // the first draw makes the buffers, the next reuses them
      // The counter keeps running, so the test compares the difference across one frame. One call
      // must cover all 30 tiles.
      const uint64_t before = cocos2d::frame_stats::current().drawCalls;
      drawFrame(cocos2d::Color4F(0, 0, 0, 1), {layer});
      EXPECT_EQ(cocos2d::frame_stats::current().drawCalls - before, 1u) << "layer " << layer->getLayerType();
      EXPECT_FALSE(layer->getVerticesDirty());
    }
  }
}

TEST_F(FogOverlayPixelTest, WithoutItsProgramOrNoiseTheLayerDrawsWithThePlainColourProgram) {
  struct Case {
    const char* name;
    bool withShaders;
    bool withNoise;
    const char* logged;
  };
  // Each case takes away exactly one resource, so the path list built below holds one entry and
  // front() is valid.
  const std::vector<Case> cases = {
      {"no noise image", true, false, "noise texture 'gfx/noise.png' is missing"},
      {"no shader files", false, true, "no shader program 'fog_of_war'"},
  };
  const std::string res = resourceDir();
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string root = files->getDefaultResourceRootPath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cached shaders and textures would hide the missing files, so both caches are emptied before
    // each case.
    velmora::ResourceManager::purgeInstance();
    cocos2d::TextureCache::getInstance()->removeAllTextures();
    // The frames are already in the cache; only the overlay's own files go missing.
    std::vector<std::string> paths;
    if (c.withNoise) paths.push_back(res + "/");
    if (c.withShaders) paths.push_back(res + "/shared/");
    // Loaded before the search paths are narrowed, while its files can still be found; the map is
    // built afterwards, when the overlay looks for its own.
    loadTinyLevel(4, 4);
    // The root is always searched too.
    files->setDefaultResourceRootPath(paths.front());
    files->setSearchPaths(paths);
    HexMap* map = buildLoadedMap();
    ASSERT_NE(map, nullptr);
    fitIntoWindow(map, kScale);
    FogOfWarLayer* fog = map->getFogOfWarLayer();
    EXPECT_EQ(fog->getOwnProgram(), nullptr);
    EXPECT_EQ(fog->getGLProgram(),
              cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR));
    // Tells the two causes apart, since both end in the same fallback program.
    EXPECT_TRUE(logs_->contains(c.logged));
    fog->getFogOfWarTile(1, 1)->setDiscovered(true);
    settle(map);
    drawFrame(cocos2d::Color4F(0, 0, 0, 1), {ground(cocos2d::Color4B(255, 255, 255, 255)), fog});
    // The same limits as with the layer's own program: the fallback must still show visible ground
    // and hide the rest.
    EXPECT_GT(grey(pixelAtTile(map, 1, 1)), 225);
    EXPECT_LT(grey(pixelAtTile(map, 3, 3)), 60);
  }
  // FileUtils is a shared singleton, so the saved root goes back for later tests.
  files->setDefaultResourceRootPath(root);
  velmora::ResourceManager::purgeInstance();
}

TEST_F(FogOverlayPixelTest, TheShiftStaysInTheUnitIntervalOverHoursOfFrames) {
  HexMap* map = buildTinyMap(2, 2);
  ASSERT_NE(map, nullptr);
  FogOfWarLayer* fog = map->getFogOfWarLayer();
  EXPECT_EQ(fog->getShift(), cocos2d::Vec4(0, 0, 0, 0.5f));
  // One second moves x by 0.06 and y by 0.024 upwards, z and w by the same amounts downwards. z
  // starts at 0, so it wraps at once to 0.976, while w goes from 0.5 to 0.44.
  fog->update(1.0f);
  EXPECT_NEAR(fog->getShift().x, 0.06f, 1e-6f);
  EXPECT_NEAR(fog->getShift().y, 0.024f, 1e-6f);
  EXPECT_NEAR(fog->getShift().z, 1 - 0.024f, 1e-6f);
  EXPECT_NEAR(fog->getShift().w, 0.44f, 1e-6f);
  // Three hours at 60 frames a second, and a few huge and tiny steps.
  for (int frame = 0; frame < 3 * 3600 * 60; ++frame) {
    // 648000 steps add up to 10800 seconds, in which x travels 648 units and so wraps hundreds of
    // times; rounding errors get time to build up.
    fog->update(1.0f / 60);
    const cocos2d::Vec4& s = fog->getShift();
    // Written as the negation of "in range" so that a NaN, which fails every comparison, is caught
    // too. It stops at the first bad frame.
    if (!(s.x >= 0 && s.x < 1 && s.y >= 0 && s.y < 1 && s.z >= 0 && s.z < 1 && s.w >= 0 && s.w < 1)) {
      FAIL() << "frame " << frame << ": (" << s.x << ", " << s.y << ", " << s.z << ", " << s.w << ")";
    }
  }
  // A huge step crosses many whole units at once: 1e6 seconds move x by 60000. A tiny one can
  // leave a value just below 0, where adding 1 rounds to exactly 1.0f, outside the half-open
  // range.
  for (float dt : {1e-9f, 1e6f, 16.67f, 1e-30f}) {
    fog->update(dt);
    const cocos2d::Vec4& s = fog->getShift();
    EXPECT_TRUE(s.x >= 0 && s.x < 1 && s.y >= 0 && s.y < 1 && s.z >= 0 && s.z < 1 && s.w >= 0 && s.w < 1) << dt;
  }
}

}  // namespace
