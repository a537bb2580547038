// Atlases: the text layout our tools write, and sprite-sheet XML over textures already cached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "SkeletonFixture.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "spine/CCSpineAtlas.h"

namespace {

// Checks how text atlases and sprite-sheet XML become the runtime's linked lists of pages and
// regions, from files the tests write themselves. A text atlas brings in its page image on
// loading, while an XML sheet only finds a texture the cache already holds, so the XML tests fill
// the cache before they load. Unreadable input has to give null, whereas a blank text file or a
// sheet with an uncached page still gives an atlas. The regions collected here are borrowed
// pointers, valid as long as their atlas.
std::vector<const spAtlasRegion*> regionsOf(const spAtlas* atlas) {
  std::vector<const spAtlasRegion*> all;
  for (const spAtlasRegion* r = atlas->regions; r; r = r->next) all.push_back(r);
  return all;
}

// A null head counts as 0 pages.
int pageCount(const spAtlas* atlas) {
  int count = 0;
  for (const spAtlasPage* p = atlas->pages; p; p = p->next) ++count;
  return count;
}

TEST(TextAtlas, ReadsWhatTheToolsWriteWithPagesFromTheTextureCache) {
  spinetest::SkeletonFixture files;
  ASSERT_TRUE(files.writeAtlas("two", "alpha 10x20\nbeta 6x4\n")) << files.error();
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(files.path("two.txt"));
  ASSERT_NE(atlas, nullptr);
  const spAtlas* a = atlas->getAtlas();
  ASSERT_EQ(pageCount(a), 1);
  // The page's renderer object is an untyped pointer, which holds the cocos2d texture here.
  auto* texture = static_cast<cocos2d::Texture2D*>(a->pages->rendererObject);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(a->pages->width, texture->getPixelsWide());
  EXPECT_EQ(a->pages->format, SP_ATLAS_RGBA8888);
  EXPECT_EQ(a->pages->minFilter, SP_ATLAS_LINEAR);
  const spAtlasRegion* alpha = spAtlas_findRegion(a, "alpha");
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->width, 10);
  EXPECT_EQ(alpha->height, 20);
  // Where alpha lies on the page is left open; only the extent of its texture rectangle is
  // checked, 10 by 20 pixels as fractions of the page.
  EXPECT_FLOAT_EQ(alpha->u2 - alpha->u, 10.0f / a->pages->width);
  EXPECT_FLOAT_EQ(alpha->v2 - alpha->v, 20.0f / a->pages->height);
  EXPECT_EQ(spAtlas_findRegion(a, "gamma"), nullptr);
  // The page is held by the atlas and let go with it.
  const int held = texture->getReferenceCount();
  // This reference keeps the texture alive for the count below even if disposing the second atlas
  // let go of one too many. It is also the 1 in held + 1: the second atlas must give back exactly
  // what it took.
  texture->retain();
  spAtlas_dispose(spAtlas_createFromFile(files.path("two.txt").c_str(), nullptr));
  EXPECT_EQ(texture->getReferenceCount(), held + 1);
  texture->release();
}

TEST(TextAtlas, ABlankFileIsAnAtlasWithoutPages) {
  spinetest::SkeletonFixture files;
  ASSERT_TRUE(files.writeAtlas("empty", "")) << files.error();
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(files.path("empty.txt"));
  // No content is not damage: the atlas exists and both its lists are empty.
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getAtlas()->pages, nullptr);
  EXPECT_EQ(atlas->getAtlas()->regions, nullptr);
}

TEST(TextAtlas, RotatedRegionsLieOnTheirSide) {
  // The two filters differ so that a swap of min and mag would show, and the offset and original
  // size differ from the region's size so that each value can be told apart.
  const std::string text =
      "\npage.png\nsize: 64, 64\nformat: RGBA8888\nfilter: Nearest,Linear\nrepeat: xy\n"
      "turned\n  rotate: true\n  xy: 4, 8\n  size: 10, 20\n  orig: 12, 22\n  offset: 1, 2\n"
      "  index: 3\n";
  dftest::TempDir dir;
  dir.write("page.png", "");
  cocos2d::Image image;
  // Four bytes a pixel, all 255, which is opaque white; the tests look at sizes and never at
  // colours.
  std::vector<unsigned char> pixels(64 * 64 * 4, 255);
  image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 64, 64, 8, false);
  ASSERT_TRUE(image.saveToFile(dir.file("page.png"), false));
  // Parses text from memory, so the folder is passed along to find page.png in. The caller owns
  // the result and disposes of it below.
  spAtlas* atlas = spAtlas_create(text.data(), static_cast<int>(text.size()), dir.path().c_str(), nullptr);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->pages->minFilter, SP_ATLAS_NEAREST);
  EXPECT_EQ(atlas->pages->magFilter, SP_ATLAS_LINEAR);
  EXPECT_EQ(atlas->pages->uWrap, SP_ATLAS_REPEAT);
  const spAtlasRegion* r = atlas->regions;
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->rotate);
  EXPECT_EQ(r->originalWidth, 12);
  // A text atlas gives the offset as it is stored, without the conversion an XML sheet needs.
  EXPECT_EQ(r->offsetY, 2);
  EXPECT_EQ(r->index, 3);
  // The text gives the upright size, 10 by 20. Lying on its side the region covers 20 across and
  // 10 down from 4, 8, so it ends at 24, 18.
  EXPECT_FLOAT_EQ(r->u2, (4 + 20) / 64.0f);
  EXPECT_FLOAT_EQ(r->v2, (8 + 10) / 64.0f);
  spAtlas_dispose(atlas);
}

TEST(TextAtlas, DamagedAtlasesGiveNullWithALogLine) {
  // Apart from the first case, each names the 8 by 8 page.png that exists, so the load fails on
  // the fault in its name and not on the image. The region outside the page starts at 6 and is 4
  // wide, ending at 10.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"missing page image", "\nnowhere.png\nsize: 4, 4\nr\n  xy: 0, 0\n  size: 2, 2\n"},
      {"bad page size", "\npage.png\nsize: four, 4\n"},
      {"bad region numbers", "\npage.png\nsize: 8, 8\nr\n  xy: 0, x\n  size: 2, 2\n"},
      {"region outside the page", "\npage.png\nsize: 8, 8\nr\n  xy: 6, 0\n  size: 4, 2\n"},
      {"negative size", "\npage.png\nsize: 8, 8\nr\n  xy: 0, 0\n  size: -2, 2\n"},
      {"bad rotate", "\npage.png\nsize: 8, 8\nr\n  rotate: sideways\n"},
  };
  dftest::TempDir dir;
  cocos2d::Image image;
  std::vector<unsigned char> pixels(8 * 8 * 4, 255);
  image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 8, 8, 8, false);
  ASSERT_TRUE(image.saveToFile(dir.file("page.png"), false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.write("damaged.txt", c.text);
    // A new capture for each case, so that a line logged by an earlier one cannot satisfy this
    // check.
    dftest::LogCapture logs;
    EXPECT_EQ(spine::CCSpineAtlas::createFromFile(path), nullptr);
    EXPECT_TRUE(logs.contains("Spine atlas")) << c.name;
  }
  dftest::LogCapture logs;
  EXPECT_EQ(spine::CCSpineAtlas::createFromFile(dir.file("absent.txt")), nullptr);
  EXPECT_TRUE(logs.contains("absent.txt"));
  EXPECT_EQ(spine::CCSpineAtlas::createFromSpriteFrames(nullptr), nullptr);
}

// Sprite-sheet XML over a texture the cache holds under the image's full path.
class XmlAtlas : public ::testing::Test {
 protected:
  // Puts a white texture in the shared cache under the full path of a file in the test's folder;
  // no image file is written. The format is what the texture is converted to, since the pixels
  // handed in are RGBA. The cache holds the texture, and the caller gets no reference of its own.
  cocos2d::Texture2D* cacheTexture(const std::string& name, int w, int h,
                                   cocos2d::Texture2D::PixelFormat format = cocos2d::Texture2D::PixelFormat::RGBA8888) {
    cocos2d::Image image;
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 255);
    image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false);
    const auto previous = cocos2d::Texture2D::getDefaultAlphaPixelFormat();
    // The default format is global to Texture2D, so it is set just for this upload and then put
    // back; otherwise later textures would be made in it too.
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(format);
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(&image, dir.file(name));
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(previous);
    return texture;
  }
  // The cache outlives the test, so textures that nothing but the cache still holds are dropped
  // here.
  void TearDown() override { cocos2d::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }

  dftest::TempDir dir;
};

TEST_F(XmlAtlas, SpritesBecomeRegionsNamedWithoutDirectoryOrSuffix) {
  ASSERT_NE(cacheTexture("sheet.png", 64, 64), nullptr);
  const std::string path =
      dir.write("sheet.xml",
                "<TextureAtlas imagePath=\"sheet.png\" width=\"64\" height=\"64\">\n"
                " <sprite n=\"units/tank.png\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/>\n"
                " <sprite n=\"plain\" x=\"8\" y=\"0\" w=\"8\" h=\"8\" oX=\"1\" oY=\"2\" oW=\"0\" oH=\"0\"/>\n"
                " <sprite n=\"turned.png\" x=\"4\" y=\"8\" w=\"10\" h=\"20\" r=\"y\"/>\n"
                " <sprite n=\"trimmed.png\" x=\"20\" y=\"20\" w=\"6\" h=\"4\" oX=\"2\" oY=\"3\" oW=\"10\" oH=\"12\"/>\n"
                " <sprite n=\"flat.png\" x=\"0\" y=\"0\" w=\"0\" h=\"8\"/>\n"
                " <sprite n=\"poly.png\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"><vertices>0 0 8 0 8 8</vertices>"
                "<verticesUV>0 0 8 0 8 8</verticesUV><triangles>0 1 2</triangles></sprite>\n"
                "</TextureAtlas>\n");
  dftest::LogCapture logs;
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(path);
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(logs.contains("Warning: poly.png: polygon sprites are not supported for spine."));
  const auto regions = regionsOf(atlas->getAtlas());
  // Four regions from six sprites: flat.png has no width and poly.png is a polygon, and both are
  // left out without failing the sheet.
  ASSERT_EQ(regions.size(), 4u);
  EXPECT_EQ(regions[0]->name, "tank");
  EXPECT_EQ(regions[1]->name, "plain");
  // Untrimmed size of 0 means the region's own; the vertical offset is then −oY.
  EXPECT_EQ(regions[1]->originalWidth, 8);
  EXPECT_EQ(regions[1]->originalHeight, 8);
  EXPECT_EQ(regions[1]->offsetX, 1);
  EXPECT_EQ(regions[1]->offsetY, -2);
  const spAtlasRegion* turned = regions[2];
  EXPECT_TRUE(turned->rotate);
  // The sheet gives the size as it lies on the page, 10 by 20, so the upright region is 20 by 10.
  // This is the reverse of a text atlas, which gives the upright size.
  EXPECT_EQ(turned->width, 20);
  EXPECT_EQ(turned->height, 10);
  // A turned sprite has its corners exchanged: u and v take the far edges, 4 + 10 and 8 + 20, and
  // u2 and v2 the near ones.
  EXPECT_FLOAT_EQ(turned->u, 14 / 64.0f);
  EXPECT_FLOAT_EQ(turned->v, 28 / 64.0f);
  EXPECT_FLOAT_EQ(turned->u2, 4 / 64.0f);
  EXPECT_FLOAT_EQ(turned->v2, 8 / 64.0f);
  EXPECT_EQ(turned->index, -1);
  // The sheet measures oY from the top and the region from the bottom, so the offset is the
  // untrimmed height less the region's height less oY: 12 - 4 - 3 = 5. For "plain" the same sum is
  // 8 - 8 - 2 = -2.
  EXPECT_EQ(regions[3]->offsetY, 12 - 4 - 3);
  EXPECT_EQ(regions[3]->originalWidth, 10);
  const spAtlasPage* page = atlas->getAtlas()->pages;
  EXPECT_EQ(page->format, SP_ATLAS_RGBA8888);
  EXPECT_EQ(page->magFilter, SP_ATLAS_LINEAR);
  EXPECT_EQ(page->vWrap, SP_ATLAS_CLAMPTOEDGE);
  EXPECT_EQ(turned->page, page);
}

TEST_F(XmlAtlas, ATextureInAi88GivesAPageWithoutAFormat) {
  ASSERT_NE(cacheTexture("grey.png", 8, 8, cocos2d::Texture2D::PixelFormat::AI88), nullptr);
  const std::string path = dir.write(
      "grey.xml",
      "<TextureAtlas imagePath=\"grey.png\"><sprite n=\"a\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"/></TextureAtlas>");
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(path);
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(atlas->getAtlas()->pages, nullptr);
  // A pixel format with no counterpart in the runtime is reported as unknown and does not stop the
  // load.
  EXPECT_EQ(atlas->getAtlas()->pages->format, SP_ATLAS_UNKNOWN_FORMAT);
}

TEST_F(XmlAtlas, APageWhoseImageIsNotCachedHasItsSpritesSkippedWithOneLogLine) {
  ASSERT_NE(cacheTexture("loaded.png", 32, 32), nullptr);
  const std::string path = dir.write("mixed.xml",
                                     "<root><TextureAtlas imagePath=\"loaded.png\">"
                                     "<sprite n=\"kept\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/></TextureAtlas>"
                                     "<TextureAtlas imagePath=\"unloaded.png\">"
                                     "<sprite n=\"lost1\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/>"
                                     "<sprite n=\"lost2\" x=\"4\" y=\"0\" w=\"4\" h=\"4\"/></TextureAtlas></root>");
  dftest::LogCapture logs;
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile(path);
  ASSERT_NE(atlas, nullptr);
  const auto regions = regionsOf(atlas->getAtlas());
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0]->name, "kept");
  // The uncached image leaves no empty page behind.
  EXPECT_EQ(pageCount(atlas->getAtlas()), 1);
  int lines = 0;
  // Each matching line adds 1; the two lost sprites must share a single line.
  for (const std::string& line : logs.lines()) lines += line.find("unloaded.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(XmlAtlas, AnUpperCaseXmlSuffixIsReadAsATextAtlasAndBrokenXmlGivesNull) {
  // The texture is cached, so the upper-case file cannot fail for want of it; the suffix alone
  // sends it to the text reader, as the match is case-sensitive.
  ASSERT_NE(cacheTexture("sheet.png", 16, 16), nullptr);
  const std::string xml =
      "<TextureAtlas imagePath=\"sheet.png\"><sprite n=\"a\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"/></TextureAtlas>";
  dftest::LogCapture logs;
  // As a text atlas the first line names a page image that does not exist.
  EXPECT_EQ(spine::CCSpineAtlas::createFromFile(dir.write("upper.XML", xml)), nullptr);
  EXPECT_TRUE(logs.contains("Spine atlas"));
  // The lower-case suffix takes this one to the XML reader, which meets a tag cut off before its
  // value.
  EXPECT_EQ(spine::CCSpineAtlas::createFromFile(dir.write("broken.xml", "<TextureAtlas imagePath=")), nullptr);
}

}  // namespace
