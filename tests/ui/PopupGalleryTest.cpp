// Captures of popups as a player sees them, drawn offscreen on the real sheet and fonts, for a
// look by eye: small and large plates, a scrolling text with its bar, side buttons and the
// settings sliders. Each capture must show the plate over the greyed scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "OverlayJournal.h"
#include "SharedData.h"
#include "UiStage.h"
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/LanguageConfig.h"

namespace {

using dftest::FrameSize;

// The width of 220 makes the words wrap, while a height of 0 lets the label grow as tall as its
// text needs.
cocos2d::Label* text(const std::string& words) {
  cocos2d::Label* label =
      CustomLabel::createCustomLabel(words, LanguageConfig::getFontName(FONT_TYPE_BOLD), 14.0f,
                                     cocos2d::Size(220.0f, 0.0f), cocos2d::TextHAlignment::CENTER,
                                     cocos2d::TextVAlignment::TOP);
  label->setTextColor(cocos2d::Color4B(Popup::TEXT_COLOR_DEFAULT, 255));
  return label;
}

std::string longText() {
  std::string words;
  // Thirty lines, each closed by a newline, make the label far taller than the one-line question
  // in the other cases.
  for (int i = 1; i <= 30; ++i) words += "Line " + std::to_string(i) + " of a long mission briefing.\n";
  return words;
}

// Holds nothing, because the stage is a local of the test and goes away with it.
class PopupGalleryTest : public ::testing::TestWithParam<FrameSize> {};

TEST_P(PopupGalleryTest, PopupsAreDrawnOverTheGreyedScene) {
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_TRUE(stage.loadSheet("gfx/hud_Global"));
  AppDelegate::fillSharedMenuData();
  // A bright scene, so the grey-out shows.
  stage.scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(230, 210, 160, 255)));
  // Factories, not finished popups: each one is built in its own round of the loop, after the
  // previous popup was dismissed. An autoreleased popup made up front could be gone before its
  // turn.
  const struct {
    const char* name;
    std::function<Popup*()> make;
  } cases[] = {
      {"small", [] { return Popup::createWithNode(text("A short question?")); }},
      {"large", [] { return Popup::createWithNodeLarge(text("A short question?")); }},
      {"scrolling", [] { return Popup::createWithNode(text(longText())); }},
      {"buttons",
       [] {
         Popup* popup = Popup::createWithNode(text("Three on the left, one on the right."));
         for (const char* icon : {"IconMusic", "IconSounds", "IconSpeed"}) popup->addButtonLeft([](MenuButton*) {}, icon);
         popup->addCancelButton(nullptr, nullptr);
         return popup;
       }},
      {"settings", [] { return Popup::createWithNode(BasicSettingsNode::create(false)); }},
  };
  const std::string size =
      std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Popup* popup = c.make();
    ASSERT_NE(popup, nullptr);
    // The popup is still used after dismiss() and thirty more frames, so the test holds its own
    // reference until the release at the end of the round.
    popup->retain();
    popup->show(true);
    // Gives the popup time to settle before pixels are read; the steps after dismiss() likewise
    // keep one case out of the next capture.
    stage.step(40);
    unsigned char plate[4] = {};
    unsigned char corner[4] = {};
    ASSERT_TRUE(stage.pixelAt(popup->getPlateNode(), {popup->getMarginX(), popup->getPlateNode()->getContentSize().height / 2.0f}, plate));
    // A point just inside the scene's corner, away from the plate, shows the grey-out alone.
    ASSERT_TRUE(stage.pixelAt(stage.scene(), {2.0f, 2.0f}, corner));
    // Full strength would leave red at 230; 230 * 0.6 = 138 falls just under the limit.
    EXPECT_LT(corner[0], 140) << "greyed: 230 at 60 % strength";
    // Compares channel sums, so it is a coarse check: the greyed scene should come to about 138 +
    // 126 + 96 = 360, and the plate must differ from the measured sum.
    EXPECT_NE(plate[0] + plate[1] + plate[2], corner[0] + corner[1] + corner[2]) << "the plate is drawn";
    // Case and size both go into the name, as in popup-small-480x320.png, so the captures do not
    // overwrite one another.
    EXPECT_TRUE(stage.saveLastFrame(uitest::galleryFile(std::string("popup-") + c.name + "-" + size + ".png")));
    popup->dismiss();
    stage.step(30);
    popup->release();
  }
  // The instance is shared by the whole process, so it is dropped here and the next frame size
  // fills its own.
  corvanta::SharedData::purgeInstance();
}

INSTANTIATE_TEST_SUITE_P(Frames, PopupGalleryTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
