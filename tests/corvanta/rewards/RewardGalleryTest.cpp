// Captures of the reward popups as a player sees them, drawn offscreen on the real sheets and
// texts, for a look by eye: the daily reward with and without its doubling part, and the like
// gift. Each must show the plate with its content over the greyed screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "RewardStage.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/DailyRewardNode.h"
#include "ui/popups/nodes/FacebookLikeNode.h"

namespace {

using dftest::FrameSize;
using rewardtest::RewardStage;

// Places the captures beside the resource folder: "/x/res" gives "/x/gallery", and without the
// variable they go to "gallery" under the working directory. A trailing slash changes this, since
// the parent of "/x/res/" is "/x/res".
std::string galleryFile(const std::string& name) {
  const char* res = std::getenv("DF_RES_DIR");
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class RewardGalleryTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  // Takes a function instead of a finished node because the content may be created only once the
  // stage, and the video if wanted, are running. It returns void, as GTEST_SKIP and the ASSERT
  // checks need; they leave only this function, so the tests do nothing after calling it.
  void capture(const std::string& name, bool video, const std::function<cocos2d::Node*()>& make) {
    RewardStage stage(GetParam().width, GetParam().height, true);
    if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    if (video) stage.startVideo("fill");
    // A bright backdrop makes the greying measurable: its red of 230 must fall below 140 once the
    // popup covers it.
    stage.ui().scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(230, 210, 160, 255)));
    cocos2d::Node* content = make();
    Popup* popup = stage.showLarge(content);
    // 3.6 s pass the first request at 3 s and the arrival, so the capture shows the double button
    // ready; without a video only the opening has to finish.
    stage.seconds(video ? 3.6f : 0.8f);
    unsigned char corner[4] = {};
    unsigned char middle[4] = {};
    ASSERT_TRUE(stage.ui().pixelAt(stage.ui().scene(), {2.0f, 2.0f}, corner));
    // Sampled at half the content's width, just above its bottom edge. The sum of its channels
    // must differ from that of the greyed corner.
    ASSERT_TRUE(stage.ui().pixelAt(content, {content->getContentSize().width / 2.0f, 4.0f}, middle));
    EXPECT_LT(corner[0], 140) << "the screen behind is greyed";
    EXPECT_NE(corner[0] + corner[1] + corner[2], middle[0] + middle[1] + middle[2]) << "the content is drawn";
    const std::string size =
        std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
    EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile(name + "-" + size + ".png")));
    popup->dismiss();
    stage.seconds(0.5f);
  }
};

TEST_P(RewardGalleryTest, DailyRewardWithoutTheVideo) {
  capture("daily-reward", false, [] { return DailyRewardNode::create(nullptr, nullptr); });
}

TEST_P(RewardGalleryTest, DailyRewardWithTheDoublingVideo) {
  capture("daily-reward-double", true, [] { return DailyRewardNode::create(nullptr, nullptr); });
}

TEST_P(RewardGalleryTest, LikeRewardPopup) {
  capture("like-reward", false, [] { return FacebookLikeNode::create(nullptr, nullptr); });
}

// Each of the three tests runs once per frame size, and the size in the file name, as in
// "like-reward-480x320.png", keeps the captures apart.
INSTANTIATE_TEST_SUITE_P(Frames, RewardGalleryTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
