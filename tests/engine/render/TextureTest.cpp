/*
 * Checks textures from raw bytes up to the cache: format sizes, refused input, conversion to a
 * packed format, sizes in points and pixels, the live byte count and who holds references. Several
 * tests describe the mode without a GL context, where pixels can be read back from the texture,
 * and skip themselves when a context exists. Content scale and default pixel format are
 * process-wide settings, so a test that changes one sets it back. The cache tests write real PNG
 * files and use the director's texture cache.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "base/Director.h"
#include "base/Types.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/FrameStats.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace cocos2d;
using PF = Texture2D::PixelFormat;

namespace {

// Writes a w x h PNG of one colour with the image codec and returns its path.
std::string writePng(const dftest::TempDir& dir, const std::string& name, int w, int h, Color4B c) {
  // Four bytes a pixel in the order r, g, b, a; a 4 x 2 image takes 32 bytes.
  std::vector<unsigned char> px(static_cast<size_t>(w * h) * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = c.a;
  }
  auto* image = new Image();
  image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), w, h, 8, false);
  const std::string path = dir.file(name);
  // EXPECT and not ASSERT, since a fatal assertion needs a function returning void.
  EXPECT_TRUE(image->saveToFile(path, false));
  image->release();
  return path;
}

// Pins each enumerator to its number and bit depth. Inserting or reordering a format shifts the
// numbers after it and fails here. AUTO has 0 bits because it names no layout.
TEST(TextureTest, PixelFormatNumbersAreStable) {
  struct Case {
    PF format;
    int value;
    unsigned bits;
  };
  const Case cases[] = {
      {PF::AUTO, 0, 0}, {PF::BGRA8888, 1, 32}, {PF::RGBA8888, 2, 32}, {PF::RGB888, 3, 24},   {PF::RGB565, 4, 16},
      {PF::A8, 5, 8},   {PF::I8, 6, 8},        {PF::AI88, 7, 16},     {PF::RGBA4444, 8, 16}, {PF::RGB5A1, 9, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.format), c.value);
    EXPECT_EQ(Texture2D::getBitsPerPixelForFormat(c.format), c.bits) << c.value;
  }
}

TEST(TextureTest, WithoutGLATextureKeepsSizeAndPixels) {
  if (GLContext::isAvailable()) GTEST_SKIP() << "about the mode without GL; a window is up";
  // Two RGB pixels make a 6-byte row, so padding rows to 4 bytes would give 24 bytes instead of 18
  // and be noticed.
  const unsigned char rgb[2 * 3 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithData(rgb, sizeof(rgb), PF::RGB888, 2, 3, Size(2, 3)));
  // 0 is the name GL reserves for no texture.
  EXPECT_EQ(texture->getName(), 0u);
  EXPECT_EQ(texture->getPixelsWide(), 2);
  EXPECT_EQ(texture->getPixelsHigh(), 3);
  EXPECT_EQ(texture->getPixelFormat(), PF::RGB888);
  // Asserted so that memcmp cannot run past a shorter buffer.
  ASSERT_EQ(texture->getPixels().size(), sizeof(rgb));
  EXPECT_EQ(std::memcmp(texture->getPixels().data(), rgb, sizeof(rgb)), 0);
  texture->release();
}

// Each case has one thing wrong. 4 x 4 RGBA needs 64 bytes and gets 10; the others have bytes to
// spare but a zero width, a negative height or no concrete format. A texture whose init failed
// still has to be released normally.
TEST(TextureTest, RefusesDataThatDoesNotFitItsSize) {
  dftest::LogCapture logs;
  const unsigned char few[10] = {};
  struct Case {
    const char* name;
    ptrdiff_t length;
    int w, h;
    PF format;
  };
  const Case cases[] = {
      {"short buffer", 10, 4, 4, PF::RGBA8888},
      {"zero width", 10, 0, 4, PF::A8},
      {"negative height", 10, 2, -1, PF::A8},
      {"no format", 10, 2, 2, PF::AUTO},
  };
  for (const Case& c : cases) {
    auto* texture = new Texture2D();
    EXPECT_FALSE(texture->initWithData(few, c.length, c.format, c.w, c.h, Size(1, 1))) << c.name;
    texture->release();
  }
  EXPECT_TRUE(logs.contains("Texture2D"));
}

// Makes two textures from one image, with the default format changed for the first and restored
// for the second, to show that the setting acts at init time and leaves no trace.
TEST(TextureTest, DefaultAlphaFormatConvertsNewTexturesAndIsRestorable) {
  if (GLContext::isAvailable()) GTEST_SKIP() << "about the mode without GL; a window is up";
  // One opaque orange pixel and one half-transparent blue, straight alpha.
  const unsigned char rgba[8] = {255, 136, 0, 255, 0, 0, 255, 128};
  auto* image = new Image();
  ASSERT_TRUE(image->initWithRawData(rgba, sizeof(rgba), 2, 1, 8, false));

  const PF before = Texture2D::getDefaultAlphaPixelFormat();
  Texture2D::setDefaultAlphaPixelFormat(PF::RGBA4444);
  auto* packed = new Texture2D();
  ASSERT_TRUE(packed->initWithImage(image));
  // Restored before the second texture is made; its RGBA8888 result relies on that being the
  // earlier default.
  Texture2D::setDefaultAlphaPixelFormat(before);
  auto* full = new Texture2D();
  ASSERT_TRUE(full->initWithImage(image));

  EXPECT_EQ(packed->getPixelFormat(), PF::RGBA4444);
  // Two pixels at 2 bytes, against 8 bytes for the unpacked texture below.
  EXPECT_EQ(packed->getByteSize(), 4u);
  ASSERT_EQ(packed->getPixels().size(), 4u);
  // Copied into a 16-bit integer because the packed pixel is a native-endian word, with red in the
  // top four bits. 255 becomes 15 and 136 becomes 8.
  uint16_t first = 0;
  std::memcpy(&first, packed->getPixels().data(), 2);
  EXPECT_EQ(first, 0xF80F);  // r 15, g 8, b 0, a 15
  EXPECT_EQ(full->getPixelFormat(), PF::RGBA8888);
  EXPECT_EQ(full->getByteSize(), 8u);

  packed->release();
  full->release();
  image->release();
}

// At scale 2, 64 x 32 pixels are 32 x 16 points. The scale goes back to 1 because the director
// outlives the test.
TEST(TextureTest, ContentSizeIsInPoints) {
  Director::getInstance()->setContentScaleFactor(2.0f);
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initEmpty(64, 32, PF::RGBA8888));
  EXPECT_EQ(texture->getContentSize(), Size(32, 16));
  EXPECT_EQ(texture->getContentSizeInPixels(), Size(64, 32));
  Director::getInstance()->setContentScaleFactor(1.0f);
  texture->release();
}

TEST(TextureTest, LiveTextureBytesAreCounted) {
  // Compared as a difference, since other textures may be alive. 16 * 8 pixels at 4 bytes add 512,
  // and the release takes them off again.
  const uint64_t before = frame_stats::current().textureBytes;
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initEmpty(16, 8, PF::RGBA8888));
  EXPECT_EQ(frame_stats::current().textureBytes, before + 16 * 8 * 4);
  texture->release();
  EXPECT_EQ(frame_stats::current().textureBytes, before);
}

// The size passed to create() is in points: 10 x 20 at scale 2 gives a target of 20 x 40 pixels,
// while its sprite still reports 10 x 20.
TEST(TextureTest, RenderTextureWithoutGLHasItsSizesAndABlankImage) {
  if (GLContext::isAvailable()) GTEST_SKIP() << "about the mode without GL; a window is up";
  Director::getInstance()->setContentScaleFactor(2.0f);
  RenderTexture* rt = RenderTexture::create(10, 20);
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->getPixelsWide(), 20);
  EXPECT_EQ(rt->getPixelsHigh(), 40);
  EXPECT_EQ(rt->getSprite()->getContentSize(), Size(10, 20));
  rt->beginWithClear(1, 1, 1, 1);
  rt->end();
  Image* image = rt->newImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 20);
  EXPECT_EQ(image->getHeight(), 40);
  // newImage() hands over a reference, so the test gives it back.
  image->release();
  // Runs whatever begin and end may have queued, so it does not wait for a later test's frame.
  Director::getInstance()->getRenderer()->render();
  Director::getInstance()->setContentScaleFactor(1.0f);
}

// Works on the director's own cache instead of a private one, so it has to be emptied afterwards
// or textures would carry over to the next test.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    cache = Director::getInstance()->getTextureCache();
  }
  void TearDown() override {
    cache->removeAllTextures();
    FileUtils::destroyInstance();
  }

  dftest::TempDir dir;
  TextureCache* cache = nullptr;
};

// A short name and a full path must lead to one entry. The count of 1 means addImage() gives the
// caller no reference: a texture that is to outlive its entry must be retained.
TEST_F(TextureCacheTest, HoldsExactlyOneReferenceUnderTheFullPath) {
  const std::string full = writePng(dir, "unit.png", 4, 2, Color4B(10, 20, 30, 255));
  Texture2D* texture = cache->addImage("unit.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getReferenceCount(), 1u);
  EXPECT_EQ(cache->addImage(full), texture);
  EXPECT_EQ(texture->getReferenceCount(), 1u);
  EXPECT_EQ(cache->getTextureForKey("unit.png"), texture);
  EXPECT_EQ(cache->getTextureForKey(full), texture);
  EXPECT_EQ(texture->getPixelsWide(), 4);

  // Takes the count to 2, so removing the entry leaves 1 and the object can still be read.
  texture->retain();
  cache->removeTextureForKey("unit.png");
  EXPECT_EQ(cache->getTextureForKey(full), nullptr);
  EXPECT_EQ(texture->getReferenceCount(), 1u);
  texture->release();
}

TEST_F(TextureCacheTest, MissingOrCorruptImagesGiveNull) {
  dftest::LogCapture logs;
  // The 17 bytes are the 8-byte PNG signature, 8 characters and the literal's closing zero. A
  // check of the signature alone would accept this file; decoding has to fail. The length must
  // follow the literal if it changes.
  dir.write("broken.png", std::string("\x89PNG\r\n\x1a\n garbage", 17));
  EXPECT_EQ(cache->addImage("nowhere.png"), nullptr);
  EXPECT_EQ(cache->addImage("broken.png"), nullptr);
  // Failed loads leave no entry behind.
  EXPECT_EQ(cache->getTextureCount(), 0u);
  EXPECT_TRUE(logs.contains("nowhere.png"));
  EXPECT_TRUE(logs.contains("broken.png"));
}

// Unused means that the cache holds the last reference. The retained texture has a count of 2 and
// stays; the other has 1 and goes.
TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
  writePng(dir, "kept.png", 2, 2, Color4B(1, 1, 1, 255));
  writePng(dir, "dropped.png", 2, 2, Color4B(2, 2, 2, 255));
  Texture2D* kept = cache->addImage("kept.png");
  ASSERT_NE(cache->addImage("dropped.png"), nullptr);
  kept->retain();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("kept.png"), kept);
  EXPECT_EQ(cache->getTextureForKey("dropped.png"), nullptr);
  kept->release();
}

}  // namespace
