/*
 * Builds sprite sheets as text, loads them through the real frame cache and checks the frames that
 * come out. Small string helpers assemble the property list, the fixture writes it to a temporary
 * directory next to a blank 64 x 32 sheet.png, and load() hands it to the cache singleton and
 * looks one frame up by name. Later tests skip the text and put frames into the cache by hand, or
 * read a sprite's geometry after a frame is applied. The cache, the texture cache and FileUtils
 * are shared by the whole process, so the fixture clears them after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "base/Director.h"
#include "base/Types.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace cocos2d;

namespace {

// Wraps ready-made frame entries in a full document. The arguments go in unescaped, which lets a
// test inject broken content but means names and values must be valid XML when the sheet is meant
// to load.
std::string plist(const std::string& frames, int format, const std::string& texture = "sheet.png") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
         frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
         "</integer><key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>\n";
}

std::string frameDict(const std::string& name, const std::string& body) {
  return "<key>" + name + "</key><dict>" + body + "</dict>";
}

std::string str(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

// std::to_string writes six decimals, so 2 becomes 2.000000; enough for the small values used
// here, but a tiny fraction would turn into 0.
std::string num(const std::string& key, float value) {
  return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

std::string boolean(const std::string& key, bool value) {
  return "<key>" + key + "</key>" + (value ? "<true/>" : "<false/>");
}

class SpriteSheetTest : public ::testing::Test {
 protected:
  // The sheet must exist before a plist naming it is loaded, because the texture is found through
  // the search path added here. 64 * 32 pixels at 4 bytes make 8192 bytes, all 255: opaque white.
  void SetUp() override {
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    std::vector<unsigned char> px(64 * 32 * 4, 255);
    auto* image = new Image();
    image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), 64, 32, 8, false);
    image->saveToFile(dir.file("sheet.png"), false);
    image->release();
  }
  // Frames refer to their textures, so the frames are dropped before the textures. FileUtils goes
  // last, which also discards this test's search path.
  void TearDown() override {
    SpriteFrameCache::destroyInstance();
    Director::getInstance()->getTextureCache()->removeAllTextures();
    FileUtils::destroyInstance();
  }

  // Returns null when the sheet was refused or lacks the frame. It also returns a frame left by an
  // earlier call under the same name, so a test that loads several sheets has to mind what is
  // already cached. The caller gets no reference of its own.
  SpriteFrame* load(const std::string& text, const std::string& frame) {
    // A new file name per call keeps a path remembered from an earlier sheet from answering for
    // this one.
    const std::string name = "sheet" + std::to_string(counter++) + ".plist";
    dir.write(name, text);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
  }

  dftest::TempDir dir;
  int counter = 0;
};

struct FrameCase {
  const char* name;
  std::string text;
  Rect rect;
  bool rotated;
  Vec2 offset;
  Size original;
};

// One frame per layout, each with different numbers so that a swapped field shows. In format 0 an
// original height of -10 is read as 10. In format 2 the rotated flag leaves the 20 x 10 size as
// written. In format 3 the origin comes from textureRect but the size from spriteSize, so
// {{40,20},{4,6}} with {6,4} gives (40, 20, 6, 4).
TEST_F(SpriteSheetTest, ReadsEveryPropertyListFormat) {
  const FrameCase cases[] = {
      {"format 0",
       plist(frameDict("a.png", num("x", 2) + num("y", 3) + num("width", 10) + num("height", 6) + num("offsetX", 1) +
                                    num("offsetY", -2) + num("originalWidth", 12) + num("originalHeight", -10)),
             0),
       Rect(2, 3, 10, 6), false, Vec2(1, -2), Size(12, 10)},
      {"format 1",
       plist(frameDict("a.png", str("frame", "{{4,5},{8,9}}") + str("offset", "{0,1}") + str("sourceSize", "{8,11}")),
             1),
       Rect(4, 5, 8, 9), false, Vec2(0, 1), Size(8, 11)},
      {"format 2 rotated",
       plist(frameDict("a.png", str("frame", "{{30,0},{20,10}}") + str("offset", "{-1.5,2}") +
                                    boolean("rotated", true) + str("sourceSize", "{24,14}")),
             2),
       Rect(30, 0, 20, 10), true, Vec2(-1.5f, 2), Size(24, 14)},
      {"format 3",
       plist(frameDict("a.png", str("spriteSize", "{6,4}") + str("spriteOffset", "{1,0}") +
                                    str("spriteSourceSize", "{8,4}") + str("textureRect", "{{40,20},{4,6}}") +
                                    boolean("textureRotated", true)),
             3),
       Rect(40, 20, 6, 4), true, Vec2(1, 0), Size(8, 4)},
  };
  for (const FrameCase& c : cases) {
    // The cases share the name a.png; without this, a sheet that failed to load would be answered
    // with the previous case's frame.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    SpriteFrame* frame = load(c.text, "a.png");
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRectInPixels().origin, c.rect.origin) << c.name;
    EXPECT_EQ(frame->getRectInPixels().size, c.rect.size) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffsetInPixels(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSizeInPixels(), c.original) << c.name;
    // A width of 64 shows that the texture named in the metadata was found and decoded.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64) << c.name;
  }
}

// The mesh is a right triangle with corners (0,0), (4,0) and (0,4) inside a 4 x 4 sprite, given as
// flat number lists: two numbers a vertex, three indices a triangle.
TEST_F(SpriteSheetTest, FormatThreePolygonBecomesTheSpriteMesh) {
  const std::string body = str("spriteSize", "{4,4}") + str("spriteOffset", "{0,0}") +
                           str("spriteSourceSize", "{4,4}") + str("textureRect", "{{0,0},{4,4}}") +
                           boolean("textureRotated", false) + str("vertices", "0 0 4 0 0 4") +
                           str("verticesUV", "0 0 4 0 0 4") + str("triangles", "0 1 2");
  SpriteFrame* frame = load(plist(frameDict("tri.png", body), 3), "tri.png");
  ASSERT_NE(frame, nullptr);
  // Asserted, because the lines below index into the vertex array.
  ASSERT_TRUE(frame->hasPolygonInfo());
  const PolygonInfo& poly = frame->getPolygonInfo();
  EXPECT_EQ(poly.getVertCount(), 3);
  EXPECT_EQ(poly.getTrianglesCount(), 1);
  // y counts from the top in the sheet; the mesh is y-up from the bottom.
  EXPECT_FLOAT_EQ(poly.getVerts()[0].vertices.y, 4.0f);
  EXPECT_FLOAT_EQ(poly.getVerts()[2].vertices.y, 0.0f);
  // Texture coordinates are divided by the texture's size: pixel 4 of 64 is 0.0625.
  EXPECT_FLOAT_EQ(poly.getVerts()[1].texCoords.u, 4.0f / 64.0f);
  // Half of 4 * 4.
  EXPECT_FLOAT_EQ(poly.getArea(), 8.0f);

  Sprite* sprite = Sprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->isPolygon());
  // The frame's copy is untouched by the sprite's colour changes.
  sprite->setOpacity(0);
  EXPECT_EQ(frame->getPolygonInfo().getVerts()[0].colors.a, 255);
}

// The cases break at different depths: frames is a string instead of a dictionary, a rectangle has
// one pair, format 9 is unknown, a triangle uses index 7 with three vertices, and the last text is
// not XML. Nothing clears the cache between them, so one accepted sheet would make the later cases
// fail too.
TEST_F(SpriteSheetTest, MalformedSheetsAreRefusedWithALogLine) {
  dftest::LogCapture logs;
  const std::string cases[] = {
      "<plist><dict><key>frames</key><string>nope</string></dict></plist>",
      plist(frameDict("bad.png", str("frame", "{{1,2}}")), 2),
      plist(frameDict("bad.png", str("frame", "{{0,0},{4,4}}")), 9),
      plist(frameDict("bad.png", str("spriteSize", "{4,4}") + str("textureRect", "{{0,0},{4,4}}") +
                                     str("vertices", "0 0 4 0 0 4") + str("verticesUV", "0 0 4 0 0 4") +
                                     str("triangles", "0 1 7")),
            3),
      "not a plist at all",
  };
  for (const std::string& text : cases) EXPECT_EQ(load(text, "bad.png"), nullptr) << text;
  // Asks for some log output over the whole run, not for a line per case.
  EXPECT_FALSE(logs.lines().empty());
}

// Numbers from a hostile sheet are checked as floats before they become counts or indices:
// converting 1e30 or nan to an integer is undefined behaviour.
TEST_F(SpriteSheetTest, OutOfRangeMeshNumbersAndFormatsAreRefused) {
  dftest::LogCapture logs;
  // Three vertices allow indices 0 to 2, so 3 is the first one past the end. 1e30 fits a float but
  // no int, 1e39 is too large even for a float, and 0.5 must be refused instead of being cut to 0.
  auto mesh = [](const std::string& triangles) {
    return plist(frameDict("bad.png", str("spriteSize", "{4,4}") + str("textureRect", "{{0,0},{4,4}}") +
                                          str("vertices", "0 0 4 0 0 4") + str("verticesUV", "0 0 4 0 0 4") +
                                          str("triangles", triangles)),
                 3);
  };
  // plist() takes an int, so the format is swapped in afterwards as a real. The search text must
  // match what plist() writes: if it is not found, replace() throws std::out_of_range.
  auto withFormat = [](const std::string& format) {
    std::string text = plist(frameDict("bad.png", str("frame", "{{0,0},{4,4}}")), 1);
    const std::string integer = "<integer>1</integer>";
    text.replace(text.find(integer), integer.size(), "<real>" + format + "</real>");
    return text;
  };
  const std::string cases[] = {
      mesh("1e30 1 2"),   mesh("0 1 -1"),      mesh("0 1 1e39"),   mesh("0 0.5 2"),   mesh("0 1 3"),
      withFormat("1e30"), withFormat("-1e30"), withFormat("1e39"), withFormat("2.5"),
  };
  for (const std::string& text : cases) EXPECT_EQ(load(text, "bad.png"), nullptr) << text;
  // The control case: same sheet, legal indices. It proves that the keys left out here, such as
  // spriteOffset, are not what got the others refused. It runs last because it leaves bad.png in
  // the cache.
  EXPECT_NE(load(mesh("2 1 0"), "bad.png"), nullptr) << "a sound mesh still loads";
}

// Walks one cache through replacing a name, removing by name and removing by texture. The order
// matters, as each step starts from the names the previous one left.
TEST_F(SpriteSheetTest, NamesReplaceRemoveAndFollowTheirTexture) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("sheet.png");
  ASSERT_NE(texture, nullptr);
  SpriteFrame* first = SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4));
  SpriteFrame* second = SpriteFrame::createWithTexture(texture, Rect(4, 0, 4, 4));
  cache->addSpriteFrame(first, "x");
  cache->addSpriteFrame(second, "x");
  EXPECT_EQ(cache->getSpriteFrameByName("x"), second);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("missing"), nullptr);

  // With x holding the second frame, y gives the removal by texture something to find after x is
  // gone.
  cache->addSpriteFrame(first, "y");
  cache->removeSpriteFrameByName("x");
  EXPECT_EQ(cache->getSpriteFrameByName("x"), nullptr);
  cache->removeSpriteFramesFromTexture(texture);
  EXPECT_EQ(cache->getSpriteFrameByName("y"), nullptr);

  // A private cache does not share the singleton's names.
  auto* own = new SpriteFrameCache();
  // The same frame may sit in two caches; its name is known just to the one it was added to.
  own->addSpriteFrame(first, "mine");
  EXPECT_EQ(cache->getSpriteFrameByName("mine"), nullptr);
  EXPECT_EQ(own->getSpriteFrameByName("mine"), first);
  own->release();
}

// The trimmed frame is a 10 x 4 rectangle cut from a 20 x 8 original, so content size and drawn
// rectangle differ and the offset can be checked.
TEST_F(SpriteSheetTest, SpriteTakesTheUntrimmedSizeAndKeepsFlipsAcrossFrames) {
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("sheet.png");
  SpriteFrame* trimmed = SpriteFrame::createWithTexture(texture, Rect(0, 0, 10, 4), false, Vec2(2, 1), Size(20, 8));
  SpriteFrame* other = SpriteFrame::createWithTexture(texture, Rect(10, 0, 6, 6));
  Sprite* sprite = Sprite::createWithSpriteFrame(trimmed);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(20, 8));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // (20 - 10) / 2 + 2, (8 - 4) / 2 + 1
  EXPECT_EQ(sprite->getOffsetPosition(), Vec2(7, 3));
  // Only the horizontal part changes sign: (20 - 10) / 2 - 2 is 3, while y stays 3.
  sprite->setFlippedX(true);
  // A flipped sprite mirrors its offset too.
  EXPECT_EQ(sprite->getOffsetPosition(), Vec2(3, 3));
  // The new rectangle spans x 10 to 16. With the flip kept, the bottom left corner samples 16 / 64
  // = 0.25 instead of 10 / 64.
  sprite->setSpriteFrame(other);
  EXPECT_TRUE(sprite->isFlippedX());
  EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
  EXPECT_EQ(sprite->getSpriteFrame(), other);
  // Mirrored: the left edge samples the right side of the rect.
  EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.u, 16.0f / 64.0f);
}

}  // namespace
