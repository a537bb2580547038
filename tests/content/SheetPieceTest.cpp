/*
 * Tests the steps that turn SVG text into a sheet, from the single pieces up to the whole. SVG is
 * rasterised at a whole-number scale, trimmed to its opaque bounds and packed into a page, and
 * buildSheet() joins these steps and fills the atlas description that goes with the page. The
 * description and the PNG are then checked by writing and reading them back. Refusals are tested
 * beside the successes, mostly through a false result and an error text.
 */
#include <gtest/gtest.h>

#include "AtlasFile.h"
#include "Placeholder.h"
#include "PngFile.h"
#include "SheetBuilder.h"
#include "SheetPacker.h"
#include "SvgRaster.h"
#include "TempDir.h"

namespace {

using content::PixelRect;
using content::RgbaImage;

// Both rectangles must come closer than the gap on both axes to count as overlapping. With b at x
// 0, 10 wide and a gap of 2, an a that starts at x 11 is too close, while one at x 12 is exactly
// clear.
bool overlapsWithGap(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

// Gives the same varied sizes on every run: 8x6, 45x59, 82x42 and so on, with widths from 8 to 97
// and heights from 6 to 75. Without randomness, a packing failure can be repeated.
std::vector<PixelRect> mixedSizes(int count) {
  std::vector<PixelRect> sizes;
  for (int i = 0; i < count; ++i) sizes.push_back(PixelRect{0, 0, 8 + (i * 37) % 90, 6 + (i * 53) % 70});
  return sizes;
}

TEST(SheetPacker, KeepsThePaddingBetweenFramesAndAlongTheBorder) {
  for (const int padding : {0, 2, 9}) {
    const std::vector<PixelRect> sizes = mixedSizes(120);
    content::PackedPage page;
    ASSERT_TRUE(content::SheetPacker(padding, 2048).pack(sizes, page)) << padding;
    // A power of two has a single bit set, so clearing its lowest bit leaves 0: 256 & 255 is 0,
    // but 300 & 299 is 296.
    EXPECT_EQ(page.width & (page.width - 1), 0) << page.width;
    EXPECT_EQ(page.height & (page.height - 1), 0) << page.height;
    for (size_t i = 0; i < sizes.size(); ++i) {
      // places[i] belongs to sizes[i]: the packer may place frames in whatever order it likes but
      // must report them in the order of the input.
      const PixelRect& r = page.places[i];
      EXPECT_EQ(r.width, sizes[i].width);
      EXPECT_EQ(r.height, sizes[i].height);
      EXPECT_GE(r.x, padding);
      EXPECT_GE(r.y, padding);
      EXPECT_LE(r.x + r.width + padding, page.width);
      EXPECT_LE(r.y + r.height + padding, page.height);
      // Stopping at j < i compares each pair once and never a frame with itself.
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(overlapsWithGap(r, page.places[j], padding - 1)) << "frames " << i << " and " << j;
      }
    }
  }
}

// Padding counts along the border too: a 2048 square fills the page at padding 0 but needs 2050 at
// padding 1. Of the 1000 squares, two take 2 + 1000 + 2 + 1000 + 2 = 2006 along a side and three
// would take 3008, so four fit and the fifth does not.
TEST(SheetPacker, RefusesWhatDoesNotFitTheLargestPage) {
  content::PackedPage page;
  EXPECT_TRUE(content::SheetPacker(0, 2048).pack({PixelRect{0, 0, 2048, 2048}}, page));
  EXPECT_FALSE(content::SheetPacker(1, 2048).pack({PixelRect{0, 0, 2048, 2048}}, page));
  EXPECT_FALSE(content::SheetPacker(2, 2048).pack(std::vector<PixelRect>(5, PixelRect{0, 0, 1000, 1000}), page));
  EXPECT_FALSE(content::SheetPacker(2, 2048).pack({PixelRect{0, 0, 3000, 10}}, page));
}

// An image with nothing drawn yields one pixel at the origin, not an empty rectangle, so a blank
// frame still has a size. The points (2,5) and (6,1) span columns 2 to 6 and rows 1 to 5, which
// gives origin (2,1) and size 5x5.
TEST(RgbaImage, OpaqueBoundsFindTheDrawnPart) {
  const struct {
    std::vector<std::pair<int, int>> opaque;
    PixelRect expected;
  } cases[] = {
      {{}, {0, 0, 1, 1}},
      {{{3, 2}}, {3, 2, 1, 1}},
      {{{0, 0}, {9, 7}}, {0, 0, 10, 8}},
      {{{2, 5}, {6, 1}}, {2, 1, 5, 5}},
  };
  for (const auto& c : cases) {
    RgbaImage image(10, 8);
    // Alpha 1 is the faintest value above zero, and it must already count as drawn.
    for (const auto& [x, y] : c.opaque) image.pixel(x, y)[3] = 1;
    const PixelRect b = image.opaqueBounds();
    EXPECT_EQ(b.x, c.expected.x);
    EXPECT_EQ(b.y, c.expected.y);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
  }
}

TEST(SvgRaster, DrawsAtTheScaleWithStraightAlpha) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'>"
      "<rect x='2' y='1' width='4' height='3' fill='#ff0000' fill-opacity='0.5'/></svg>";
  for (const int scale : {1, 2}) {
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(content::rasteriseSvg(svg, scale, image, error)) << error;
    EXPECT_EQ(image.width(), 10 * scale);
    EXPECT_EQ(image.height(), 6 * scale);
    // The point (3,2) lies inside the rectangle, which covers columns 2 to 5 and rows 1 to 3, and
    // it scales along with the drawing. Straight alpha keeps red at 255 under half opacity;
    // premultiplied, it would be about 128.
    const uint8_t* inside = image.pixel(3 * scale, 2 * scale);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    EXPECT_NEAR(inside[3], 128, 1);
    EXPECT_EQ(image.pixel(0, 0)[3], 0);
    const PixelRect b = image.opaqueBounds();
    EXPECT_EQ(b.x, 2 * scale);
    EXPECT_EQ(b.y, 1 * scale);
    EXPECT_EQ(b.width, 4 * scale);
    EXPECT_EQ(b.height, 3 * scale);
  }
}

TEST(SvgRaster, RefusesBrokenDocuments) {
  RgbaImage image;
  std::string error;
  EXPECT_FALSE(content::rasteriseSvg("<svg", 1, image, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(content::rasteriseSvg("not xml at all", 1, image, error));
  // The same image went through both refusals, so a failed call must not leave a canvas behind.
  EXPECT_TRUE(image.empty());
}

// The names go into SVG text, where a bare & or < would make the document unreadable, so drawing
// them at all shows that they are escaped.
TEST(Placeholder, NamesWithMarkupCharactersStillDraw) {
  for (const char* name : {"achievements_Clouds&Jeep", "a<b>", "q\"uote", "supplies icon"}) {
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(content::rasteriseSvg(content::placeholderSvg(name, 40, 20, "fam"), 2, image, error))
        << name << ": " << error;
    EXPECT_EQ(image.width(), 80);
    EXPECT_EQ(image.height(), 40);
    // The probe sits one pixel from the left edge at half height, so the placeholder must reach
    // almost to its border and not consist of its text alone.
    EXPECT_GT(image.pixel(1, 20)[3], 0) << name;
  }
  // A family's colour depends on its name alone and stays the same between calls.
  EXPECT_EQ(content::familyColour("units"), content::familyColour("units"));
  EXPECT_NE(content::familyColour("units"), content::familyColour("hud"));
}

// One frame drawn at (5, 2) size 4×3 inside a 20×10 canvas, another filling its canvas.
TEST(SheetBuilder, TrimsKeepsTheOriginalAndPlacesThePixels) {
  const std::vector<content::SheetSource> sources = {
      {"dot",
       "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
       "<rect x='5' y='2' width='4' height='3' fill='#ff0000'/></svg>"},
      {"full",
       "<svg xmlns='http://www.w3.org/2000/svg' width='6' height='6'>"
       "<rect width='6' height='6' fill='#0000ff'/></svg>"},
  };
  for (const int scale : {1, 2}) {
    RgbaImage page;
    content::AtlasFile atlas;
    std::string error;
    ASSERT_TRUE(content::buildSheet("s", sources, scale, 3, 2048, page, atlas, error)) << error;
    EXPECT_EQ(atlas.page, "s.png");
    EXPECT_EQ(atlas.width, page.width());
    EXPECT_EQ(atlas.height, page.height());
    ASSERT_EQ(atlas.frames.size(), 2u);
    // Frames are listed in the order of the sources, which is why they can be taken by index here.
    const content::AtlasFrame& dot = atlas.frames[0];
    EXPECT_EQ(dot.name, "dot");
    EXPECT_EQ(std::tie(dot.width, dot.height), std::make_tuple(4 * scale, 3 * scale));
    EXPECT_EQ(std::tie(dot.origWidth, dot.origHeight), std::make_tuple(20 * scale, 10 * scale));
    // The offset runs from the top left of the untrimmed canvas. At scale 1 the dot has offsetY 2;
    // measured from the bottom it would be 10 - 2 - 3 = 5.
    EXPECT_EQ(std::tie(dot.offsetX, dot.offsetY), std::make_tuple(5 * scale, 2 * scale));
    // The frame's x and y name the first drawn pixel, not the repeated edge around it. That edge
    // takes one texel out of the padding of 3.
    EXPECT_EQ(page.pixel(dot.x, dot.y)[0], 255);
    EXPECT_EQ(page.pixel(dot.x + dot.width - 1, dot.y + dot.height - 1)[3], 255);
    // One texel past each edge repeats the edge, so filtering at the frame's border never reads
    // the transparent gap; the gap comes after it.
    EXPECT_EQ(page.pixel(dot.x - 1, dot.y)[0], 255);
    EXPECT_EQ(page.pixel(dot.x - 1, dot.y)[3], 255);
    EXPECT_EQ(page.pixel(dot.x, dot.y + dot.height)[3], 255);
    EXPECT_EQ(page.pixel(dot.x - 2, dot.y)[3], 0);
    EXPECT_EQ(page.pixel(dot.x, dot.y + dot.height + 1)[3], 0);
    const content::AtlasFrame& full = atlas.frames[1];
    EXPECT_EQ(std::tie(full.offsetX, full.offsetY), std::make_tuple(0, 0));
    EXPECT_EQ(page.pixel(full.x, full.y)[2], 255);
  }
}

TEST(SheetBuilder, NamesTheFrameThatCannotBeDrawnAndRefusesOversizedSheets) {
  RgbaImage page;
  content::AtlasFile atlas;
  std::string error;
  EXPECT_FALSE(content::buildSheet("s", {{"broken", "<svg"}}, 1, 2, 2048, page, atlas, error));
  EXPECT_EQ(error.rfind("broken:", 0), 0u) << error;
  const content::SheetSource big{"big",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='600'>"
                                 "<rect width='600' height='600'/></svg>"};
  // The same source passes at scale 1, where 600 fits into 1024, and fails at scale 2, where it
  // needs 1200. A sheet can therefore build at normal size and still be refused in HD.
  EXPECT_TRUE(content::buildSheet("s", {big}, 1, 2, 1024, page, atlas, error)) << error;
  EXPECT_FALSE(content::buildSheet("s", {big}, 2, 2, 1024, page, atlas, error));
  EXPECT_NE(error.find("does not fit a 1024x1024 page"), std::string::npos) << error;
}

TEST(AtlasFile, WrittenDescriptionReadsBack) {
  content::AtlasFile atlas;
  atlas.page = "hud.png";
  atlas.width = 128;
  atlas.height = 64;
  // The first name holds a space, which the text format must keep, and the second frame differs in
  // size from its original.
  atlas.frames = {{"supplies icon", 2, 3, 10, 12, 16, 16, 4, 1}, {"TileSelection", 20, 0, 64, 64, 64, 74, 0, 5}};
  content::AtlasFile back;
  std::string error;
  ASSERT_TRUE(back.parse(atlas.write(), error)) << error;
  EXPECT_EQ(back.page, "hud.png");
  EXPECT_EQ(back.width, 128);
  EXPECT_EQ(back.height, 64);
  ASSERT_EQ(back.frames.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const content::AtlasFrame& a = atlas.frames[i];
    const content::AtlasFrame& b = back.frames[i];
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(std::tie(b.x, b.y, b.width, b.height), std::tie(a.x, a.y, a.width, a.height));
    EXPECT_EQ(std::tie(b.origWidth, b.origHeight, b.offsetX, b.offsetY),
              std::tie(a.origWidth, a.origHeight, a.offsetX, a.offsetY));
  }
}

// Each entry breaks one thing: no content, blank lines only, a frame reaching x 68 on a page 64
// wide, a rotated frame, a missing comma, a missing size, and a page size that is no number.
TEST(AtlasFile, RefusesDescriptionsOurToolsNeverWrite) {
  const char* const bad[] = {
      "",
      "\n\n",
      "p.png\nsize: 64, 64\nA\n  xy: 60, 0\n  size: 8, 8\n",
      "p.png\nsize: 64, 64\nA\n  rotate: true\n  xy: 0, 0\n  size: 8, 8\n",
      "p.png\nsize: 64, 64\nA\n  xy: 0 0\n  size: 8, 8\n",
      "p.png\nsize: 64, 64\nA\n  xy: 0, 0\n",
      "p.png\nsize: sixty\n",
  };
  for (const char* text : bad) {
    content::AtlasFile atlas;
    std::string error;
    EXPECT_FALSE(atlas.parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  // A colon separates field from value in the description and leading spaces mark a frame's
  // fields, so a name with either could not be told apart from a field line.
  EXPECT_FALSE(content::isAtlasSafeName("a:b"));
  EXPECT_FALSE(content::isAtlasSafeName(" lead"));
  EXPECT_TRUE(content::isAtlasSafeName("achievements_Clouds&Jeep"));
}

TEST(PngFile, SamePixelsGiveSameBytesAndReadBack) {
  dftest::TempDir dir;
  RgbaImage image(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The factors keep the largest values at 200, 160 and 240, so nothing wraps in a byte.
      // Column 0 has alpha 0 but keeps its colour, which must survive the round trip as well.
      uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 50);
      p[1] = static_cast<uint8_t>(y * 80);
      p[2] = 7;
      p[3] = static_cast<uint8_t>(x * 60);
    }
  }
  ASSERT_TRUE(content::writePng(dir.file("a/one.png"), image));
  ASSERT_TRUE(content::writePng(dir.file("two.png"), image));
  EXPECT_EQ(dftest::readFile(dir.file("a/one.png")), dftest::readFile(dir.file("two.png")));
  RgbaImage back;
  ASSERT_TRUE(content::readPng(dir.file("two.png"), back));
  EXPECT_EQ(back.bytes(), image.bytes());
}

TEST(PngFile, RefusesWhatIsNotAPng) {
  dftest::TempDir dir;
  // The explicit length of 16 is needed because the text holds zero bytes, at which a plain C
  // string would end. The file has a valid signature but stops right after the name of its first
  // chunk.
  dir.write("t.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  RgbaImage image(2, 2);
  EXPECT_FALSE(content::readPng(dir.write("text.png", "hello"), image));
  EXPECT_FALSE(content::readPng(dir.file("t.png"), image));
  EXPECT_FALSE(content::readPng(dir.file("missing.png"), image));
  // The failed reads must leave the caller's image as it was, here still 2 wide.
  EXPECT_EQ(image.width(), 2);
  EXPECT_FALSE(content::writePng(dir.file("empty.png"), RgbaImage()));
}

}  // namespace
