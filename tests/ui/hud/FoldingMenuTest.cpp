/*
 * Builds the mobile folding menu from lists of frame names and callbacks and checks its buttons,
 * their layout, its active flag and the inputs it refuses. The fixture registers button frames
 * whose widths differ by role, so a measured width tells which frame was used. Its callbacks write
 * the index of the tapped button into a shared list, which the tests compare with the taps they
 * made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "UiStage.h"
#include "platforms/mobile/ui/FoldingMenu.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"

namespace {

// Ordinary frame, closing frame and joint all differ in width, and the icons are 12 wide, so a
// sprite can be told by its width alone.
constexpr float kWidth = 60.0f;
constexpr float kLastWidth = 70.0f;
constexpr float kJoint = 8.0f;

class FoldingMenuTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    for (const char* frame : {"ButtonRight1", "ButtonRightPressed1", "ButtonRight1Select"}) {
      stage->addFixtureFrame(frame, {kWidth, 30});
    }
    for (const char* frame : {"ButtonRight2", "ButtonRightPressed2", "ButtonRight2Select"}) {
      stage->addFixtureFrame(frame, {kLastWidth, 30});
    }
    for (const char* frame : {"ButtonRight1Edge", "ButtonRightPressed1Edge", "ButtonRight1SelectEdge"}) {
      stage->addFixtureFrame(frame, {kJoint, 30});
    }
  }

  std::vector<std::string> iconNames(int count) const {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("Icon" + std::to_string(i));
    return out;
  }
  std::vector<FoldingMenu::Callback> callbacks(int count) {
    std::vector<FoldingMenu::Callback> out;
    // The index is captured by value, since the loop variable changes. The fixture is captured by
    // pointer, so a callback must not run after the fixture is gone.
    for (int i = 0; i < count; ++i) out.push_back([this, i](MenuButton*) { clicked.push_back(i); });
    return out;
  }

  std::unique_ptr<dftest::UiStage> stage;
  std::vector<int> clicked;
};

// The sprites the button's frame components put on it.
std::vector<cocos2d::Sprite*> spritesOf(MenuButton* button) {
  std::vector<cocos2d::Sprite*> out;
  for (cocos2d::Node* child : button->getChildren()) {
    if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(child)) out.push_back(sprite);
  }
  return out;
}

TEST_P(FoldingMenuTest, ThreeNamesMakeAButtonAndEveryButtonButTheLastHasAJoint) {
  // Names left over after the last full group of three are ignored: 9, 10 and 11 all make three
  // buttons.
  for (int count : {9, 10, 11}) {
    SCOPED_TRACE(count);
    for (int i = 0; i < count; ++i) stage->addFixtureFrame("Icon" + std::to_string(i), {12, 12});
    FoldingMenu* menu = FoldingMenu::create(iconNames(count), callbacks(3));
    ASSERT_NE(menu, nullptr);
    stage->scene()->addChild(menu);
    const auto& buttons = menu->getButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->getParent(), menu);
    for (size_t i = 1; i < buttons.size(); ++i) {
      // The later buttons are children of the first, not of the menu, so their positions are
      // measured from it.
      EXPECT_EQ(buttons[i]->getParent(), buttons[0]);
      EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i));
    }
    // Side by side from 0; the joints reach over the next button and count only in the width.
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), kWidth);
    EXPECT_FLOAT_EQ(buttons[2]->getPositionX(), 2 * kWidth);
    // 60 + 60 + 70 for the buttons and twice 8 for the joints make 206.
    EXPECT_FLOAT_EQ(menu->getContentSize().width, 2 * kWidth + kLastWidth + 2 * kJoint);
    EXPECT_FLOAT_EQ(menu->getContentSize().height, 30);
    EXPECT_FLOAT_EQ(buttons[2]->getContentSize().width, kLastWidth) << "the last button has the closing frames";
    // Frame, icon and joint; the last button has no joint.
    EXPECT_EQ(spritesOf(buttons[0]).size(), 3u);
    EXPECT_EQ(spritesOf(buttons[2]).size(), 2u);
    for (cocos2d::Sprite* sprite : spritesOf(buttons[1])) {
      // Picks out the joint. Anchored at its left middle and placed at 60, it covers x 60 to 68,
      // the start of the next button.
      if (sprite->getContentSize().width == kJoint) {
        EXPECT_FLOAT_EQ(sprite->getPositionX(), kWidth);
        EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0, 0.5f));
      }
    }
    // Tap points are in the button's own space; these are the centres of a 60 and a 70 wide
    // button.
    stage->tap(buttons[1], {kWidth / 2, 15});
    stage->tap(buttons[2], {kLastWidth / 2, 15});
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    // The next count uses the same fixture, so the recorded clicks and the old menu must go first.
    clicked.clear();
    menu->removeFromParent();
  }
}

TEST_P(FoldingMenuTest, FoldingOnlyTurnsTheFlag) {
  for (int i = 0; i < 6; ++i) stage->addFixtureFrame("Icon" + std::to_string(i), {12, 12});
  FoldingMenu* menu = FoldingMenu::create(iconNames(6), callbacks(2));
  ASSERT_NE(menu, nullptr);
  const cocos2d::Vec2 second = menu->getButtons()[1]->getPosition();
  EXPECT_FALSE(menu->isActive());
  menu->moveOut();
  EXPECT_TRUE(menu->isActive());
  // Read without stepping a frame. Together with the count of running actions below, it shows that
  // the button neither jumps nor starts to slide.
  EXPECT_EQ(menu->getButtons()[1]->getPosition(), second);
  EXPECT_EQ(menu->getNumberOfRunningActions(), 0);
  menu->moveIn();
  EXPECT_FALSE(menu->isActive());
}

TEST_P(FoldingMenuTest, TooFewCallbacksOrNoButtonGiveNoMenu) {
  // Nine names make three buttons, one more than there are callbacks.
  EXPECT_EQ(FoldingMenu::create(iconNames(9), callbacks(2)), nullptr);
  // Two names do not complete a single button, however many callbacks there are.
  EXPECT_EQ(FoldingMenu::create(iconNames(2), callbacks(3)), nullptr);
  EXPECT_TRUE(stage->driver().logContains("FoldingMenu: 9 frame names and 2 callbacks make no strip"));
}

INSTANTIATE_TEST_SUITE_P(Frames, FoldingMenuTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
