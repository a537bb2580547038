#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/LabelAtlas.h"
#include "2d/Node.h"
#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "LogCapture.h"
#include "RenderFixtures.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/ImageRegions.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace cocos2d;
using rendertest::colorNear;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kYellow(255, 255, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

// --- the region list ------------------------------------------------------------------------------

struct ListCase {
  const char* name;
  std::string text;
  std::vector<std::string> names;  // regions kept, in order
  bool logs;
};

TEST(ImageRegionsTest, KeepsOnlyRegionsWhollyInsideThePage) {
  const std::vector<ListCase> cases = {
      {"plain", "gfx/a.PNG 0 0 4 2\n", {"gfx/a.PNG"}, false},
      {"comments, blanks, CR LF", "# packed\r\n\r\n  gfx/a.PNG 1 2 3 4  \r\n", {"gfx/a.PNG"}, false},
      {"name with blanks", "supplies icon 0 0 1 1\n", {"supplies icon"}, false},
      {"touches the far corner", "a 12 6 4 2\n", {"a"}, false},
      {"one past the right edge", "a 13 6 4 2\nb 0 0 1 1\n", {"b"}, true},
      {"one past the bottom", "a 0 7 1 2\n", {}, true},
      {"negative", "a -1 0 2 2\n", {}, true},
      {"not a number", "a 0 0 4x 2\n", {}, true},
      {"past int", "a 0 0 99999999999 2\n", {}, true},
      {"empty rect", "a 0 0 0 2\n", {}, true},
      {"no name", "0 0 4 2\n", {}, true},
      {"too few numbers", "a 0 4 2\n", {}, true},
      {"repeated name keeps the first", "a 0 0 1 1\na 2 2 1 1\n", {"a"}, true},
  };
  for (const ListCase& c : cases) {
    dftest::LogCapture logs;
    const std::vector<ImageRegion> regions = parseImageRegions(c.text, 16, 8, "page.regions");
    std::vector<std::string> names;
    for (const ImageRegion& r : regions) names.push_back(r.name);
    EXPECT_EQ(names, c.names) << c.name;
    EXPECT_EQ(logs.contains("page.regions line"), c.logs) << c.name;
  }
  const std::vector<ImageRegion> one = parseImageRegions("x y 1 2 3 4\n", 16, 8, "p");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "x y");
  EXPECT_EQ(one[0].x, 1);
  EXPECT_EQ(one[0].y, 2);
  EXPECT_EQ(one[0].width, 3);
  EXPECT_EQ(one[0].height, 4);
}

// --- a page on disk ---------------------------------------------------------------------------------

// A 16x8 page, rows from the top: a 4x2 red bar at (4, 2) framed in green, and at (8, 0) a character
// map of two 4x4 cells ('0' blue, '1' white); the rest is green, so a read outside a region shows.
Color4B pagePixel(int x, int y) {
  if (x >= 4 && x < 8 && y >= 2 && y < 4) return kRed;
  if (x >= 8 && x < 12 && y < 4) return kBlue;
  if (x >= 12 && y < 4) return kWhite;
  return kGreen;
}

void writePng(const std::string& path, int width, int height, Color4B (*fn)(int, int)) {
  std::vector<unsigned char> px(static_cast<size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color4B c = fn(x, y);
      unsigned char* p = &px[static_cast<size_t>((y * width + x) * 4)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  auto* image = new Image();
  ASSERT_TRUE(image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), width, height, 8, false));
  ASSERT_TRUE(image->saveToFile(path, false));
  image->release();
}

Color4B yellow(int, int) { return kYellow; }

class PageFiles {
 public:
  PageFiles() {
    writePng(dir.file("page.png"), 16, 8, pagePixel);
    writePng(dir.file("plain.png"), 16, 8, pagePixel);
    // The images' own files still exist, in another colour, so a test sees which one was drawn.
    writePng(dir.file("bar.png"), 4, 2, yellow);
    writePng(dir.file("digits.png"), 8, 4, yellow);
    dir.write("page.regions", "# image x y width height\nbar.png 4 2 4 2\ndigits.png 8 0 8 4\n");
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
  }
  ~PageFiles() {
    Director::getInstance()->getTextureCache()->removeAllTextures();
    FileUtils::destroyInstance();
  }

  dftest::TempDir dir;
};

TEST(ImageRegionCacheTest, APageHandsOutItsRegionsUntilItIsRemoved) {
  PageFiles files;
  TextureCache* cache = Director::getInstance()->getTextureCache();
  Texture2D* page = nullptr;
  Rect rect;
  EXPECT_FALSE(cache->getImageRegion("bar.png", &page, &rect)) << "no page loaded yet";

  // An image without a list beside it is no page.
  ASSERT_NE(cache->addImage("plain.png"), nullptr);
  EXPECT_EQ(cache->getImageRegionCount(), 0u);

  Texture2D* loaded = cache->addImage("page.png");
  ASSERT_NE(loaded, nullptr);
  ASSERT_TRUE(cache->getImageRegion("bar.png", &page, &rect));
  EXPECT_EQ(page, loaded);
  EXPECT_EQ(rect.origin.x, 4.0f);
  EXPECT_EQ(rect.origin.y, 2.0f);
  EXPECT_EQ(rect.size.width, 4.0f);
  EXPECT_EQ(rect.size.height, 2.0f);
  EXPECT_TRUE(cache->getImageRegion("digits.png", nullptr, nullptr));
  // Asking for the texture of the image itself still loads its own file.
  Texture2D* own = cache->addImage("bar.png");
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, loaded);

  // The page's regions must not outlive it: a sprite made afterwards would sample a freed texture.
  cache->removeTextureForKey("page.png");
  EXPECT_FALSE(cache->getImageRegion("bar.png", &page, &rect));
  ASSERT_NE(cache->addImage("page.png"), nullptr);
  EXPECT_EQ(cache->getImageRegionCount(), 2u);
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getImageRegionCount(), 0u);
}

TEST(ImageRegionCacheTest, ABrokenListCostsOnlyItsBadLines) {
  PageFiles files;
  files.dir.write("page.regions", "bar.png 4 2 4 2\ndigits.png 8 0 80 4\n\x01\xff garbage\n");
  dftest::LogCapture logs;
  TextureCache* cache = Director::getInstance()->getTextureCache();
  ASSERT_NE(cache->addImage("page.png"), nullptr);
  EXPECT_TRUE(cache->getImageRegion("bar.png", nullptr, nullptr));
  EXPECT_FALSE(cache->getImageRegion("digits.png", nullptr, nullptr));
  EXPECT_TRUE(logs.contains("line 2 is not a region"));
  // The label falls back to the image's own file.
  LabelAtlas* label = LabelAtlas::create("0", "digits.png", 4, 4, '0');
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->getTexture(), cache->getTextureForKey("page.png"));
}

TEST(ImageRegionCacheTest, RegionsArriveWithAnAsyncLoadOfThePage) {
  PageFiles files;
  TextureCache* cache = Director::getInstance()->getTextureCache();
  Texture2D* delivered = nullptr;
  cache->addImageAsync("page.png", [&delivered](Texture2D* texture) { delivered = texture; });
  cache->update(0.0f);
  ASSERT_NE(delivered, nullptr);
  Texture2D* page = nullptr;
  ASSERT_TRUE(cache->getImageRegion("bar.png", &page, nullptr));
  EXPECT_EQ(page, delivered);
}

// A page of the HD set holds its images at two pixels per point: the sprite keeps the image's size in
// points and the label counts its cells in the region's pixels.
TEST(ImageRegionCacheTest, RegionsOfAnHdPageKeepTheirSizeInPoints) {
  PageFiles files;
  Director* director = Director::getInstance();
  Texture2D* page = director->getTextureCache()->addImage("page.png");
  ASSERT_NE(page, nullptr);
  const float before = director->getContentScaleFactor();
  director->setContentScaleFactor(2.0f);
  Sprite* sprite = Sprite::create("bar.png");
  LabelAtlas* label = LabelAtlas::create("0123", "digits.png", 2, 2, '0');
  director->setContentScaleFactor(before);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture(), page);
  EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
  EXPECT_EQ(sprite->getTextureRect(), Rect(2, 1, 2, 1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getTexture(), page);
  // The 8x4-pixel map holds two 4x4 cells at this scale; '2' and '3' would read past it.
  EXPECT_EQ(label->getQuads().size(), 2u);
}

// --- drawing from a region -------------------------------------------------------------------------

class ImageRegionPixelTest : public rendertest::PixelTest {
 protected:
  void SetUp() override {
    rendertest::PixelTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    files = std::make_unique<PageFiles>();
    page = Director::getInstance()->getTextureCache()->addImage("page.png");
    ASSERT_NE(page, nullptr);
    // Nearest sampling: the test is about which texels are addressed, not about filtering.
    page->setAliasTexParameters();
  }
  void TearDown() override {
    files.reset();
    rendertest::PixelTest::TearDown();
  }

  std::unique_ptr<PageFiles> files;
  Texture2D* page = nullptr;
};

TEST_F(ImageRegionPixelTest, SpriteBarAndLabelDrawTheirRegionsInOneBatch) {
  clearTo(Color4F(0, 0, 0, 1));
  Node* root = Node::create();

  // The 4x2 bar at (10, 10) scaled 4x: 16x8 pixels from (2, 6).
  Sprite* sprite = Sprite::create("bar.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture(), page);
  EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
  sprite->setPosition(10.0f, 10.0f);
  sprite->setScale(4.0f);
  root->addChild(sprite);

  // A bar timer from the same image, half full: its left 8 pixels from (30, 6).
  Sprite* source = Sprite::create("bar.png");
  ASSERT_NE(source, nullptr);
  ProgressTimer* timer = ProgressTimer::create(source);
  ASSERT_NE(timer, nullptr);
  timer->setType(ProgressTimer::Type::BAR);
  timer->setMidpoint(Vec2(0.0f, 0.5f));
  timer->setBarChangeRate(Vec2(1.0f, 0.0f));
  timer->setPercentage(50.0f);
  timer->setAnchorPoint(Vec2(0.0f, 0.0f));
  timer->setPosition(30.0f, 6.0f);
  timer->setScale(4.0f);
  root->addChild(timer);

  // "10" at (50, 4), 4x: '1' white over 16x16 pixels, then '0' blue.
  LabelAtlas* label = LabelAtlas::create("10", "digits.png", 4, 4, '0');
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getTexture(), page);
  label->setPosition(50.0f, 4.0f);
  label->setScale(4.0f);
  root->addChild(label);

  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->resetStats();
  root->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  flush();
  EXPECT_EQ(renderer->getStats().drawCalls, 1u) << "every image comes from the one page";

  struct Probe {
    const char* what;
    int x, y;
    Color4B expected;
  };
  const Probe probes[] = {
      {"sprite, left end", 3, 7, kRed},    {"sprite, right end", 17, 13, kRed},  {"sprite, outside", 19, 10, kBlack},
      {"timer, filled", 31, 7, kRed},      {"timer, filled end", 37, 13, kRed},  {"timer, empty half", 42, 10, kBlack},
      {"label '1'", 51, 5, kWhite},        {"label '1' corner", 65, 19, kWhite}, {"label '0'", 67, 5, kBlue},
      {"label '0' corner", 81, 19, kBlue}, {"past the label", 83, 10, kBlack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(colorNear(pixel(p.x, p.y), p.expected)) << p.what;
}

TEST_F(ImageRegionPixelTest, ACharacterBeyondThePackedMapDrawsNothing) {
  clearTo(Color4F(0, 0, 0, 1));
  // '2' would be the third cell: inside the page (white) but outside the map's two cells.
  LabelAtlas* label = LabelAtlas::create("2", "digits.png", 4, 4, '0');
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->getQuads().empty());
  label->setPosition(10.0f, 10.0f);
  label->setScale(4.0f);
  label->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  flush();
  EXPECT_TRUE(colorNear(pixel(12, 12), kBlack));
}

// LabelAtlas's constructor is for create(); a plain subclass reaches the rect overload.
class MapRectLabel : public LabelAtlas {};

TEST(LabelAtlasMapRectTest, RefusesAMapRectOutsideItsTexture) {
  Texture2D* texture = rendertest::solidTexture(16, 8, kWhite);
  ASSERT_NE(texture, nullptr);
  struct RectCase {
    Rect rect;
    bool accepted;
  };
  const RectCase cases[] = {{Rect(8, 0, 8, 4), true},   {Rect(0, 0, 16, 8), true},  {Rect(-1, 0, 4, 4), false},
                            {Rect(0, 0, 17, 8), false}, {Rect(12, 4, 8, 8), false}, {Rect(0, 0, 0, 4), false}};
  for (const RectCase& c : cases) {
    dftest::LogCapture logs;
    auto* label = new MapRectLabel();
    EXPECT_EQ(label->initWithString("0", texture, c.rect, 4, 4, '0'), c.accepted)
        << c.rect.origin.x << "," << c.rect.origin.y << " " << c.rect.size.width << "x" << c.rect.size.height;
    EXPECT_EQ(logs.contains("outside its 16x8 texture"), !c.accepted);
    label->release();
  }
}

}  // namespace
