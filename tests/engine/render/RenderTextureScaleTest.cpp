// A render texture of W x H points has W x H x scale pixels, and what is drawn into it keeps its
// size in points: a sheet sprite whose frame is given in pixels and a label come out as many
// pixels wide as their points times the content scale, at either scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "2d/Label.h"
#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "platform/Image.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A sheet page: a red picture at pixel (4, 4), 40 x 24 pixels, on green, so a frame rect read
// with the wrong scale shows green or loses red.
Color4B sheetPixel(int x, int y) {
  const bool picture = x >= 4 && x < 44 && y >= 4 && y < 28;
  return picture ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
}

// Bounding box, in pixels with y counted from the bottom, of the pixels that pass a test.
struct Box {
  int left = 1 << 20;
  int bottom = 1 << 20;
  int right = -1;
  int top = -1;
  bool empty() const { return right < 0; }
  int width() const { return right - left + 1; }
  int height() const { return top - bottom + 1; }
};

template <class Test>
Box boxOf(const Image& image, Test test) {
  Box box;
  const int w = image.getWidth();
  const int h = image.getHeight();
  for (int row = 0; row < h; ++row) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = image.getData() + (static_cast<size_t>(row) * w + x) * 4;
      if (!test(p)) continue;
      const int y = h - 1 - row;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = std::min(box.bottom, y);
      box.top = std::max(box.top, y);
    }
  }
  return box;
}

class RenderTextureScaleTest : public rendertest::PixelTest {
 protected:
  void TearDown() override {
    Director::getInstance()->setContentScaleFactor(1.0f);
    rendertest::PixelTest::TearDown();
  }
};

TEST_F(RenderTextureScaleTest, SheetSpritesAndLabelsKeepTheirSizeInPointsAtEitherScale) {
  Box labelInPoints[2];
  const float scales[] = {1.0f, 2.0f};
  for (int i = 0; i < 2; ++i) {
    const float scale = scales[i];
    const int s = static_cast<int>(scale);
    SCOPED_TRACE(testing::Message() << "content scale " << scale);
    Director::getInstance()->setContentScaleFactor(scale);

    // 20 x 12 points: 20 x 12 pixels of the page at scale 1, 40 x 24 at scale 2.
    Texture2D* page = rendertest::patternTexture(64, 64, sheetPixel);
    SpriteFrame* frame = SpriteFrame::createWithTexture(page, Rect(4, 4, 20.0f * scale, 12.0f * scale));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->getContentSize(), Size(20, 12));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(3, 5);

    Label* label = Label::createWithTTF("H", kDejaVu, 16);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B::WHITE);
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(28, 5);

    RenderTexture* rt = RenderTexture::create(48, 30);
    ASSERT_NE(rt, nullptr);
    ASSERT_EQ(rt->getPixelsWide(), 48 * s);
    ASSERT_EQ(rt->getPixelsHigh(), 30 * s);
    rt->beginWithClear(0, 0, 1, 1);
    sprite->visit();
    label->visit();
    rt->end();
    Image* image = rt->newImage(true);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 48 * s);

    const Box red = boxOf(*image, [](const unsigned char* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
    const Box green = boxOf(*image, [](const unsigned char* p) { return p[1] > 128 && p[0] < 128; });
    const Box white = boxOf(*image, [](const unsigned char* p) { return p[0] > 128 && p[1] > 128 && p[2] > 128; });
    image->release();

    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.left, 3 * s);
    EXPECT_EQ(red.bottom, 5 * s);
    EXPECT_EQ(red.width(), 20 * s) << "the sprite is as many pixels wide as its points times the scale";
    EXPECT_EQ(red.height(), 12 * s);
    EXPECT_TRUE(green.empty()) << "the frame's rect is read in pixels of the page";

    ASSERT_FALSE(white.empty());
    EXPECT_GE(white.left, 28 * s - 1);
    EXPECT_LE(white.right, static_cast<int>(std::ceil((28 + label->getContentSize().width) * scale)));
    labelInPoints[i] =
        Box{static_cast<int>(std::lround(white.left / scale)), static_cast<int>(std::lround(white.bottom / scale)),
            static_cast<int>(std::lround(white.right / scale)), static_cast<int>(std::lround(white.top / scale))};
  }
  // The label's ink covers the same points at both scales, give or take a pixel of hinting.
  EXPECT_NEAR(labelInPoints[1].left, labelInPoints[0].left, 1);
  EXPECT_NEAR(labelInPoints[1].right, labelInPoints[0].right, 1);
  EXPECT_NEAR(labelInPoints[1].bottom, labelInPoints[0].bottom, 1);
  EXPECT_NEAR(labelInPoints[1].top, labelInPoints[0].top, 1);
}

}  // namespace
