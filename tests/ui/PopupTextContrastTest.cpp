// Popup texts a player must read, against the plate they stand on: the text's colour as drawn
// (text colour times the node's tint) and the mean colour of the plate art around it, drawn on
// the real sheet, must differ by a contrast ratio of at least 4.5 to 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "AppDelegate.h"
#include "SharedData.h"
#include "UiStage.h"
#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "scripts/ScriptPopup.h"
#include "ui/NotificationManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/StoreQuestionPopup.h"
#include "util/LanguageConfig.h"

namespace {

double channel(double value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(double a, double b) {
  const double light = std::max(a, b);
  const double dark = std::min(a, b);
  return (light + 0.05) / (dark + 0.05);
}

const char* const kWords = "Select your tank and move it to the crossroads.";

// A text made as the prize-pool explanation and the mission's questions make theirs: no colour given.
cocos2d::Label* plainText() {
  return CustomLabel::createCustomLabel(kWords, LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)),
                                        cocos2d::Size(220.0f, 0.0f), cocos2d::TextHAlignment::CENTER,
                                        cocos2d::TextVAlignment::TOP);
}

// The plate's colours are the same art at either size; the small frame is enough.
TEST(PopupTextContrastTest, EveryPopupTextStandsOutFromItsPlate) {
  dftest::UiStage stage(480.0f, 320.0f, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_TRUE(stage.loadSheet("gfx/hud_Global"));
  AppDelegate::fillSharedMenuData();
  NotificationManager* popups = NotificationManager::sharedInstance();
  const struct {
    const char* what;
    std::function<Popup*()> open;
  } cases[] = {
      {"a mission's question",
       [] {
         ScriptPopup* question = ScriptPopup::createWithText(kWords, nullptr, nullptr, nullptr, "", "", true);
         if (question == nullptr) return static_cast<Popup*>(nullptr);
         question->getPopup()->show(true);
         return question->getPopup();
       }},
      {"the store's question",
       [popups] { return StoreQuestionPopup::show(kWords, [](bool) {}) ? popups->getTopPopup() : nullptr; }},
      {"a plain text",
       [] {
         Popup* popup = Popup::createWithNode(plainText());
         if (popup != nullptr) popup->show(true);
         return popup;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Popup* popup = c.open();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    stage.step(40);
    auto* text = dynamic_cast<cocos2d::Label*>(popup->getCurrentContentNode());
    ASSERT_NE(text, nullptr);
    const cocos2d::Color4B ink = text->getTextColor();
    const cocos2d::Color3B tint = text->getDisplayedColor();
    const double inkLuminance = luminance(ink.r * tint.r / 255.0, ink.g * tint.g / 255.0, ink.b * tint.b / 255.0);

    // The plate art alone, sampled over the area the text may take.
    text->setVisible(false);
    stage.step();
    const cocos2d::Node* plate = popup->getPlateNode();
    const cocos2d::Size size = plate->getContentSize();
    double sum[3] = {0, 0, 0};
    int samples = 0;
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 4; ++j) {
        const float x = popup->getMarginX() + (size.width - 2 * popup->getMarginX()) * (i + 0.5f) / 8.0f;
        const float y = popup->getMarginY() + (size.height - 2 * popup->getMarginY()) * (j + 0.5f) / 4.0f;
        unsigned char rgba[4] = {};
        ASSERT_TRUE(stage.pixelAt(plate, {x, y}, rgba));
        for (int k = 0; k < 3; ++k) sum[k] += rgba[k];
        ++samples;
      }
    }
    const double plateLuminance = luminance(sum[0] / samples, sum[1] / samples, sum[2] / samples);
    EXPECT_GE(contrast(inkLuminance, plateLuminance), 4.5)
        << "text " << int(ink.r) << "," << int(ink.g) << "," << int(ink.b) << " tinted " << int(tint.r) << ","
        << int(tint.g) << "," << int(tint.b) << " on a plate of mean " << sum[0] / samples << "," << sum[1] / samples
        << "," << sum[2] / samples;
    popup->dismiss();
    stage.step(30);
    popup->release();
  }
  corvanta::SharedData::purgeInstance();
}

}  // namespace
