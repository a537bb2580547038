/*
 * Checks how a menu background passes between a still, veiled state and a moving one, how it fits
 * the window, how it hands the tank sound between two players, and how it copes with absent
 * artwork. Except for the reference width arithmetic, the tests build a MenuStage before they
 * create the background. The stage moves time by hand, so a value is read either straight after a
 * call or after a chosen span. Two tests change process-wide settings around the creation and put
 * them back at once, so that later tests are not affected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "AppDelegate.h"
#include "LogCapture.h"
#include "MenuStage.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "qzutil/AudioPlayer.h"
#include "spine/CCSpineSkeletonNode.h"
#include "ui/MenuBackground.h"
#include "util/ResourceManager.h"

namespace {

using menustage::MenuStage;

// Gives the time scale of a layer once the background is fully alive: the convoy and the tank run
// at half speed, the other layers at full speed.
float expectedTimeScale(int layer) {
  return layer == MenuBackground::CONVOY || layer == MenuBackground::TANK ? 0.5f : 1.0f;
}

TEST(MenuBackgroundTest, AStillBackgroundIsCalmAtOnceAndComesToLifeOverTheGivenTime) {
  MenuStage stage;  // no sound system: both tank players are missing and skipped
  MenuBackground* background = MenuBackground::create(false, false);
  ASSERT_NE(background, nullptr);
  stage.ui().scene()->addChild(background);
  EXPECT_EQ(background->getFirstPlayer(), nullptr);
  EXPECT_EQ(background->getSecondPlayer(), nullptr);
  EXPECT_TRUE(background->getVeil()->isVisible());
  EXPECT_EQ(background->getVeil()->getOpacity(), 127);
  for (int layer = 0; layer < MenuBackground::LAYER_COUNT; ++layer) {
    SCOPED_TRACE(layer);
    // Stops here on a null layer, because the next line dereferences it.
    ASSERT_NE(background->getLayer(static_cast<MenuBackground::Layer>(layer)), nullptr);
    EXPECT_FLOAT_EQ(background->getLayer(static_cast<MenuBackground::Layer>(layer))->getTimeScale(), 0.0f);
  }
  // Veil over every layer.
  EXPECT_GT(background->getVeil()->getLocalZOrder(), background->getLayer(MenuBackground::MG_NEST)->getLocalZOrder());

  background->startAnimations(1.5f);
  stage.seconds(0.75f);
  // Half of the 1.5 seconds has passed, so an even fade from 127 would stand near 64. The wide
  // bounds prove only that the fade is under way, neither finished nor still at its start.
  EXPECT_GT(background->getVeil()->getOpacity(), 20);
  EXPECT_LT(background->getVeil()->getOpacity(), 110);
  EXPECT_TRUE(background->getVeil()->isVisible());
  // Brings the total to 1.55 seconds, just past the fade. The veil must then be hidden as well,
  // not merely transparent.
  stage.seconds(0.8f);
  EXPECT_EQ(background->getVeil()->getOpacity(), 0);
  EXPECT_FALSE(background->getVeil()->isVisible());
  for (int layer = 0; layer < MenuBackground::LAYER_COUNT; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_FLOAT_EQ(background->getLayer(static_cast<MenuBackground::Layer>(layer))->getTimeScale(),
                    expectedTimeScale(layer));
  }

  // A duration of zero takes effect within the call: no frame is stepped before the checks.
  background->stopAnimations(0.0f);
  EXPECT_EQ(background->getVeil()->getOpacity(), 127);
  EXPECT_FLOAT_EQ(background->getLayer(MenuBackground::TANK)->getTimeScale(), 0.0f);
}

TEST(MenuBackgroundTest, ItStaysDrawnAndItsOpacityReachesTheLayersAndWhatTheyCarry) {
  MenuStage stage;
  MenuBackground* background = MenuBackground::create(true, true);
  ASSERT_NE(background, nullptr);
  stage.ui().scene()->addChild(background);
  // The request to hide is expected to have no effect.
  background->setVisible(false);
  EXPECT_TRUE(background->isVisible());

  auto* carried = cocos2d::Sprite::create();
  spine::CCSpineSkeletonNode* tank = background->getLayer(MenuBackground::TANK);
  ASSERT_NE(tank, nullptr);
  // Hangs the sprite two levels below the background, so the 90 set there has to pass through the
  // tank layer to reach it.
  tank->addChild(carried);
  background->setOpacity(90);
  EXPECT_EQ(carried->getOpacity(), 90);
  for (int layer = 0; layer < MenuBackground::LAYER_COUNT; ++layer) {
    EXPECT_EQ(background->getLayer(static_cast<MenuBackground::Layer>(layer))->getOpacity(), 90) << layer;
  }
  EXPECT_EQ(background->getOpacity(), 90);
}

struct FitCase {
  float frameWidth;
  float frameHeight;
  float pointsWide;  // the window's width in points; the design height is 320
};

class MenuBackgroundFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(MenuBackgroundFitTest, AWindowWiderThanTheArtworkScalesItUp) {
  const FitCase c = GetParam();
  MenuStage stage(c.frameWidth, c.frameHeight);
  // The graphics set is static and outlives the test. It has to hold the test's value during
  // create, and it is restored before the ASSERT, which would leave the function on failure and
  // skip a later restore.
  const int savedSet = AppDelegate::graphicsSet_;
  AppDelegate::graphicsSet_ = stage.ui().isHd() ? 2 : 0;
  MenuBackground* background = MenuBackground::create(true, true);
  AppDelegate::graphicsSet_ = savedSet;
  ASSERT_NE(background, nullptr);
  // Up to 569 points the scale stays at 1, so a 480 point window does not shrink the artwork. At
  // 720 points it is 720 / 569, about 1.265, whether the frame is 320 or 640 pixels high.
  const float expected = c.pointsWide > 569.0f ? c.pointsWide / 569.0f : 1.0f;
  EXPECT_NEAR(background->getScale(), expected, 1e-4f);
  // The background sits at the window's centre: x is 360 for 720 points, and y is half of the
  // design height of 320.
  EXPECT_FLOAT_EQ(background->getPositionX(), c.pointsWide / 2.0f);
  EXPECT_FLOAT_EQ(background->getPositionY(), 160.0f);
}

INSTANTIATE_TEST_SUITE_P(Frames, MenuBackgroundFitTest,
                         ::testing::Values(FitCase{480, 320, 480}, FitCase{960, 640, 480}, FitCase{720, 320, 720},
                                           FitCase{1440, 640, 720}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           // The cast drops the decimals, since a test name may not hold a point.
                           // The first case becomes 480x320, and the frame sizes must differ to
                           // keep the names unique.
                           return std::to_string(static_cast<int>(info.param.frameWidth)) + "x" +
                                  std::to_string(static_cast<int>(info.param.frameHeight));
                         });

TEST(MenuBackgroundTest, ReferenceWidthFollowsTheGraphicsSetAndContentScale) {
  struct Case {
    int set;
    float scale;
    float width;
  };
  // The widths are 569 times 1, 1.5 or 2, divided by the content scale: set 2 gives 1138 / 2 =
  // 569. Set 7 shows that a number outside 0 to 2 takes the factor 2.
  for (const Case& c : {Case{0, 1.0f, 569.0f}, Case{1, 1.0f, 853.5f}, Case{2, 2.0f, 569.0f}, Case{7, 1.0f, 1138.0f}}) {
    EXPECT_FLOAT_EQ(MenuBackground::referenceWidth(c.set, c.scale), c.width) << c.set;
  }
}

// A still background stands behind the result screen, where the menu sounds are not loaded:
// it looks for the tank's sound only when it comes to life.
TEST(MenuBackgroundTest, AStillBackgroundLooksForTheTankSoundWhenItComesToLife) {
  MenuStage stage(480, 320, true);
  MenuBackground* background = MenuBackground::create(false, false);
  ASSERT_NE(background, nullptr);
  stage.ui().scene()->addChild(background);
  EXPECT_EQ(background->getFirstPlayer(), nullptr);
  EXPECT_EQ(background->getSecondPlayer(), nullptr);
  background->startAnimations(0.1f);
  // Both players must exist as soon as startAnimations returns, with no frame stepped in between.
  EXPECT_NE(background->getFirstPlayer(), nullptr);
  EXPECT_NE(background->getSecondPlayer(), nullptr);
  EXPECT_NE(background->getFirstPlayer(), background->getSecondPlayer());
}

TEST(MenuBackgroundTest, EachTankLoopHandsTheSoundToTheOtherPlayer) {
  MenuStage stage(480, 320, true);
  MenuBackground* background = MenuBackground::create(true, true);
  ASSERT_NE(background, nullptr);
  stage.ui().scene()->addChild(background);
  qzutil::AudioPlayer* first = background->getFirstPlayer();
  qzutil::AudioPlayer* second = background->getSecondPlayer();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);

  // Who starts playing at each loop's end, in order.
  std::vector<qzutil::AudioPlayer*> starts;
  // Last frame's state for each player, so that a start is counted only on the change to audible
  // and not on each frame of playing.
  bool wasFirst = false;
  bool wasSecond = false;
  // The cap of 5400 frames ends the loop if a hand-over never comes; the size check below then
  // reports it.
  for (int frame = 0; frame < 60 * 90 && starts.size() < 3; ++frame) {
    stage.ui().step();
    // State 1 alone is not enough: a player counts as started only when it is also at nearly full
    // volume.
    const bool nowFirst = first->getCurrentState() == 1 && first->getVolume() >= 0.99f;
    const bool nowSecond = second->getCurrentState() == 1 && second->getVolume() >= 0.99f;
    if (nowFirst && !wasFirst) starts.push_back(first);
    if (nowSecond && !wasSecond) starts.push_back(second);
    wasFirst = nowFirst;
    wasSecond = nowSecond;
  }
  ASSERT_EQ(starts.size(), 3u);
  // The second player comes first in the list, so the sound begins with the first player and
  // alternates from there.
  EXPECT_EQ(starts[0], second);
  EXPECT_EQ(starts[1], first);
  EXPECT_EQ(starts[2], second);

  // Calm: both fall silent; back to life, the current one goes on.
  background->stopAnimations(0.0f);
  EXPECT_EQ(first->getCurrentState(), 0);
  EXPECT_EQ(second->getCurrentState(), 0);
  EXPECT_FLOAT_EQ(first->getVolume(), 0.0f);
}

TEST(MenuBackgroundTest, AMissingSkeletonLeavesOnlyItsLayerOut) {
  MenuStage stage;
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> saved = files->getSearchPaths();
  // A tree without any artwork: every layer is missing, each logged once.
  dftest::TempDir empty;
  const std::string savedRoot = files->getDefaultResourceRootPath();
  // The root is changed before the search paths because setSearchPaths adds the default root when
  // the list lacks it. In the other order the real artwork would still be found.
  files->setDefaultResourceRootPath(empty.path() + "/");
  files->setSearchPaths({empty.path() + "/"});
  for (const char* file : {"artwork_Background.json", "artwork_Convoy.json", "artwork_Tank.json",
                           "artwork_Explosion.json", "artwork_Palm3.json", "artwork_Palm2.json", "artwork_Smoke.json",
                           "artwork_Palm1.json", "artwork_MGNest.json"}) {
    // The resource manager is shared, so a skeleton kept from an earlier test could be served
    // without its file being looked for.
    velmora::ResourceManager::sharedInstance()->removeSpineSkeleton(file);
  }
  dftest::LogCapture log;
  MenuBackground* background = MenuBackground::create(true, true);
  // Restored before the ASSERT, as a failure there would leave later tests searching the empty
  // directory.
  files->setDefaultResourceRootPath(savedRoot);
  files->setSearchPaths(saved);
  ASSERT_NE(background, nullptr);
  for (int layer = 0; layer < MenuBackground::LAYER_COUNT; ++layer) {
    EXPECT_EQ(background->getLayer(static_cast<MenuBackground::Layer>(layer)), nullptr) << layer;
  }
  const std::vector<std::string> lines = log.lines();
  for (const char* file : {"artwork_Tank.json", "artwork_MGNest.json"}) {
    // A line has to hold both the class name and the file name, so a message about the same file
    // from elsewhere is not counted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) {
                              return line.find("MenuBackground") != std::string::npos &&
                                     line.find(file) != std::string::npos;
                            }),
              1)
        << file;
  }
  stage.ui().scene()->addChild(background);
  // With each layer null, stopping and starting must still work on the veil. No time passes
  // between the two calls, so the start has to override the fade just begun, and 0.6 seconds later
  // the veil is gone.
  background->stopAnimations(0.5f);
  background->startAnimations(0.5f);
  stage.seconds(0.6f);
  EXPECT_FALSE(background->getVeil()->isVisible());
}

}  // namespace
