/*
 * Tests the XML sheet format at two levels. Most tests write a small TextureAtlas file, load it
 * through SpriteSheetParser with the fixture's texture and inspect the frames in the shared cache;
 * one calls the reader directly and collects the raw records from its callbacks. Together they fix
 * the naming rules, the geometry, the polygon outlines, and what happens with unusable sprites,
 * repeated names and broken XML.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SheetFixture.h"
#include "qzutil/SpriteSheetParser.h"
#include "qzutil/SpriteSheetParser_SimpleXml.h"

using cocos2d::Rect;
using cocos2d::Size;
using qzutil::SpriteSheetParser;
using Xml = qzutil::SpriteSheetParser_SimpleXml;

namespace {

class XmlSheetTest : public sheettest::SheetTest {
 protected:
  // Puts the sprite elements inside a root that declares the size 64 x 32, by which the texture
  // coordinates of outlines are divided.
  void writeSheet(const std::string& name, const std::string& sprites) const {
    dir.write(name + ".xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TextureAtlas imagePath=\"sheet.png\" width=\"64\" height=\"32\">" +
                  sprites + "</TextureAtlas>\n");
  }
};

TEST_F(XmlSheetTest, SpriteNamesFollowThePngFlag) {
  struct NameCase {
    const char* written;
    unsigned flags;
    const char* stored;
  };
  // With flag 0 a final .png is removed in either letter case, and nothing else: "gfx/a.b.png"
  // keeps its folder and its inner dot. With flag 1 the ending is added when absent and left as
  // written when present, so "Unit.PNG" stays.
  const NameCase cases[] = {
      {"Unit.PNG", 0, "Unit"}, {"Unit.png", 0, "Unit"},     {"Unit", 0, "Unit"},
      {"Unit", 1, "Unit.png"}, {"Unit.PNG", 1, "Unit.PNG"}, {"gfx/a.b.png", 0, "gfx/a.b"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.written);
    // Several cases store the same name "Unit", and a frame left over from an earlier one would
    // satisfy the check.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    writeSheet("names", std::string("<sprite n=\"") + c.written + "\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/>");
    ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_SimpleXml("names", texture(), nullptr, c.flags));
    EXPECT_NE(frame(c.stored), nullptr);
    EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 1u);
  }
}

TEST_F(XmlSheetTest, FrameGeometry) {
  writeSheet("geo",
             "<sprite n=\"plain\" x=\"1\" y=\"2\" w=\"10\" h=\"6\"/>"
             "<sprite n=\"turned\" x=\"3\" y=\"4\" w=\"10\" h=\"6\" r=\"yes\"/>"
             "<sprite n=\"trimmed\" x=\"0\" y=\"0\" w=\"10\" h=\"6\" oX=\"1\" oY=\"2\" oW=\"14\" oH=\"12\"/>"
             "<sprite n=\"nowidth\" x=\"0\" y=\"0\" w=\"0\" h=\"6\"/>"
             "<sprite n=\"negative\" x=\"-1\" y=\"0\" w=\"3\" h=\"6\"/>");
  // The name is given with its extension here and without it in the other tests; both must find
  // the file.
  ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_SimpleXml("geo.xml", texture(), nullptr, 0));

  ASSERT_NE(frame("plain"), nullptr);
  EXPECT_EQ(frame("plain")->getRectInPixels().size, Size(10, 6));
  EXPECT_EQ(frame("plain")->getOriginalSizeInPixels(), Size(10, 6));

  ASSERT_NE(frame("turned"), nullptr);
  EXPECT_TRUE(frame("turned")->isRotated());
  // The file gives 10 x 6 for the turned sprite, and the frame stores the sides swapped.
  EXPECT_EQ(frame("turned")->getRectInPixels().size, Size(6, 10));

  ASSERT_NE(frame("trimmed"), nullptr);
  // Half the frame is 5 x 3 and half the original 7 x 6. That gives x = 1 + 5 - 7 = -1 and, with y
  // turned upwards, y = -(2 + 3 - 6) = 1.
  EXPECT_FLOAT_EQ(frame("trimmed")->getOffsetInPixels().x, 1 + 5 - 7);
  EXPECT_FLOAT_EQ(frame("trimmed")->getOffsetInPixels().y, -(2 + 3 - 6));
  EXPECT_EQ(frame("trimmed")->getOriginalSizeInPixels(), Size(14, 12));

  // A zero width or a negative position costs just that sprite its frame. The load as a whole
  // succeeds and the other three frames exist.
  EXPECT_EQ(frame("nowidth"), nullptr);
  EXPECT_EQ(frame("negative"), nullptr);
}

TEST_F(XmlSheetTest, PolygonOutlines) {
  // Three sprites share one outline of three points and differ in their triangle lists: a complete
  // one, a single index, and one with index 9 where 2 is the highest possible.
  writeSheet("poly",
             "<sprite n=\"tri\" x=\"0\" y=\"0\" w=\"8\" h=\"4\">"
             "<vertices>0 0 8 0 0 4</vertices><verticesUV>0 0 32 0 0 16</verticesUV><triangles>0 1 2</triangles>"
             "</sprite>"
             "<sprite n=\"single\" x=\"0\" y=\"0\" w=\"8\" h=\"4\">"
             "<vertices>0 0 8 0 0 4</vertices><verticesUV>0 0 32 0 0 16</verticesUV><triangles>7</triangles>"
             "</sprite>"
             "<sprite n=\"outside\" x=\"0\" y=\"0\" w=\"8\" h=\"4\">"
             "<vertices>0 0 8 0 0 4</vertices><verticesUV>0 0 32 0 0 16</verticesUV><triangles>0 1 9</triangles>"
             "</sprite>");
  ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_SimpleXml("poly", texture(), nullptr, 0));

  ASSERT_NE(frame("tri"), nullptr);
  const cocos2d::PolygonInfo& polygon = frame("tri")->getPolygonInfo();
  // Stops the test before the plain array from getVerts() is indexed, if fewer points were stored.
  ASSERT_EQ(polygon.getVertCount(), 3);
  EXPECT_EQ(polygon.getIndices(), (std::vector<unsigned short>{0, 1, 2}));
  // y is flipped against the original height; texture coordinates are relative to 64 x 32.
  EXPECT_FLOAT_EQ(polygon.getVerts()[0].vertices.y, 4.0f);
  // The third point has y = 4 in the file, so 4 - 4 = 0, while the first goes from 0 to 4.
  EXPECT_FLOAT_EQ(polygon.getVerts()[2].vertices.y, 0.0f);
  // 32 of 64 pixels across gives 0.5, and below 16 of 32 down gives 0.5 as well.
  EXPECT_FLOAT_EQ(polygon.getVerts()[1].texCoords.u, 0.5f);
  EXPECT_FLOAT_EQ(polygon.getVerts()[2].texCoords.v, 0.5f);
  EXPECT_EQ(polygon.rect.size, Size(8, 4));

  ASSERT_NE(frame("single"), nullptr);
  // An unusable triangle list costs the sprite its outline but not its frame, which stays a plain
  // rectangle.
  EXPECT_FALSE(frame("single")->hasPolygonInfo());
  ASSERT_NE(frame("outside"), nullptr);
  EXPECT_FALSE(frame("outside")->hasPolygonInfo());
}

TEST_F(XmlSheetTest, ReaderReportsTextureAndSpriteRecords) {
  // The triangle list comes without vertices. The reader passes the numbers on as read, but the
  // record does not count as a polygon sprite. The value "n" means not rotated.
  writeSheet("records", "<sprite n=\"a\" x=\"1\" y=\"1\" w=\"2\" h=\"2\" r=\"n\"><triangles>3 4</triangles></sprite>");
  std::vector<Xml::TextureData> textures;
  std::vector<Xml::SpriteData> sprites;
  Xml::ParserCallbacks callbacks;
  // The records are copied into the vectors, so they can be examined after parse() has returned.
  callbacks.onTexture = [&](const Xml::TextureData& t) { textures.push_back(t); };
  callbacks.onSprite = [&](const Xml::SpriteData& s) { sprites.push_back(s); };
  ASSERT_TRUE(Xml::parse("records", callbacks, 0));
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_TRUE(textures[0].isValid());
  EXPECT_EQ(textures[0].imagePath, "sheet.png");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_FALSE(sprites[0].rotated);
  EXPECT_EQ(sprites[0].triangles, (std::vector<int32_t>{3, 4}));
  EXPECT_FALSE(sprites[0].isPolygonSprite());
}

TEST_F(XmlSheetTest, SecondLoadKeepsTheFirstFrames) {
  writeSheet("twice", "<sprite n=\"k\" x=\"1\" y=\"1\" w=\"2\" h=\"2\"/>");
  ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_SimpleXml("twice", texture(), nullptr, 0));
  // A plain pointer is enough, because the cache holds its own reference to the frame as long as
  // it stays stored.
  cocos2d::SpriteFrame* first = frame("k");
  writeSheet("twice", "<sprite n=\"k\" x=\"9\" y=\"9\" w=\"3\" h=\"3\"/>");
  ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet_SimpleXml("twice", texture(), nullptr, 0));
  // A name already in the cache is left alone: the same object is returned, and its x is still 1
  // although the rewritten file says 9.
  EXPECT_EQ(frame("k"), first);
  EXPECT_EQ(frame("k")->getRectInPixels().origin.x, 1.0f);
}

TEST_F(XmlSheetTest, MalformedXmlIsRefused) {
  // The sprite has all its attributes but is never closed. The whole file is refused, so no frame
  // "a" may remain from the part before the error.
  dir.write("broken.xml", "<TextureAtlas><sprite n=\"a\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"></TextureAtlas>");
  dftest::LogCapture logs;
  EXPECT_FALSE(SpriteSheetParser::loadSpriteSheet_SimpleXml("broken", texture(), nullptr, 0));
  EXPECT_FALSE(logs.lines().empty());
  EXPECT_EQ(frame("a"), nullptr);
}

}  // namespace
