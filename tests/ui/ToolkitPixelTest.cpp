/*
 * Draws toolkit widgets offscreen and reads pixels back, so clipping and placement are checked on
 * what reaches the frame. Solid-coloured fixture blocks on a known backdrop make a point's colour
 * tell which part was drawn there: a test adds a widget to the scene, steps the stage, then
 * samples points. The gallery test works on a real sprite sheet instead, saves a picture for the
 * eye and checks the log for missing frames. Without a GL context the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "UiStage.h"
#include "base/Director.h"
#include "cocos2dextensions/AutoScrollNode.h"
#include "cocos2dextensions/CCScrollLayer.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/Spinner.h"
#include "ui/VolumeSlider.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "util/LanguageConfig.h"

namespace {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  // Equal means within 8 per channel, so 212 to 228 passes for a red of 220. Being a tolerance it
  // is not transitive, and suits comparison with a fixed colour, not sorting or hashing.
  bool operator==(const Rgb& o) const {
    return std::abs(r - o.r) <= 8 && std::abs(g - o.g) <= 8 && std::abs(b - o.b) <= 8;
  }
};

std::ostream& operator<<(std::ostream& out, const Rgb& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

const Rgb kBackdrop{30, 40, 120};
const Rgb kRed{220, 0, 0};
const Rgb kGreen{0, 200, 0};

class ToolkitPixelTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam() * 1.5f, GetParam(), true);
    // A skip raised in SetUp keeps the test body from running, so the bodies read pixels without
    // asking again. The backdrop lies at z -1, under widgets added later at the default 0.
    if (!stage->hasGL()) GTEST_SKIP() << "no offscreen GLES2 context";
    stage->scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(kBackdrop.r, kBackdrop.g, kBackdrop.b, 255)),
                             -1);
  }
  void TearDown() override { stage.reset(); }

  // A failed read is reported here but does not stop the test. The zeroed buffer then gives black,
  // which matches none of the three colours above.
  Rgb at(const cocos2d::Node* node, const cocos2d::Vec2& point) const {
    unsigned char v[4] = {0, 0, 0, 0};
    EXPECT_TRUE(stage->pixelAt(node, point, v));
    return Rgb{v[0], v[1], v[2]};
  }
  cocos2d::Sprite* block(const char* frame, const cocos2d::Size& size, const Rgb& colour) {
    stage->addFixtureFrame(frame, size, cocos2d::Color4B(colour.r, colour.g, colour.b, 255));
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
    return sprite;
  }

  std::unique_ptr<dftest::UiStage> stage;
};

TEST_P(ToolkitPixelTest, ScrollLayerClipsItsListToItsRectangle) {
  // Red items much longer than the layer, scrolled to the middle: they reach out on both sides.
  std::vector<cocos2d::Node*> items;
  // Five items of 60 points make at least 300 against a view of 100, so half way down the list
  // there is content to cut off at both ends.
  for (int i = 0; i < 5; ++i) {
    items.push_back(block(("Item" + std::to_string(i)).c_str(), {160, 60}, kRed));
  }
  CCScrollLayer* list =
      CCScrollLayer::createWithItems({120, 100}, kCCScrollDirectionVertical, true, 4, static_cast<int>(items.size()),
                                     items.data(), cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
  list->setAnchorPoint(cocos2d::Vec2::ZERO);
  list->setPosition(100, 80);
  list->setContentNodePositionYPerc(0.5f);
  stage->scene()->addChild(list);
  stage->step(2);

  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  int inside = 0;
  int outside = 0;
  for (float y = 0.5f; y < window.height; y += 1.0f) {
    for (float x = 0.5f; x < window.width; x += 1.0f) {
      const bool in = x > 100 && x < 220 && y > 80 && y < 180;
      // Samples lie at half points, so this drops the two rows or columns beside each border line,
      // such as x 99.5 and 100.5, where rounding could go either way.
      const bool edge = std::abs(x - 100) < 1 || std::abs(x - 220) < 1 || std::abs(y - 80) < 1 || std::abs(y - 180) < 1;
      if (edge) continue;
      const Rgb p = at(stage->scene(), {x, y});
      if (in) {
        // Red items or the spacing between them.
        inside += p == kRed;
      } else {
        ASSERT_EQ(p, kBackdrop) << "at " << x << ", " << y;
        ++outside;
      }
    }
  }
  // The sampled inside is 118 x 98 = 11564 points once the borders are dropped. Asking for more
  // than 8000 red ones leaves room for the gaps and still fails an empty list.
  EXPECT_GT(inside, 100 * 100 * 8 / 10);
  EXPECT_GT(outside, 0);
}

TEST_P(ToolkitPixelTest, MarqueeCopyFollowsFivePointsAfterTheLabel) {
  // Red over green, so a copy upside down would show.
  cocos2d::Node* label = cocos2d::Node::create();
  label->setContentSize(cocos2d::Size(200, 20));
  cocos2d::Sprite* top = block("Top", {200, 10}, kRed);
  top->setPosition(0, 10);
  label->addChild(top);
  label->addChild(block("Bottom", {200, 10}, kGreen));
  AutoScrollNode* marquee =
      AutoScrollNode::createWithItem({150, 20}, false, label, cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false);
  ASSERT_NE(marquee, nullptr);
  marquee->setAnchorPoint(cocos2d::Vec2::ZERO);
  marquee->setPosition(20, 150);
  stage->scene()->addChild(marquee);
  ASSERT_NE(marquee->getCopySprite(), nullptr);
  stage->step(2);

  // The label covers 0 to 200 and the copy 205 to 405, so 207, 305 and 403 are points 2, 100 and
  // 198 of the copy. The outer probes stand 2 points from an edge: the marquee must not have
  // scrolled that far after two frames. The copy also lies beyond the 150-point box, which this
  // marquee has to draw past.
  for (float x : {2.0f, 100.0f, 198.0f}) {
    EXPECT_EQ(at(marquee, {x, 15}), kRed) << "label at " << x;
    EXPECT_EQ(at(marquee, {x, 5}), kGreen) << "label at " << x;
  }
  EXPECT_EQ(at(marquee, {202.5f, 15}), kBackdrop) << "the 5-point gap";
  for (float x : {207.0f, 305.0f, 403.0f}) {
    EXPECT_EQ(at(marquee, {x, 15}), kRed) << "copy at " << x;
    EXPECT_EQ(at(marquee, {x, 5}), kGreen) << "copy at " << x;
  }
}

TEST_P(ToolkitPixelTest, GalleryOfSliderClippedListMarqueeAndSpinner) {
  ASSERT_TRUE(stage->loadSheet("gfx/hud_Global")) << "build the resources";
  // Cleared after the sheet is loaded, so the check at the end sees just the lines logged from
  // here on.
  stage->driver().clearLog();
  const std::string font = LanguageConfig::getFontName(FONT_TYPE_BOLD);

  VolumeSlider* plain = VolumeSlider::createWithValues(0.3f, "");
  plain->setPosition(120, 280);
  stage->scene()->addChild(plain);
  VolumeSlider* gold = VolumeSlider::createWithValues(0.7f, "IconGoldSlider");
  gold->setPosition(120, 240);
  stage->scene()->addChild(gold);

  std::vector<cocos2d::Node*> rows;
  for (int i = 0; i < 8; ++i) {
    cocos2d::Label* text =
        CustomLabel::createCustomLabel("Mission " + std::to_string(i + 1), font, 14, cocos2d::Size::ZERO,
                                       cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
    MenuButton* row = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
        "ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect", "ButtonLongBodySelect",
        "ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed", text, nullptr, cocos2d::Size(120, 0));
    rows.push_back(row);
  }
  CCScrollLayer* list =
      CCScrollLayer::createWithItems({130, 150}, kCCScrollDirectionVertical, true, 4, static_cast<int>(rows.size()),
                                     rows.data(), cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
  list->setAnchorPoint(cocos2d::Vec2::ZERO);
  list->setPosition(260, 60);
  list->setContentNodePositionYPerc(0.6f);
  stage->scene()->addChild(list);

  cocos2d::Label* longText =
      CustomLabel::createCustomLabel("A mission name far too long for its little box", font, 14, cocos2d::Size::ZERO,
                                     cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
  AutoScrollNode* marquee =
      AutoScrollNode::createWithItem({150, 24}, true, longText, cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false);
  marquee->setAnchorPoint(cocos2d::Vec2::ZERO);
  marquee->setPosition(40, 160);
  stage->scene()->addChild(marquee);
  // A frame with the copy in the box.
  stage->step(150 + 300);

  Spinner* spinner = Spinner::create();
  spinner->setPosition(100, 80);
  stage->scene()->addChild(spinner);
  stage->step(20);

  const char* res = std::getenv("DF_RES_DIR");
  // The picture goes beside the resource directory: build/res gives build/gallery. Without the
  // variable, res has an empty parent, which leaves gallery under the working directory.
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  const std::string size =
      std::to_string(static_cast<int>(GetParam() * 1.5f)) + "x" + std::to_string(static_cast<int>(GetParam()));
  // The second slider held at its end, so its pressed knob shows.
  stage->touchBegan(gold, {gold->getContentSize().width, gold->getContentSize().height / 2});
  // This step draws the frame that is saved, so it has to come between the press and the release.
  stage->step();
  const std::string file = (dir / ("ui-toolkit-" + size + ".png")).string();
  EXPECT_TRUE(stage->saveLastFrame(file)) << file;
  stage->touchEnded(gold, {gold->getContentSize().width, gold->getContentSize().height / 2});
  for (const std::string& line : stage->driver().logLines()) {
    EXPECT_EQ(line.find("not in the sprite-frame cache"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ToolkitPixelTest, ::testing::Values(320.0f, 640.0f));

}  // namespace
