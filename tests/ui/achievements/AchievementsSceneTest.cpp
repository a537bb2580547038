/*
 * Opens the achievements screen on a headless stage and checks its scroll bar, counter, intro,
 * dragging, wheel, escape key and layout. A test fills the shared AchievementManager first and
 * opens the scene second, then lets time pass by stepping frames. The main fixture gives some
 * frames small known sizes, while a derived one keeps the shipped sizes and checks that they fit
 * the window. A last suite saves pictures of the shipped list and skips itself unless an
 * environment variable asks for them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "ScrollBar.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/BaseAchievementData.h"
#include "gamedata/Utility.h"
#include "scenes/MainMenu.h"
#include "ui/NotificationManager.h"
#include "ui/achievements/AchievementScrollLayer.h"
#include "ui/achievements/AchievementsScene.h"

namespace {

using dftest::FrameSize;
using dunefront::AchievementManager;
using dunefront::BaseAchievementData;

class AchievementsSceneTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Global"));
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Menu"));
    // Entries small enough that three rows fit the window.
    stage->addFixtureFrame("PopupComment", {100, 30});
    // Added after the sheets, so the size given here replaces the one a sheet holds under the same
    // name.
    stage->addFixtureFrame("ShopBackground", {388, 5});
    stage->addFixtureFrame("Icon", {40, 40});
  }
  void TearDown() override {
    NotificationManager::purgeInstance();
    // The stage goes before the achievements, so the entries are purged once nothing is left that
    // shows them.
    stage.reset();
    AchievementManager::purgeInstance();
  }

  // The manager's achievements become these: visible ones, some unlocked, and hidden ones.
  static void achievements(int visible, int unlocked, int hiddenUnlocked) {
    AchievementManager* manager = AchievementManager::sharedInstance();
    // The loop walks a copy of the list, so removing an entry from the manager cannot upset the
    // iteration.
    for (BaseAchievementData* entry : std::vector<BaseAchievementData*>(manager->getAchievementData())) {
      manager->removeAchievement(entry);
      delete entry;
    }
    // Visible entries come first, then the hidden ones. With (10, 3, 4) there are 14: a0 to a2
    // visible and unlocked, a3 to a9 visible and locked, a10 to a13 hidden and unlocked.
    for (int i = 0; i < visible + hiddenUnlocked; ++i) {
      auto* entry = new BaseAchievementData();
      entry->setId("a" + std::to_string(i));
      entry->setSpriteFrameName("Icon");
      entry->setOrderValue(i);
      entry->setVisible(i < visible);
      entry->setUnlocked(i < unlocked || i >= visible);
      manager->addAchievement(entry);
    }
  }
  // Returns null when the scene cannot be made, so callers assert on the result before using it.
  AchievementsScene* open() {
    AchievementsScene* scene = AchievementsScene::create();
    if (scene == nullptr) return nullptr;
    scene->setBackground(nullptr, true);
    cocos2d::Director::getInstance()->replaceScene(scene);
    // The director swaps scenes at a frame boundary, so the new scene runs only after a step.
    stage->step(2);
    return scene;
  }
  // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so a
  // product just under a whole number does not lose one.
  void seconds(float s) { stage->step(static_cast<int>(s * 60.0f + 0.5f)); }

  std::unique_ptr<dftest::UiStage> stage;
};

TEST_P(AchievementsSceneTest, ABarStandsBesideTheBackingOnlyForMoreThanSixEntries) {
  // Entries stand two to a row and three rows fit, so 6 fill the window exactly and a seventh
  // opens a fourth row.
  for (int count : {6, 7}) {
    SCOPED_TRACE(count);
    achievements(count, 0, 0);
    AchievementsScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getScrollBar() != nullptr, count > 6);
    if (scene->getScrollBar() != nullptr) {
      const cocos2d::LayerColor* backing = scene->getBacking();
      // A layer is placed by its lower left corner, so its x plus its width is the right edge.
      EXPECT_GT(scene->getScrollBar()->getPositionX(), backing->getPositionX() + backing->getContentSize().width);
      EXPECT_FLOAT_EQ(scene->getScrollBar()->getPositionY(), backing->getPositionY() - 5);
      EXPECT_EQ(scene->getList()->getScrollBar(), scene->getScrollBar());
    }
  }
}

TEST_P(AchievementsSceneTest, TheCounterCountsTheUnlockedAmongTheVisible) {
  // The four hidden unlocked entries must count on neither side: including them would give 7
  // unlocked or a total of 14.
  achievements(10, 3, 4);
  AchievementsScene* scene = open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getCounter()->getString(), "3/10");
}

TEST_P(AchievementsSceneTest, TheIntroUnblocksAndTheListFollowsTheBar) {
  achievements(12, 5, 0);
  AchievementsScene* scene = open();
  ASSERT_NE(scene, nullptr);
  // Two frames after opening, the intro is still running and holds the list back.
  EXPECT_FALSE(scene->getList()->isVisible());
  seconds(2.0f);
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());
  EXPECT_TRUE(scene->getList()->isVisible());
  ScrollBar* bar = scene->getScrollBar();
  ASSERT_NE(bar, nullptr);
  AchievementScrollLayer* list = scene->getList();
  // Position 1 is the top of the content and 0 the bottom, for the list and the bar alike.
  EXPECT_FLOAT_EQ(list->getRelativeContentPosition(), 1.0f) << "the top row first";

  // Dragging the handle all the way down shows the last rows.
  cocos2d::Node* handle = bar->getHandleNode();
  const cocos2d::Vec2 grip(bar->getHandleNode()->getPositionX(), handle->getPositionY() - 2);
  stage->touchBegan(bar, grip);
  // The drag of 400 goes well past the end of the bar, so the handle has to stop at exactly 0.
  stage->touchMoved(bar, grip - cocos2d::Vec2(0, 400));
  stage->touchEnded(bar, grip - cocos2d::Vec2(0, 400));
  EXPECT_FLOAT_EQ(bar->getHandlePosition(), 0.0f);
  EXPECT_NEAR(list->getRelativeContentPosition(), 0.0f, 1e-4f);

  // The wheel over the list moves the bar, and the list with it.
  stage->mouseMove(list, {10, 10});
  stage->driver().scroll(0, -2);
  stage->step();
  // The drag left the bar at 0, and a wheel amount of -2 raises it to 0.2, which is 0.1 for each
  // unit. Negative amounts lead towards the top.
  EXPECT_NEAR(bar->getHandlePosition(), 0.2f, 1e-4f);
  EXPECT_NEAR(list->getRelativeContentPosition(), 0.2f, 1e-3f);
}

TEST_P(AchievementsSceneTest, EscapeLeadsBackToTheMainMenu) {
  achievements(3, 1, 0);
  AchievementsScene* scene = open();
  ASSERT_NE(scene, nullptr);
  // Lets the intro run out before the key is pressed; by then the UI is no longer blocked.
  seconds(2.0f);
  stage->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
  // Leaves time for the change of scene before the running one is looked at. The cast gives null
  // for a scene of another type.
  seconds(1.0f);
  EXPECT_NE(dynamic_cast<MainMenu*>(cocos2d::Director::getInstance()->getRunningScene()), nullptr);
}

// On the shipped frames: the comment frame is a popup's and the plate frame the shop's, both
// drawn at their own sizes; the list's entries and its title plate must still fit the window.
class AchievementsShippedFramesTest : public AchievementsSceneTest {
 protected:
  // Does not call the base SetUp, which would replace the comment and plate frames under test. The
  // icon still gets a fixed size, and TearDown is inherited.
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Global"));
    ASSERT_TRUE(stage->loadSheet("gfx/hud_Menu"));
    stage->addFixtureFrame("Icon", {40, 40});
  }
};

TEST_P(AchievementsShippedFramesTest, TheEntriesAndTheTitleFitTheWindow) {
  achievements(12, 5, 0);
  AchievementsScene* scene = open();
  ASSERT_NE(scene, nullptr);
  seconds(1.0f);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  cocos2d::Node* panel = scene->getTitlePanel();
  const cocos2d::Size plate = panel->getContentSize();
  const cocos2d::Size entry = scene->getList()->getCellSize();
  EXPECT_LE(2.0f * entry.width, plate.width) << "two entries side by side under the title";
  EXPECT_LE(3.0f * entry.height, scene->getBacking()->getContentSize().height) << "three rows in view";
  EXPECT_LE(plate.width, win.width);
  // At 480x320 the plate may be at most 80 high, at 960x640 at most 160.
  EXPECT_LE(plate.height, 0.25f * win.height) << "one title line, not a wall";
  for (cocos2d::Node* child : panel->getChildren()) {
    auto* half = dynamic_cast<cocos2d::Sprite*>(child);
    if (half == nullptr || dynamic_cast<cocos2d::Label*>(child) != nullptr) continue;
    // Applies the full transform up to the world, so scaling or turning of the sprite shows in the
    // drawn box, which its content size alone would not reveal.
    const cocos2d::Rect drawn = cocos2d::RectApplyTransform(
        cocos2d::Rect(cocos2d::Vec2::ZERO, half->getContentSize()), half->getNodeToWorldTransform());
    // Each sprite on the panel has to cover the whole plate, within half a point.
    EXPECT_NEAR(drawn.size.width, plate.width, 0.5f);
    EXPECT_NEAR(drawn.size.height, plate.height, 0.5f);
    EXPECT_GE(drawn.getMinY(), 0.0f);
    EXPECT_LE(drawn.getMaxY(), win.height);
  }
}

// The derived fixture is a suite of its own: it needs its own instantiation and does not repeat
// the base fixture's tests.
INSTANTIATE_TEST_SUITE_P(Frames, AchievementsSceneTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());
INSTANTIATE_TEST_SUITE_P(Frames, AchievementsShippedFramesTest,
                         ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}), dftest::FrameSizeName());

}  // namespace

namespace {

// With DF_ACHIEVEMENTS_CAPTURE naming a folder, the shipped list on the real art is drawn on the
// offscreen view and saved at the top, after three wheel steps and with the bar dragged down.
class AchievementsCapture : public ::testing::TestWithParam<dftest::FrameSize> {};

TEST_P(AchievementsCapture, TopScrolledAndDragged) {
  const char* folder = std::getenv("DF_ACHIEVEMENTS_CAPTURE");
  // Leaves before a stage is built, so an ordinary run spends nothing on this suite.
  if (folder == nullptr) GTEST_SKIP() << "captures only on request";
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GLES2 context";
  ASSERT_TRUE(stage.loadSheet("gfx/hud_Global"));
  ASSERT_TRUE(stage.loadSheet("gfx/hud_Menu"));
  // No entries are put in here, so the manager shows its own list.
  AchievementsScene* scene = AchievementsScene::create();
  ASSERT_NE(scene, nullptr);
  scene->setBackground(nullptr, true);
  cocos2d::Director::getInstance()->replaceScene(scene);
  // At 60 frames a second this is 2.5 seconds, longer than the 2 after which the list test finds
  // the intro done.
  stage.step(150);
  // The casts keep decimals out of the file name, which ends like top-480x320.png.
  const std::string size = std::to_string(static_cast<int>(GetParam().width)) + "x" +
                           std::to_string(static_cast<int>(GetParam().height));
  const std::string base = std::string(folder) + "/96-achievements-";
  EXPECT_TRUE(stage.saveLastFrame(base + "top-" + size + ".png"));
  stage.mouseMove(scene->getList(), {10, 10});
  for (int i = 0; i < 3; ++i) {
    // Positive amounts lead down, away from the top where the list starts.
    stage.driver().scroll(0, 1);
    stage.step();
  }
  stage.step(2);
  EXPECT_TRUE(stage.saveLastFrame(base + "scrolled-" + size + ".png"));
  // A list short enough to need no bar gives no dragged picture.
  if (ScrollBar* bar = scene->getScrollBar()) {
    const cocos2d::Vec2 grip(bar->getHandleNode()->getPositionX(), bar->getHandleNode()->getPositionY() - 2);
    stage.touchBegan(bar, grip);
    stage.touchMoved(bar, grip - cocos2d::Vec2(0, 1000));
    stage.touchEnded(bar, grip - cocos2d::Vec2(0, 1000));
    stage.step(2);
    EXPECT_TRUE(stage.saveLastFrame(base + "dragged-" + size + ".png"));
  }
  // The stage is a local variable, so it goes after both managers, when the test returns.
  NotificationManager::purgeInstance();
  dunefront::AchievementManager::purgeInstance();
}

INSTANTIATE_TEST_SUITE_P(Frames, AchievementsCapture,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
