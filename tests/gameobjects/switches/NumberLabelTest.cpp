#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/LabelAtlas.h"
#include "SwitchWorld.h"
#include "qzutil/Language.h"
#include "ui/NumberLabel.h"

namespace switchtest {
namespace {

// The label needs the built digit atlases, which the switch world's resource tree holds.
class NumberLabelTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    qzutil::Language::sharedInstance.parserCallback("T_GAME_NRSEPERATOR", ",");
  }
  static std::vector<std::string> texts(const NumberLabel* label) {
    std::vector<std::string> out;
    for (const cocos2d::LabelAtlas* atlas : label->getAtlases()) out.push_back(atlas->getString());
    return out;
  }
};

TEST_F(NumberLabelTest, GroupsByThousandsFromTheRightAndReusesItsAtlases) {
  struct Case {
    int value;
    std::vector<std::string> texts;
  };
  // One label through all values: shorter numbers after longer ones leave emptied atlases behind.
  const Case cases[] = {
      {0, {"0"}},
      {999, {"999"}},
      {1000, {"000", "=", "1"}},
      {1234567, {"567", "=", "234", "=", "1"}},
      {1005, {"005", "=", "1", "", ""}},
      {5, {"5", "", "", "", ""}},
  };
  NumberLabel* label = NumberLabel::create("gfx/numbers.PNG", "");
  ASSERT_NE(label, nullptr);
  for (const Case& c : cases) {
    label->setValue(c.value);
    EXPECT_EQ(texts(label), c.texts) << c.value;
    // The groups run leftwards from the container's origin, which sits at the label's width.
    float right = 0;
    for (const cocos2d::LabelAtlas* atlas : label->getAtlases()) {
      if (atlas->getString().empty()) continue;
      EXPECT_LE(atlas->getPositionX(), right) << c.value;
      right = atlas->getPositionX();
    }
    EXPECT_FLOAT_EQ(label->getContainer()->getPositionX(), label->getContentSize().width) << c.value;
  }
  EXPECT_EQ(label->getAtlases().front()->getItemWidth(), 12) << "cells 6 x 9 at the number factor 2";
}

// A group whose digits stay the same across updates keeps its width: the label does not shrink
// or drift when the same value, or a value sharing groups with it, is shown again.
TEST_F(NumberLabelTest, GroupsThatStayTheSameKeepTheirWidth) {
  NumberLabel* label = NumberLabel::create("gfx/numbers.PNG", "");
  ASSERT_NE(label, nullptr);
  label->setValue(1000);
  const float width = label->getContentSize().width;
  const float group = label->getAtlases().front()->getContentSize().width;
  for (int value : {1000, 2000, 1000}) {
    label->setValue(value);
    EXPECT_FLOAT_EQ(label->getContentSize().width, width) << value;
    EXPECT_FLOAT_EQ(label->getAtlases().front()->getContentSize().width, group) << value;
  }
}

TEST_F(NumberLabelTest, TheFixedTextShowsOnlyForPositiveValues) {
  NumberLabel* label = NumberLabel::create("gfx/numbersOutlined.PNG", ":");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->getFixedTextAtlas(), nullptr);
  EXPECT_FALSE(label->getFixedTextAtlas()->isVisible());
  const float bare = label->getContentSize().width;
  label->setValue(7);
  EXPECT_TRUE(label->getFixedTextAtlas()->isVisible());
  EXPECT_FLOAT_EQ(label->getContentSize().width, bare + label->getFixedTextAtlas()->getContentSize().width);
}

TEST_F(NumberLabelTest, UpdatesOnlyOnAChangeAndColoursEveryPart) {
  NumberLabel* label = NumberLabel::create("gfx/numbers.PNG", " :");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->updateValue(1200));
  EXPECT_FALSE(label->updateValue(1200));
  EXPECT_FALSE(label->updateValue(1200.9f)) << "floats are truncated toward zero";
  EXPECT_TRUE(label->updateValue(-3.7f));
  EXPECT_EQ(label->getCurrentValue(), -3);
  label->setValue(1200);
  label->setOpacity(40);
  label->setColor(cocos2d::Color3B(255, 252, 204));
  for (const cocos2d::LabelAtlas* atlas : label->getAtlases()) EXPECT_EQ(atlas->getOpacity(), 40);
  EXPECT_EQ(label->getFixedTextAtlas()->getOpacity(), 40);
  EXPECT_EQ(label->getOpacity(), 40);
  EXPECT_EQ(label->getColor(), cocos2d::Color3B(255, 252, 204));
}

TEST_F(NumberLabelTest, AnUnknownAtlasDrawsNothingButKeepsTheValue) {
  NumberLabel* label = NumberLabel::create("gfx/noSuchDigits.PNG", "");
  ASSERT_NE(label, nullptr);
  label->setValue(42);
  EXPECT_EQ(label->getCurrentValue(), 42);
  EXPECT_TRUE(label->getAtlases().empty());
  EXPECT_EQ(label->getOpacity(), 255);
}

}  // namespace
}  // namespace switchtest
