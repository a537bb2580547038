/*
 * Draws the button variants and their fonts into an offscreen window and checks the pixels that
 * come out. The fixture opens a stage at one of two window sizes and skips the test when there is
 * no GL context. One test reads single points of solid-coloured frames, another counts bright
 * points in rendered text, and the last builds a gallery of eight variants in three states and
 * saves it as images. A frame has to be stepped after nodes are added or moved, because the pixel
 * reads and the captures look at what was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/MenuButtonLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithFrames.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndToggleIcon.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "util/LanguageConfig.h"

namespace {

// The channels start at zero, so a read that fails leaves a black pixel instead of stray memory.
struct Rgba {
  unsigned char v[4] = {0, 0, 0, 0};
};

// Reads the pixel at a point given in the node's own coordinates. A failed read is recorded here
// and the test goes on, so a check that expects black cannot pass unnoticed on a failed read.
Rgba pixel(const dftest::UiStage& stage, const cocos2d::Node* node, const cocos2d::Vec2& at) {
  Rgba p;
  EXPECT_TRUE(stage.pixelAt(node, at, p.v));
  return p;
}

::testing::AssertionResult near(const Rgba& p, unsigned char r, unsigned char g, unsigned char b) {
  // A channel may differ by up to 8 either way, so 212 passes for 220 and 211 does not. The
  // parameters are ints so the subtraction can go below zero. Alpha is not compared.
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  if (close(p.v[0], r) && close(p.v[1], g) && close(p.v[2], b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << int(p.v[0]) << ", " << int(p.v[1]) << ", " << int(p.v[2])
                                       << ") wanted (" << int(r) << ", " << int(g) << ", " << int(b) << ")";
}

// The parameter is the window height; the width is one and a half times that, so 320 gives
// 480x320.
class ButtonPixelTest : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam() * 1.5f, GetParam(), true);
    // A skip in SetUp keeps the test body from running, while TearDown still runs and destroys the
    // stage.
    if (!stage->hasGL()) GTEST_SKIP() << "no offscreen GLES2 context";
  }
  void TearDown() override { stage.reset(); }
  std::unique_ptr<dftest::UiStage> stage;
};

TEST_P(ButtonPixelTest, PressedAndHoveredSpriteButtonsShowTheirFrames) {
  stage->addFixtureFrame("Red", cocos2d::Size(60, 30), cocos2d::Color4B(220, 0, 0, 255));
  stage->addFixtureFrame("Green", cocos2d::Size(60, 30), cocos2d::Color4B(0, 220, 0, 255));
  stage->addFixtureFrame("Blue", cocos2d::Size(60, 30), cocos2d::Color4B(0, 0, 220, 255));
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>("Red", "Green", "Blue", nullptr);
  stage->scene()->addChild(button);
  button->setPosition(cocos2d::Vec2(240, 160));
  stage->step();
  const cocos2d::Vec2 centre(30, 15);
  EXPECT_TRUE(near(pixel(*stage, button, centre), 220, 0, 0));
  stage->touchBegan(button, centre);
  EXPECT_TRUE(near(pixel(*stage, button, centre), 0, 220, 0)) << "pressed";
  // The touch ends at x = 100, outside the 60-wide frame, so the press is over before the hover
  // frame is checked.
  stage->touchEnded(button, {100, 15});
  stage->mouseMove(button, centre);
  EXPECT_TRUE(near(pixel(*stage, button, centre), 0, 0, 220)) << "hovered";
  EXPECT_TRUE(near(pixel(*stage, button, {-20, 15}), 0, 0, 0)) << "nothing drawn beside it";
}

// Bright pixels in the label's box: the text was drawn.
int litPixels(const dftest::UiStage& stage, const cocos2d::Label* label) {
  // Samples at whole units of the label's own box, so an empty label has nothing to sample and
  // counts zero. Only the red channel is tested, which is enough for light text on the black
  // background. Points the stage cannot read are skipped.
  const cocos2d::Size size = label->getContentSize();
  int lit = 0;
  for (float x = 0; x < size.width; x += 1.0f) {
    for (float y = 0; y < size.height; y += 1.0f) {
      Rgba p;
      if (stage.pixelAt(label, {x, y}, p.v) && p.v[0] > 128) ++lit;
    }
  }
  return lit;
}

TEST_P(ButtonPixelTest, EveryFontTypeDrawsEnglishAndRussian) {
  struct Case {
    const char* locale;
    const char* text;
  };
  const Case cases[] = {{"en_US.UTF-8", "Attack"}, {"ru_RU.UTF-8", "\xD0\x90\xD1\x82\xD0\xB0\xD0\xBA\xD0\xB0"}};
  const char* saved = std::getenv("LC_ALL");
  // The value is copied because the setenv calls below may overwrite or free the memory that
  // getenv points to.
  const std::string restore = saved != nullptr ? saved : "";
  for (const Case& c : cases) {
    ::setenv("LC_ALL", c.locale, 1);
    for (int type = 0; type <= 3; ++type) {
      SCOPED_TRACE(std::string(c.locale) + " type " + std::to_string(type));
      // The font name is asked for again under each locale, after LC_ALL has been set.
      const std::string font = LanguageConfig::getFontName(static_cast<FontType>(type));
      cocos2d::Label* label = CustomLabel::createCustomLabel(
          c.text, font, 24, cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
      ASSERT_NE(label, nullptr);
      // With the anchor at zero, the position is the label's lower left corner.
      label->setAnchorPoint(cocos2d::Vec2::ZERO);
      label->setPosition(cocos2d::Vec2(40, 120));
      stage->scene()->addChild(label);
      stage->step();
      EXPECT_GT(litPixels(*stage, label), 20) << font;
      // Without this the next label would be drawn over this one, and its bright pixels would be
      // counted too.
      label->removeFromParent();
    }
  }
  // The old pointer is only compared with null here, never read. A variable that was unset is
  // removed again, because an empty LC_ALL is not the same as none.
  if (saved != nullptr) {
    ::setenv("LC_ALL", restore.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

cocos2d::Label* caption(const std::string& text) {
  return CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)),
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
}

// One of each variant on the real interface sheet: it must be looked at, not only counted.
MenuButton* variant(int row) {
  // The row number picks the variant. The buttons come back without an owning reference for the
  // caller, so they must be added to a scene before the autorelease pool is drained.
  switch (row) {
    case 0:
      return MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonMiddle", "ButtonMiddlePressed",
                                                                 "ButtonMiddleSelect", nullptr);
    case 1:
      // A toggle takes four frames, and the plain select frame comes last, after the one for
      // pressed and selected.
      return MenuButtonToggleSprite::createWithFrame<MenuButtonToggleSprite>(
          "ButtonMiddle", "ButtonMiddlePressed", "ButtonMiddlePressedSelect", "ButtonMiddleSelect", nullptr);
    case 2:
      return MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
          "ButtonGreenLongEdge", "ButtonGreenLongBody", "ButtonGreenLongEdgeSelect", "ButtonGreenLongBodySelect",
          "ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed", caption("Start"), nullptr, cocos2d::Size(0, 0));
    // Same frames as row 2, but the width of 120 sets the button's size, where a width of 0 lets
    // the label decide.
    case 3:
      return MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
          "ButtonGreenLongEdge", "ButtonGreenLongBody", "ButtonGreenLongEdgeSelect", "ButtonGreenLongBodySelect",
          "ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed", caption("Wide"), nullptr, cocos2d::Size(120, 0));
    // Built with new and an init call, so the creator holds the first reference; autorelease hands
    // it to the pool. The 60 is the width between the edges, not that of the whole button.
    case 4: {
      auto* b = new MenuButtonSpriteWithFrames();
      b->initWithFrames("ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect", "ButtonLongBodySelect",
                        "ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed", 60, nullptr);
      b->autorelease();
      return b;
    }
    case 5:
      return MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
          "ButtonGreenLongEdge", "ButtonGreenLongBody", "ButtonGreenLongEdgeSelect", "ButtonGreenLongBodySelect",
          "ButtonGreenLongEdgePressed", "ButtonGreenLongBodyPressed", caption("Play"), "IconPlay",
          MenuButtonSpriteWithLabelAndIcon::ICON_LEFT, nullptr);
    case 6: {
      auto* b = new MenuButtonSpriteWithLabelAndToggleIcon();
      b->initWithFrameAndLabelAndToggleIcon("ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect",
                                            "ButtonLongBodySelect", "ButtonLongEdgeLeftPressed",
                                            "ButtonLongBodyPressed", caption("Awards"), "IconAchievements", "IconPlay",
                                            nullptr);
      b->autorelease();
      return b;
    }
    // Row 7 of the gallery ends up here, as would any other number without a case.
    default: {
      auto* b = new MenuButtonLabel();
      const cocos2d::Color3B outline = cocos2d::Color3B::BLACK;
      b->initWithString("Credits", LanguageConfig::getFontName(FONT_TYPE_BLACK), 14, 1, &outline, nullptr);
      b->autorelease();
      return b;
    }
  }
}

TEST_P(ButtonPixelTest, GalleryOfEveryVariantOnTheInterfaceSheet) {
  ASSERT_TRUE(stage->loadSheet("gfx/hud_Global")) << "build the resources";
  // Cleared after the sheet is loaded, so the check at the end sees only what the buttons logged.
  stage->driver().clearLog();
  cocos2d::LayerColor* backdrop = cocos2d::LayerColor::create(cocos2d::Color4B(60, 70, 80, 255));
  stage->scene()->addChild(backdrop, -1);
  constexpr int kRows = 8;
  std::vector<MenuButton*> pressed;
  for (int row = 0; row < kRows; ++row) {
    // Rows go down the window 38 units apart: row 0 sits at y = 280 and row 7 at y = 14.
    const float y = 300.0f - 38.0f * static_cast<float>(row) - 20.0f;
    for (int column = 0; column < 3; ++column) {
      MenuButton* b = variant(row);
      stage->scene()->addChild(b);
      b->setPosition(cocos2d::Vec2(90.0f + 150.0f * static_cast<float>(column), y));
      // The first column stays at rest, the second is pressed further down and the third has the
      // focus.
      if (column == 1) pressed.push_back(b);
      if (column == 2) b->setHasFocus(true);
    }
  }
  stage->step();
  const char* res = std::getenv("DF_RES_DIR");
  // The images go beside the resource folder: /a/res gives /a/gallery. With the default "res" the
  // parent path is empty, so the folder is made in the working directory.
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  const std::string size =
      std::to_string(static_cast<int>(GetParam() * 1.5f)) + "x" + std::to_string(static_cast<int>(GetParam()));
  // A window holds five touches at a time: the upper rows are pressed in the first capture, the
  // lower ones in the second.
  constexpr size_t kTouches = 5;
  // With eight rows the first pass takes indexes 0 to 4 and the second 5 to 7.
  for (size_t first = 0; first < pressed.size(); first += kTouches) {
    const size_t end = std::min(pressed.size(), first + kTouches);
    for (size_t i = first; i < end; ++i) {
      MenuButton* b = pressed[i];
      // Touch ids count from zero in each pass, so the second pass reuses ids 0 to 2. That works
      // because the first pass has let go of them.
      stage->touchBegan(b, {b->getContentSize().width / 2, b->getContentSize().height / 2},
                        static_cast<int>(i - first));
      EXPECT_TRUE(b->getHasFocus()) << "row " << i;
    }
    stage->step(2);
    const std::string file = (dir / ("ui-buttons-" + size + (first == 0 ? "" : "-lower") + ".png")).string();
    EXPECT_TRUE(stage->saveLastFrame(file)) << file;
    for (size_t i = first; i < end; ++i) {
      MenuButton* b = pressed[i];
      // Cancelled rather than ended, so the press is given up instead of finishing as a click.
      stage->touchCancelled(b, {b->getContentSize().width / 2, b->getContentSize().height / 2},
                            static_cast<int>(i - first));
    }
  }
  // A frame name that the sheet lacks shows up in the log, so a misspelt name fails here even if
  // the picture looks right.
  for (const std::string& line : stage->driver().logLines()) {
    EXPECT_EQ(line.find("not in the sprite-frame cache"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ButtonPixelTest, ::testing::Values(320.0f, 640.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // Names each run by its window size instead of its index; 640 is above
                           // 400 and gives 960x640.
                           return info.param > 400 ? std::string("960x640") : std::string("480x320");
                         });

}  // namespace
