// Captures of a campaign page and of the faction selection as a player sees them, drawn offscreen
// on the real sheets and texts, for a look by eye: a fresh page, a partly unlocked one, one in the
// middle of revealing a level, with its level popup, and with the restart question; the faction
// selection once it has come in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "2d/LayerColor.h"
#include "CampaignStage.h"
#include "SharedData.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionButton.h"
#include "platforms/mobile/menulevelselection/factionselection/FactionSelectionNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "util/LanguageConfig.h"

namespace {

using campaignstage::CAMPAIGN_FIVE;
using campaignstage::CampaignStage;
using campaignstage::level;
using dftest::FrameSize;

// The folder is a sibling of the resource folder: DF_RES_DIR set to "/a/res" gives "/a/gallery",
// and "/a/res/" with a trailing slash gives "/a/res/gallery", since parent_path then strips only
// the empty last part. With the variable unset the path becomes plain "gallery", relative to the
// working directory. A folder that already exists is no error.
std::string galleryFile(const std::string& name) {
  const char* res = std::getenv("DF_RES_DIR");
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// The frame size goes into the name so that the runs of one test at several sizes don't overwrite
// each other: "campaign-fresh" at 480 by 320 becomes "campaign-fresh-480x320.png".
std::string sized(const std::string& name, const FrameSize& size) {
  return name + "-" + std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height)) + ".png";
}

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

class CampaignGalleryTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  // The stage, with its campaigns and running scene, exists before a test body begins, so the
  // bodies change the profile on top of it and only then ask for a page.
  CampaignGalleryTest() : stage(GetParam().width, GetParam().height, dunefront::GAME_MODE_SINGLE_PLAYER, true) {}

  // Puts a plain backdrop behind the scene's content (z order -1) and the box above it. Its colour
  // is the one capture() compares with, so the two must change together. A null box is handed back
  // for the test's own ASSERT_NE to report.
  CampaignBox* page(int unlockLevelId = -1) {
    stage.scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(60, 70, 90, 255)), -1);
    CampaignBox* box = stage.box(CAMPAIGN_FIVE, unlockLevelId);
    if (box != nullptr) box->onFocusGained();
    return box;
  }
  // Before saving, probes a point midway across the box and 4 units below its top edge. The three
  // colour channels there must not add up to the backdrop's 60 + 70 + 90 = 220; alpha is left out.
  // The check catches an empty picture, which would otherwise be saved without complaint.
  void capture(CampaignBox* box, const std::string& name) {
    stage.ui().step(2);
    unsigned char plate[4] = {};
    ASSERT_TRUE(stage.ui().pixelAt(box, {box->getContentSize().width / 2.0f, box->getContentSize().height - 4.0f},
                                   plate));
    EXPECT_NE(plate[0] + plate[1] + plate[2], 60 + 70 + 90) << "the plate is drawn";
    EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile(sized(name, GetParam()))));
  }

  CampaignStage stage;
};

TEST_P(CampaignGalleryTest, FreshPage) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  CampaignBox* box = page();
  ASSERT_NE(box, nullptr);
  stage.seconds(0.5f);
  capture(box, "campaign-fresh");
}

// Levels 93021 and 93022 are finished, while 93022 and 93023 are unlocked. The third level is thus
// open but unplayed, and the last two of the five are neither, so one picture holds several button
// states.
TEST_P(CampaignGalleryTest, PartlyUnlockedPage) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  profile()->disableTutorialHint();
  profile()->addFinishedLevel(level(CAMPAIGN_FIVE, 0), true);
  profile()->addFinishedLevel(level(CAMPAIGN_FIVE, 1), false);
  for (int k = 1; k <= 2; ++k) profile()->addUnlockedLevel(level(CAMPAIGN_FIVE, k));
  CampaignBox* box = page();
  ASSERT_NE(box, nullptr);
  stage.seconds(0.5f);
  capture(box, "campaign-partly-unlocked");
}

TEST_P(CampaignGalleryTest, PageRevealingALevel) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  profile()->addFinishedLevel(level(CAMPAIGN_FIVE, 0), false);
  profile()->addUnlockedLevel(level(CAMPAIGN_FIVE, 1));
  CampaignBox* box = page(level(CAMPAIGN_FIVE, 1));
  ASSERT_NE(box, nullptr);
  // The wait has to end inside the reveal. The isUnlocking() check below fails if changed timing
  // moves the capture out of it; index 1 is the same level whose id went to page().
  stage.seconds(2.5f);
  EXPECT_TRUE(box->getLevelButtons().at(1)->isUnlocking());
  capture(box, "campaign-mid-unlock");
}

TEST_P(CampaignGalleryTest, PageWithItsLevelPopup) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  CampaignBox* box = page();
  ASSERT_NE(box, nullptr);
  box->openFirstPopup();
  stage.seconds(0.5f);
  capture(box, "campaign-popup");
}

TEST_P(CampaignGalleryTest, PageAskingBeforeARestart) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  // The savegame belongs to the first level and has to exist before the popup opens, because the
  // restart question is about giving up a saved game.
  stage.level().writeSavegame(level(CAMPAIGN_FIVE, 0));
  CampaignBox* box = page();
  ASSERT_NE(box, nullptr);
  box->openFirstPopup();
  stage.seconds(0.5f);
  // Feeds the popup's answer straight to the box instead of tapping a button; the second wait then
  // gives the question time to come in.
  box->onPopupResult(LEVEL_POPUP_RESULT_RESTART);
  stage.seconds(1.0f);
  ASSERT_NE(box->getConfirmPopup(), nullptr);
  capture(box, "campaign-confirm");
}

// Both frames have the same 3:2 shape, so these pictures differ in scale and not in proportion.
INSTANTIATE_TEST_SUITE_P(Frames, CampaignGalleryTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

class FactionGalleryTest : public ::testing::TestWithParam<FrameSize> {};

TEST_P(FactionGalleryTest, AfterTheWayIn) {
  CampaignStage stage(GetParam().width, GetParam().height, dunefront::GAME_MODE_SINGLE_PLAYER, true);
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  // The names, frames and codes of both sides are put in the shared record before the selection
  // node is created. The record outlives the stage, which is why the test purges it at its end.
  corvanta::SharedData::sharedInstance()->setFactionData(campaignstage::factionRecord());
  profile()->setLastPlayedLevel(level(CAMPAIGN_FIVE, 0));

  stage.scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(60, 70, 90, 255)), -1);
  const float height = cocos2d::Director::getInstance()->getWinSize().height;
  // The node gets the window height less the strip that the level selector prefers for itself.
  FactionSelectionNode* node = FactionSelectionNode::createFactionSelection(
      height - AbstractLevelSelectionScene::getPreferredLevelSelectorHeight(), nullptr, nullptr, nullptr, nullptr,
      nullptr);
  ASSERT_NE(node, nullptr);
  stage.scene()->addChild(node);
  // The way in is expected to lower the UI block once, so the test raises it first, in the role of
  // the scene change. The later isUIBlocked() check shows that the count has come back to zero
  // after 1.2 seconds.
  dunefront::Utility::incrementBlockCount();
  node->startEnterAnimation();
  stage.seconds(1.2f);
  EXPECT_FALSE(dunefront::Utility::isUIBlocked());
  unsigned char tile[4] = {};
  ASSERT_TRUE(stage.ui().pixelAt(node->getFirstButton(), {10.0f, 90.0f}, tile));
  EXPECT_NE(tile[0] + tile[1] + tile[2], 60 + 70 + 90) << "the tile is drawn";
  EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile(sized("faction-selection", GetParam()))));
  corvanta::SharedData::purgeInstance();
}

// 1280 by 640 adds a 2:1 frame to the two 3:2 ones, to show how the tiles use a wider window.
INSTANTIATE_TEST_SUITE_P(Frames, FactionGalleryTest,
                         ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}, FrameSize{1280, 640}),
                         dftest::FrameSizeName());

}  // namespace
