/*
 * Makes labels through CustomLabel and checks what kind of cocos2d label comes out. The first test
 * goes by font name, including names that have no font file; the second goes by the font types of
 * LanguageConfig. A UiStage is set up in each before any label is made.
 */
#include <gtest/gtest.h>

#include "2d/Label.h"
#include "UiStage.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"

namespace {

// Everything but the font is fixed, so a difference between two labels comes from the font name
// alone. The zero size sets no box, so the width is taken from the text.
cocos2d::Label* make(const std::string& font) {
  return CustomLabel::createCustomLabel("Attack", font, 16.0f, cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT,
                                        cocos2d::TextVAlignment::TOP);
}

TEST(CustomLabelTest, FontFilesMakeTrueTypeLabelsOtherNamesSystemFontOnes) {
  dftest::UiStage stage;
  struct Case {
    std::string font;
    cocos2d::Label::LabelType type;
  };
  const Case cases[] = {
      {"fonts/Merriweather-Bold.ttf", cocos2d::Label::LabelType::TTF},
      {"fonts/Merriweather-Regular.ttf", cocos2d::Label::LabelType::TTF},
      {"fonts/Merriweather-Black.ttf", cocos2d::Label::LabelType::TTF},
      {"GillSans", cocos2d::Label::LabelType::STRING_TEXTURE},
      // A font file missing from the resources falls back to a system font of that name.
      {"fonts/Missing.ttf", cocos2d::Label::LabelType::STRING_TEXTURE},
      // An unknown font type's empty name too.
      {"", cocos2d::Label::LabelType::STRING_TEXTURE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    cocos2d::Label* label = make(c.font);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelType(), c.type);
    EXPECT_EQ(label->getString(), "Attack");
    EXPECT_GT(label->getContentSize().width, 0.0f) << "the text has a size, so it was laid out in a real font";
  }
}

TEST(CustomLabelTest, EveryFontTypeMakesALabel) {
  dftest::UiStage stage(960, 640);
  // The values 0 to 3 are cast to FontType. Only a usable width is asked for, not the kind of
  // label.
  for (int type = 0; type <= 3; ++type) {
    cocos2d::Label* label = CustomLabel::createCustomLabel(
        "Ready", LanguageConfig::getFontName(static_cast<FontType>(type)),
        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)), cocos2d::Size::ZERO,
        cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr) << type;
    EXPECT_GT(label->getContentSize().width, 0.0f) << type;
  }
}

}  // namespace
