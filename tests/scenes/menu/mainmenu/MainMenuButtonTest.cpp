/*
 * Checks how a main menu button composes its icon, its label and the shadow copy beneath the
 * label, and how these react to long texts, fades and presses. The label and its shadow have to
 * agree in text and scale, while opacity and height differ by fixed rules that a press suspends
 * until the button is released or loses focus. Tests that depend on frames or touches add the
 * button to the stage's scene; the layout tests read it straight after creation.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "MenuStage.h"
#include "actions/Actions.h"
#include "ui/buttons/MainMenuButton.h"

namespace {

using menustage::MenuStage;

MainMenuButton* makeButton(const std::string& text, const std::string& icon, bool back = false) {
  return MainMenuButton::createMainMenuButton(text, icon, nullptr, [](MenuButton*) {}, back);
}

TEST(MainMenuButtonTest, TheIconIsOptionalAndTheLabelsSitOverTheirShadow) {
  MenuStage stage;
  struct Case {
    const char* icon;
    bool back;
  };
  // The icon's frames are one component more than a plain sprite button of the same frames has.
  const int plain = MenuButtonSprite::createWithFrame<MenuButtonSprite>("ButtonNewPlay", "ButtonNewPlayPressed",
                                                                        "ButtonNewPlaySelect", nullptr)
                        ->getButtonComponentCount();
  for (const Case& c : {Case{"", false}, Case{"IconSinglePlayer", false}, Case{"IconBack", true}}) {
    SCOPED_TRACE(c.icon);
    MainMenuButton* button = makeButton("Campaign", c.icon, c.back);
    ASSERT_NE(button, nullptr);
    // The plain button of the same frames is the baseline, so the check holds whatever number of
    // components those frames need: the baseline itself without an icon, one more with it.
    EXPECT_EQ(button->getButtonComponentCount(), plain + (std::string(c.icon).empty() ? 0 : 1));
    EXPECT_EQ(button->getIconSprite() == nullptr, std::string(c.icon).empty());
    const float h = button->getContentSize().height;
    EXPECT_GT(h, 0.0f);
    if (button->getIconSprite() != nullptr) {
      EXPECT_FLOAT_EQ(button->getIconSprite()->getPositionX(), 15.0f);
      EXPECT_FLOAT_EQ(button->getIconSprite()->getPositionY(), 0.52f * h);
    }
    cocos2d::Label* shadow = button->getShadowLabel();
    cocos2d::Label* label = button->getLabel();
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Campaign");
    EXPECT_EQ(shadow->getString(), "Campaign");
    EXPECT_EQ(shadow->getOpacity(), MainMenuButton::kShadowOpacity);
    EXPECT_FLOAT_EQ(label->getPositionY(), shadow->getPositionY() + 1.0f);
    // The label is centred between 45 points and the right edge, with or without an icon. On a
    // button 245 wide that is (245 + 45) / 2 = 145.
    EXPECT_FLOAT_EQ(label->getPositionX(), (button->getContentSize().width + 45.0f) / 2.0f);
  }
}

TEST(MainMenuButtonTest, AWideTextShrinksToItsShareOfTheButtonOnBothLabels) {
  MenuStage stage;
  for (const std::string& text : {std::string("Go"), std::string(80, 'W')}) {
    SCOPED_TRACE(text);
    MainMenuButton* button = makeButton(text, "IconSinglePlayer");
    ASSERT_NE(button, nullptr);
    const float limit = MainMenuButton::kLabelWidthShare * button->getContentSize().width;
    // The content size leaves the node's own scale out, so it gives the text's unshrunk width;
    // multiplied by the scale it becomes the width on screen. Which branch applies is worked out
    // from the measured text instead of being assumed.
    const float natural = button->getLabel()->getContentSize().width;
    const float shown = natural * button->getLabel()->getScaleX();
    if (natural > limit) {
      EXPECT_NEAR(shown, limit, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(button->getLabel()->getScale(), 1.0f);
    }
    EXPECT_FLOAT_EQ(button->getShadowLabel()->getScale(), button->getLabel()->getScale());
  }
}

TEST(MainMenuButtonTest, FadingInNeverDarkensTheShadowPastItsCap) {
  MenuStage stage;
  MainMenuButton* button = makeButton("Campaign", "IconSinglePlayer");
  stage.ui().scene()->addChild(button);
  // A fade-in starts from the opacity the node has, so it is set to zero first to make the whole
  // climb visible.
  button->setOpacity(0);
  EXPECT_EQ(button->getShadowLabel()->getOpacity(), 0);
  EXPECT_EQ(button->getLabel()->getOpacity(), 0);
  button->runAction(cocos2d::FadeIn::create(0.5f));
  int highest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    stage.ui().step();
    highest = std::max<int>(highest, button->getShadowLabel()->getOpacity());
    // Below the cap the shadow follows the label exactly, above it the shadow stays put: its
    // opacity is the smaller of the label's and the cap. Tracking the highest value also catches
    // an overshoot in a single frame.
    if (button->getLabel()->getOpacity() <= MainMenuButton::kShadowOpacity) {
      EXPECT_EQ(button->getShadowLabel()->getOpacity(), button->getLabel()->getOpacity());
    }
  }
  EXPECT_EQ(button->getLabel()->getOpacity(), 255);
  EXPECT_EQ(button->getShadowLabel()->getOpacity(), MainMenuButton::kShadowOpacity);
  EXPECT_EQ(highest, MainMenuButton::kShadowOpacity);
}

TEST(MainMenuButtonTest, PressingDropsTheLabelOntoTheHiddenShadowUntilFocusIsLost) {
  MenuStage stage;
  int clicks = 0;
  MainMenuButton* button =
      MainMenuButton::createMainMenuButton("Campaign", "IconSinglePlayer", nullptr, [&](MenuButton*) { ++clicks; });
  stage.ui().scene()->addChild(button);
  cocos2d::Label* label = button->getLabel();
  cocos2d::Label* shadow = button->getShadowLabel();
  const float up = label->getPositionY();
  const cocos2d::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);

  stage.ui().touchBegan(button, centre);
  // The label normally stands one point above its shadow. Pressed, it moves down to the shadow's
  // height and the shadow is hidden, so the two texts never show on the same spot.
  EXPECT_FLOAT_EQ(label->getPositionY(), shadow->getPositionY());
  EXPECT_FALSE(shadow->isVisible());
  stage.ui().touchEnded(button, centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(label->getPositionY(), up);
  EXPECT_TRUE(shadow->isVisible());

  // A click from the keyboard or a controller comes without a press: it still shows pressed.
  button->onClicked();
  EXPECT_FLOAT_EQ(label->getPositionY(), shadow->getPositionY());
  EXPECT_FALSE(shadow->isVisible());
  // A click without a touch has no release to undo the pressed look, so losing the focus has to
  // restore the height and the shadow.
  button->onFocusLost(true);
  EXPECT_FLOAT_EQ(label->getPositionY(), up);
  EXPECT_TRUE(shadow->isVisible());
}

}  // namespace
