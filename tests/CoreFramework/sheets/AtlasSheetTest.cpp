/*
 * Feeds small LibGDX atlas texts to SpriteSheetParser and checks the sprite frames that land in
 * the shared SpriteFrameCache. A test writes its atlas into the fixture's directory, loads it, and
 * fetches the frame by name. With a null texture the loader opens the page image named in the
 * file; with a given texture it uses that one. Caches and the default pixel format are shared by
 * the process, so tests that load several files clear or restore them between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "SheetFixture.h"
#include "base/Director.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using cocos2d::Rect;
using cocos2d::Size;
using cocos2d::Texture2D;
using cocos2d::Vec2;
using qzutil::SpriteSheetParser;

namespace {

class AtlasSheetTest : public sheettest::SheetTest {};

// One atlas text with the frame it must produce. The rectangle, offset and original size are in
// pixels.
struct AtlasCase {
  const char* label;
  std::string atlas;
  const char* frame;
  Rect rect;
  bool rotated;
  Vec2 offset;
  Size original;
};

// Starts with a blank line, which the parser has to skip before it takes the page name.
const std::string kHeader = "\nsheet.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";

TEST_F(AtlasSheetTest, SpritePropertiesBecomeFrames) {
  // The offset runs from the centre of the original picture to the centre of the trimmed part,
  // with y turned upwards. For "tank", x is 5 + 1 - 7 = -1 and y is -(3 + 3 - 5) = -1. Without
  // orig the original size equals the frame size and the offset is zero.
  const AtlasCase cases[] = {
      {"trimmed sprite", kHeader + "tank\n  rotate: false\n  xy: 2, 4\n  size: 10, 6\n  orig: 14, 10\n  offset: 1, 3\n",
       "tank", Rect(2, 4, 10, 6), false, Vec2(10 * 0.5f + 1 - 7, -(3 + 3 - 5)), Size(14, 10)},
      {"rotate true", kHeader + "jeep\n  rotate: true\n  xy: 0, 0\n  size: 8, 4\n", "jeep", Rect(0, 0, 8, 4), true,
       Vec2(0, 0), Size(8, 4)},
      {"rotate yes is not rotated", kHeader + "a\n  rotate: yes\n  xy: 1, 1\n  size: 2, 2\n", "a", Rect(1, 1, 2, 2),
       false, Vec2(0, 0), Size(2, 2)},
      {"xy without comma is the origin", kHeader + "b\n  xy: 5\n  size: 3, 3\n", "b", Rect(0, 0, 3, 3), false,
       Vec2(0, 0), Size(3, 3)},
      {"last property without a line break", kHeader + "c\n  xy: 1, 2\n  size: 4, 5", "c", Rect(1, 2, 4, 5), false,
       Vec2(0, 0), Size(4, 5)},
      {"CR and CR LF line ends", "sheet.png\r\nformat: RGBA8888\r\nd\r  xy: 3, 3\r\n  size: 2, 1\r\n", "d",
       Rect(3, 3, 2, 1), false, Vec2(0, 0), Size(2, 1)},
      {"second of two sprites", kHeader + "e\n  xy: 0, 0\n  size: 1, 1\nf\n  index: -1\n  xy: 6, 7\n  size: 8, 9\n",
       "f", Rect(6, 7, 8, 9), false, Vec2(0, 0), Size(8, 9)},
  };
  for (const AtlasCase& c : cases) {
    SCOPED_TRACE(c.label);
    dir.write("units.atlas", c.atlas);
    // Emptied for each case, so a frame found below came from this case's text.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // No texture is passed, so the loader must find sheet.png from the page line through the
    // search path.
    ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_LibGDX("units.atlas", nullptr, nullptr, 0));
    cocos2d::SpriteFrame* f = frame(c.frame);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRectInPixels().origin, c.rect.origin);
    EXPECT_EQ(f->getRectInPixels().size, c.rect.size);
    EXPECT_EQ(f->isRotated(), c.rotated);
    EXPECT_FLOAT_EQ(f->getOffsetInPixels().x, c.offset.x);
    EXPECT_FLOAT_EQ(f->getOffsetInPixels().y, c.offset.y);
    EXPECT_EQ(f->getOriginalSizeInPixels(), c.original);
    EXPECT_NE(f->getTexture(), nullptr);
  }
}

TEST_F(AtlasSheetTest, PageFormatAppliesOnlyWhileThePageLoads) {
  struct FormatCase {
    const char* line;
    Texture2D::PixelFormat expected;
  };
  // The blank after the colon is optional, as the RGB565 row shows. A value that is not recognised
  // gives RGBA8888 and not the default that was set before the load.
  const FormatCase cases[] = {
      {"format: RGBA4444", Texture2D::PixelFormat::RGBA4444},
      {"format:RGB565", Texture2D::PixelFormat::RGB565},
      // A blank after the value does not match, so the starting choice stays.
      {"format: RGBA4444 ", Texture2D::PixelFormat::RGBA8888},
      {"format: BGRA", Texture2D::PixelFormat::RGBA8888},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.line);
    writeImage("page.png");
    dir.write("fmt.atlas", std::string("page.png\n") + c.line + "\nx\n  xy: 0, 0\n  size: 4, 4\n");
    // RGB888 is none of the expected formats. It therefore shows both that the loader does not use
    // the caller's default for the page and that it puts that default back afterwards.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGB888);
    ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_LibGDX(dir.file("fmt.atlas"), nullptr, nullptr, 0));
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), Texture2D::PixelFormat::RGB888);
    ASSERT_NE(frame("x"), nullptr);
    EXPECT_EQ(frame("x")->getTexture()->getPixelFormat(), c.expected);
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // page.png has the same name in each round, and a cached texture would be returned in the
    // format of the round before.
    cocos2d::Director::getInstance()->getTextureCache()->removeAllTextures();
  }
  // The default pixel format outlives the test, so it is set back for those that follow.
  Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
}

TEST_F(AtlasSheetTest, IncompleteFilesAreRefused) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"only blank lines", "\n\n\r\n"},
      {"page line and nothing after it", "sheet.png\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    dir.write("bad.atlas", c.second);
    // A valid texture is passed, so the refusal comes from the atlas text and not from a missing
    // picture.
    EXPECT_FALSE(SpriteSheetParser::loadSpriteSheet_LibGDX("bad.atlas", texture(), nullptr, 0));
  }
  EXPECT_FALSE(SpriteSheetParser::loadSpriteSheet_LibGDX("missing.atlas", texture(), nullptr, 0));
  EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(AtlasSheetTest, CallersTextureIsUsedAndHeaderWithoutSpritesSucceeds) {
  // elsewhere.png does not exist, and loading works because the caller's texture takes its place.
  // One page property after the name is enough for success without sprites, whereas a page line
  // alone is refused in the test above.
  dir.write("given.atlas", "elsewhere.png\nformat: RGBA8888\n");
  EXPECT_TRUE(SpriteSheetParser::loadSpriteSheet_LibGDX("given.atlas", texture(), nullptr, 0));
  dir.write("given.atlas", "elsewhere.png\ng\n  xy: 0, 0\n  size: 2, 2\n");
  ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_LibGDX("given.atlas", texture(), nullptr, 0));
  ASSERT_NE(frame("g"), nullptr);
  // The texture cache returns the same object for sheet.png on repeated calls, so comparing
  // pointers is valid.
  EXPECT_EQ(frame("g")->getTexture(), texture());
}

}  // namespace
