// The versus screen drawn offscreen at both phone sizes: the level's names, "Vs", both avatar
// frames and the name plates over the loading picture. With DF_CAPTURE_DIR set it is also
// written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OnlineStage.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "scenes/LoadingSceneGame.h"

namespace onlinetest {
namespace {

// Draws the versus screen into an offscreen frame and judges it by pixels and by the geometry of
// its nodes. The stage keeps and runs a loading scene made for an online match, and the test steps
// it by hand until the versus node exists and has faded in. One pixel is read before and after,
// and a change there counts as proof that something was drawn over the picture. The plates and
// labels are then asked for opacity and position.
class OnlineVersusLookTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  OnlineVersusLookTest() : stage_(GetParam().width, GetParam().height, true) {}

  // Adds red, green and blue, 0 to 765, and leaves alpha out. Two colours with the same total
  // count as equal, which is enough for a before-and-after comparison.
  int sum(const cocos2d::Node* node, const cocos2d::Vec2& point) {
    unsigned char rgba[4] = {};
    EXPECT_TRUE(stage_.loading().stage().pixelAt(node, point, rgba));
    return rgba[0] + rgba[1] + rgba[2];
  }

  OnlineStage stage_;
};

TEST_P(OnlineVersusLookTest, BothSidesStandOverTheLoadingPicture) {
  if (!stage_.loading().stage().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  LoadingSceneGame* scene = LoadingSceneGame::create(kOnlineLevel, OnlineStage::online(kArmyL), false);
  stage_.keep(scene);
  stage_.loading().run(scene);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // Must be read before the stage steps on: afterwards the versus node may already cover the point
  // and there would be nothing to compare with.
  const int before = sum(scene, {win.width / 2, 0.55f * win.height});
  stage_.step(2);
  ASSERT_NE(scene->getVersusNode(), nullptr);
  stage_.step(40);  // the 0.4-second fade
  if (const char* dir = std::getenv("DF_CAPTURE_DIR")) {
    // The size is part of the name, for example 480x320, so the two runs do not overwrite each
    // other's picture.
    const std::string size =
        std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
    EXPECT_TRUE(stage_.loading().stage().saveLastFrame(std::string(dir) + "/102-versus-" + size + ".png"));
  }
  EXPECT_NE(sum(scene, {win.width / 2, 0.55f * win.height}), before) << "\"Vs\" is drawn";
  for (int side = 0; side < 2; ++side) {
    cocos2d::Sprite* plate = scene->getNamePlate(side);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getOpacity(), 255);
    const cocos2d::Rect box = plate->getBoundingBox();
    // Half a unit of slack on both edges absorbs rounding in the scaled box.
    EXPECT_GE(box.getMinX(), -0.5f);
    EXPECT_LE(box.getMaxX(), win.width + 0.5f) << "the plates stay inside the window";
    EXPECT_EQ(scene->getNameLabel(side)->getOpacity(), 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, OnlineVersusLookTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
}  // namespace onlinetest
