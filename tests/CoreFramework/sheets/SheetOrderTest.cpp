/*
 * Checks how loadSpriteSheet() picks among the descriptions that may exist for one sheet name:
 * atlas first, then XML, then plist. The fixture can write one of each, with a frame name that
 * tells which file was read. The remaining tests cover the popup setting, a sheet whose picture is
 * missing and descriptions that cannot be read. Because FileUtils remembers lookups, a test that
 * changes files between loads must purge that memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SheetFixture.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

using qzutil::SpriteSheetParser;

namespace {

class SheetOrderTest : public sheettest::SheetTest {
 protected:
  void writeAtlas() const { dir.write("sheet.atlas", "sheet.png\nfrom-atlas\n  xy: 0, 0\n  size: 2, 2\n"); }
  void writeXml() const {
    dir.write("sheet.xml",
              "<TextureAtlas imagePath=\"sheet.png\" width=\"64\" height=\"32\">"
              "<sprite n=\"from-xml\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"/></TextureAtlas>");
  }
  // Wraps the given frame entries in a complete plist. The metadata format of 0 goes with frames
  // described by plain x, y, width and height keys.
  void writePlist(const std::string& frames) const {
    dir.write("sheet.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
                  frames +
                  "</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>\n");
  }
  void writeGoodPlist() const {
    writePlist(
        "<key>from-plist</key><dict><key>x</key><real>0</real><key>y</key><real>0</real>"
        "<key>width</key><real>2</real><key>height</key><real>2</real></dict>");
  }
};

TEST_F(SheetOrderTest, FirstDescriptionFoundWins) {
  struct OrderCase {
    const char* label;
    bool atlas, xml, plist;
    const char* expected;
  };
  const OrderCase cases[] = {
      {"all three", true, true, true, "from-atlas"},
      {"xml and plist", false, true, true, "from-xml"},
      {"plist alone", false, false, true, "from-plist"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Files from the case before would change which description is found first. Removing one that
    // does not exist merely fails, and the result is ignored.
    std::remove(dir.file("sheet.atlas").c_str());
    std::remove(dir.file("sheet.xml").c_str());
    std::remove(dir.file("sheet.plist").c_str());
    if (c.atlas) writeAtlas();
    if (c.xml) writeXml();
    if (c.plist) writeGoodPlist();
    // FileUtils caches where names were found, so without this a deleted file could still be
    // reported as present.
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    cocos2d::SpriteFrameCache::destroyInstance();
    ASSERT_TRUE(SpriteSheetParser::loadSpriteSheet("sheet", 0));
    EXPECT_NE(frame(c.expected), nullptr);
    // Exactly one frame shows that the search stopped at the first description and did not add the
    // others as well.
    EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 1u);
  }
}

TEST_F(SheetOrderTest, NoticeSettingIsRestored) {
  writeAtlas();
  // Both values are tried, with a load that finds a description and one that does not, so that
  // neither outcome may leave the flag changed.
  for (bool setting : {true, false}) {
    cocos2d::FileUtils::setPopupNotify(setting);
    SpriteSheetParser::loadSpriteSheet("sheet", texture(), 0);
    SpriteSheetParser::loadSpriteSheet("nothing-here", texture(), 0);
    EXPECT_EQ(cocos2d::FileUtils::isPopupNotify(), setting);
  }
  // The flag belongs to the process and the loop ends with it off, so it is turned on again for
  // later tests.
  cocos2d::FileUtils::setPopupNotify(true);
}

TEST_F(SheetOrderTest, MissingTextureStopsEverything) {
  // A usable description exists under the name "sheet", yet no frame from it may appear when
  // another name is asked for.
  writeXml();
  EXPECT_FALSE(SpriteSheetParser::loadSpriteSheet("nosuchsheet", 0));
  EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(SheetOrderTest, UnreadableSheetIsRefusedWithALogLine) {
  // One text cannot be parsed, the other parses but has no frames dictionary. Both must end in the
  // same log line and an empty frame cache.
  const std::pair<const char*, std::string> cases[] = {
      {"plist that is not XML", "this is not a plist"},
      {"plist without frames", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    dir.write("sheet.plist", c.second);
    // The file is rewritten under the same name, so remembered lookups are dropped before loading.
    cocos2d::FileUtils::getInstance()->purgeCachedEntries();
    dftest::LogCapture logs;
    SpriteSheetParser::loadSpriteSheet("sheet", texture(), 0);
    EXPECT_TRUE(logs.contains("sheet sheet has no readable description"));
    EXPECT_EQ(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
  }
}

}  // namespace
