// Captures of the pause menu's pages as a player sees them, drawn offscreen on the real sheets
// and texts, for a look by eye: the main page, the options sliders and the exit confirmation,
// and the achievement toast. Each must show the plate with its content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RewardStage.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "gamedata/BaseAchievementData.h"
#include "ui/popups/AchievementPopup.h"
#include "ui/popups/PausePopup.h"

namespace {

using dftest::FrameSize;
using rewardtest::RewardStage;

// The gallery folder lies beside the resource folder: /a/b/res gives /a/b/gallery. Without the
// variable the path is "res", whose parent is empty, so the folder lands in the working directory.
// A trailing slash would put it inside the resource folder, because parent_path() then strips just
// the slash.
std::string galleryFile(const std::string& name) {
  const char* res = std::getenv("DF_RES_DIR");
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class PauseGalleryTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  std::string size() const {
    // The casts keep the decimals out of the file name: std::to_string(480.0f) would give
    // 480.000000.
    return std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
  }
  // Writes the frame drawn last, so the stage must have advanced to the wanted state before. The
  // main page at the small size becomes pause-main-480x320.png.
  void save(RewardStage& stage, const std::string& name) {
    EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile("pause-" + name + "-" + size() + ".png")));
  }
};

TEST_P(PauseGalleryTest, MainOptionsAndExitPages) {
  RewardStage stage(GetParam().width, GetParam().height, true);
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  stage.ui().scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(230, 210, 160, 255)));
  PausePopup* popup = PausePopup::create(true);
  ASSERT_NE(popup, nullptr);
  // The test's own reference keeps the popup valid through dismiss() and the half second after it,
  // until the release at the end.
  popup->retain();
  popup->show(false);
  stage.seconds(0.8f);
  unsigned char corner[4] = {};
  unsigned char middle[4] = {};
  ASSERT_TRUE(stage.ui().pixelAt(stage.ui().scene(), {2.0f, 2.0f}, corner));
  ASSERT_TRUE(stage.ui().pixelAt(popup->getPlateNode(), {popup->getPlateWidth() / 2.0f, 6.0f}, middle));
  // The sand backdrop sums to 230 + 210 + 160 = 600. A pixel six points above the plate's lower
  // edge must sum to something else, or no plate was drawn over it.
  EXPECT_NE(corner[0] + corner[1] + corner[2], middle[0] + middle[1] + middle[2]) << "the plate is drawn";
  save(stage, "main");
  popup->onOptionsClicked(nullptr);
  stage.seconds(0.8f);
  save(stage, "options");
  // Leaves the options page before the exit question is asked for. The wait after each call lets
  // the page change finish before the next one starts.
  popup->onExitCancel(nullptr);
  stage.seconds(0.8f);
  popup->onMenuClicked(nullptr);
  stage.seconds(0.8f);
  save(stage, "exit");
  popup->dismiss();
  stage.seconds(0.5f);
  popup->release();
}

TEST_P(PauseGalleryTest, AchievementToast) {
  RewardStage stage(GetParam().width, GetParam().height, true);
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  stage.ui().scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(230, 210, 160, 255)));
  dunefront::BaseAchievementData record;
  record.setNameMacro("Sand Walker");
  record.setDescriptonMacro("Cross the desert with one column and lose none of it");
  record.setSpriteFrameName("IconShop");
  AchievementPopup* toast = AchievementPopup::create(&record);
  ASSERT_NE(toast, nullptr);
  toast->show();
  // Late enough for the rise to be over and long before the toast goes down by itself.
  stage.seconds(0.8f);
  save(stage, "toast");
}

INSTANTIATE_TEST_SUITE_P(Frames, PauseGalleryTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
