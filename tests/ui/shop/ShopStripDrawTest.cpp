// The shop's strip as it is drawn, offscreen: the draws it takes wherever it stands, and its
// offers' labels over their own offer yet under what the scene draws after the strip.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "ShopStage.h"
#include "UiStage.h"
#include "base/Director.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"
#include "renderer/Renderer.h"

namespace {

using dftest::FrameSize;
using shoptest::ShopStage;
using Pixels = std::vector<std::array<unsigned char, 4>>;

constexpr float kHeight = 258.0f;
// A finger's flick as the strip's velocity sees it, points per frame.
constexpr float kFling = 30.0f;

class ShopStripDrawTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  ShopStripDrawTest() : stage(GetParam().width, GetParam().height, ShopStage::Store::Recorded, true) {
    layer = dynamic_cast<ShopScrollLayerMobile*>(ShopScrollLayer::createWithHeight(kHeight, nullptr));
    if (layer == nullptr) return;
    // Where the shop puts it: along the bottom of the window.
    layer->setAnchorPoint(cocos2d::Vec2::ZERO);
    stage.ui().scene()->addChild(layer);
    layer->show(0.0f);
    stage.step(2);
  }
  // The draws of the last frame: the stage's scene holds nothing but the strip.
  static uint64_t lastFrameDraws() { return cocos2d::Director::getInstance()->getRenderer()->getDrawCalls(); }
  std::vector<ShopItem*> offers() const {
    std::vector<ShopItem*> all;
    for (int k = 0; k < layer->getColumnCount(); ++k) {
      for (cocos2d::Node* child : layer->getColumn(k)->getChildren()) {
        if (auto* item = dynamic_cast<ShopItem*>(child)) all.push_back(item);
      }
    }
    return all;
  }
  // The last frame's pixels under a node's own rectangle, one a frame pixel.
  Pixels pixelsUnder(const cocos2d::Node* node) {
    Pixels pixels;
    const cocos2d::Size size = node->getContentSize();
    const float step = 1.0f / stage.ui().contentScale();
    for (float y = 0.5f * step; y < size.height; y += step) {
      for (float x = 0.5f * step; x < size.width; x += step) {
        std::array<unsigned char, 4> rgba{};
        if (stage.ui().pixelAt(node, {x, y}, rgba.data())) pixels.push_back(rgba);
      }
    }
    return pixels;
  }

  ShopStage stage;
  ShopScrollLayerMobile* layer = nullptr;
};

TEST_P(ShopStripDrawTest, TheWholeStripTakesThreeDrawsWhereverItStands) {
  ASSERT_NE(layer, nullptr);
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_GT(layer->getVisibleColumns(), 1) << "more than one offer to a draw";
  struct Case {
    const char* what;
    std::function<void()> move;
  };
  const Case cases[] = {
      {"at rest", [] {}},
      {"half way through a page",
       [this] {
         layer->setVelocity(cocos2d::Vec2(-kFling, 0.0f));
         stage.step(8);
       }},
      {"a page on, at rest", [this] { stage.seconds(0.6f); }},
      {"fading in",
       [this] {
         layer->hide(0.0f);
         stage.step();
         layer->show(0.3f);
         stage.step(6);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.move();
    // The plate and every offer's plate, picture and button; every price; every title.
    EXPECT_EQ(lastFrameDraws(), 3u);
  }
  EXPECT_GT(layer->getCurrentColumn(), 0) << "the fling paged";
}

TEST_P(ShopStripDrawTest, TheLabelsShowOverTheirOfferAndUnderWhatTheSceneDrawsAfterTheStrip) {
  ASSERT_NE(layer, nullptr);
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ShopItem* offer = offers().front();
  ASSERT_NE(offer->getTitleLabel(), nullptr);
  for (cocos2d::Label* label : {offer->getTitleLabel(), offer->getPriceLabel()}) {
    SCOPED_TRACE(label->getString());
    const Pixels shown = pixelsUnder(label);
    ASSERT_FALSE(shown.empty());
    label->setVisible(false);
    stage.step();
    EXPECT_TRUE(pixelsUnder(label) != shown) << "the label is drawn over its plate and button";
    label->setVisible(true);

    // A node of the scene's, after the strip, over the label and a little beyond it.
    const cocos2d::Color4B blue(0, 0, 255, 255);
    const cocos2d::Size box = label->getBoundingBox().size;
    stage.ui().addFixtureFrame("ShopStripCover", cocos2d::Size(box.width + 8.0f, box.height + 8.0f), blue);
    cocos2d::Sprite* cover = cocos2d::Sprite::createWithSpriteFrameName("ShopStripCover");
    ASSERT_NE(cover, nullptr);
    cover->setPosition(stage.ui().scene()->convertToNodeSpace(label->getParent()->convertToWorldSpace(
        cocos2d::Vec2(label->getBoundingBox().getMidX(), label->getBoundingBox().getMidY()))));
    stage.ui().scene()->addChild(cover);
    stage.step();
    const Pixels covered = pixelsUnder(label);
    ASSERT_FALSE(covered.empty());
    const std::array<unsigned char, 4> coverColour{blue.r, blue.g, blue.b, blue.a};
    EXPECT_TRUE(covered == Pixels(covered.size(), coverColour)) << "the label showed through";
    cover->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopStripDrawTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
