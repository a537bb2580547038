// Captures of the level selection's pieces as a player sees them, drawn offscreen on the real
// sheets and texts, for a look by eye: a row of level buttons (locked, unlocked, perfect, halfway
// through the unlock) and the level popup's pages in the three modes. The digit test checks that
// the mission number really draws, at both graphics sets' atlas sizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "2d/LabelAtlas.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "LevelStage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

using dftest::FrameSize;
using levelstage::LevelStage;

std::string galleryFile(const std::string& name) {
  const char* res = std::getenv("DF_RES_DIR");
  // The gallery stands beside the resource folder: /data/res gives /data/gallery, and the default
  // gives gallery in the working directory. A trailing slash changes this, as the parent of
  // /data/res/ is /data/res itself.
  const std::filesystem::path dir = std::filesystem::path(res != nullptr ? res : "res").parent_path() / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class LevelGalleryTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  LevelGalleryTest() : stage(GetParam().width, GetParam().height, true) {}

  void backdrop() {
    // The channels add up to 220, the sum capturePopup compares against, so a new colour here
    // needs the same change there.
    stage.ui().scene()->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(60, 70, 90, 255)));
  }
  std::string sized(const std::string& name) const {
    // The casts keep decimals out of the name, as in level-buttons-480x320.png, and the size keeps
    // the pictures of different frames apart.
    return name + "-" + std::to_string(static_cast<int>(GetParam().width)) + "x" +
           std::to_string(static_cast<int>(GetParam().height)) + ".png";
  }
  LevelButton* button(bool locked, int index, float x) {
    LevelButton* made = LevelButton::createWithSize(levelstage::LEVEL_SINGLE, index + 1, index, locked, nullptr);
    if (made == nullptr) return nullptr;
    made->setPosition(x, 150.0f);
    stage.ui().scene()->addChild(made);
    return made;
  }
  // GTEST_SKIP and the ASSERTs leave this helper but not the test that calls it, so the tests make
  // it their last statement.
  void capturePopup(const std::string& name, int levelId, dunefront::GameMode mode, bool settingsPage) {
    if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
    backdrop();
    LevelPopup* popup = LevelPopup::createWithLevelId(levelId, mode, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->setPosition(240.0f, 160.0f);
    stage.ui().scene()->addChild(popup);
    popup->open();
    stage.seconds(0.3f);
    // The Play handler is called directly in place of a tap. The wait before it lets the popup
    // fade in, and the one after it lets the page change finish before the picture is saved.
    if (settingsPage) popup->onPlayClickedNullptr();
    stage.seconds(0.3f);
    unsigned char inside[4] = {};
    ASSERT_TRUE(stage.ui().pixelAt(popup, {popup->getContentSize().width / 2.0f, 30.0f}, inside));
    EXPECT_NE(inside[0] + inside[1] + inside[2], 60 + 70 + 90) << "the plate is drawn";
    EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile(sized(name))));
  }

  LevelStage stage;
};

TEST_P(LevelGalleryTest, LevelButtonsLockedUnlockedPerfectAndUnlocking) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  backdrop();
  ASSERT_NE(button(true, 0, 20.0f), nullptr);
  ASSERT_NE(button(false, 1, 130.0f), nullptr);
  // The mark is set between the second and the third button, so the second is made as merely
  // unlocked and the third as perfect.
  stage.setPerfect(levelstage::LEVEL_SINGLE);
  ASSERT_NE(button(false, 2, 240.0f), nullptr);
  LevelButton* unlocking = button(true, 3, 350.0f);
  ASSERT_NE(unlocking, nullptr);
  stage.ui().step();
  unlocking->unlockAnimated();
  // The unlock takes three seconds, so 2.5 catch it while it is still running.
  stage.seconds(2.5f);
  EXPECT_TRUE(stage.ui().saveLastFrame(galleryFile(sized("level-buttons"))));
}

TEST_P(LevelGalleryTest, TheMissionNumberDrawsItsDigits) {
  if (!stage.ui().hasGL()) GTEST_SKIP() << "no offscreen GL here";
  backdrop();
  LevelButton* shown = button(false, 8, 100.0f);
  ASSERT_NE(shown, nullptr);
  stage.ui().step(2);
  cocos2d::LabelAtlas* number = shown->getNumber();
  const cocos2d::Size box = number->getContentSize();
  std::vector<int> withDigit;
  // Takes 49 points, seven by seven, at eighths of the box and so off its edges. The ASSERT inside
  // needs a lambda that returns nothing.
  auto sample = [&](std::vector<int>& out) {
    for (int i = 1; i < 8; ++i) {
      for (int j = 1; j < 8; ++j) {
        unsigned char rgba[4] = {};
        ASSERT_TRUE(stage.ui().pixelAt(number, {box.width * i / 8.0f, box.height * j / 8.0f}, rgba));
        out.push_back(rgba[0] + rgba[1] + rgba[2]);
      }
    }
  };
  sample(withDigit);
  // Sampling the same points again without the number isolates the digit: a point that differs was
  // covered by it, so the tile's own picture does not count.
  number->setVisible(false);
  stage.ui().step(2);
  std::vector<int> without;
  sample(without);
  int changed = 0;
  for (size_t k = 0; k < withDigit.size(); ++k) changed += withDigit[k] != without[k] ? 1 : 0;
  // A digit covers a good part of its cell, not all of it.
  EXPECT_GT(changed, 6);
  EXPECT_LT(changed, static_cast<int>(withDigit.size()));
}

TEST_P(LevelGalleryTest, SinglePlayerPopupWithRestart) {
  // The savegame brings up the Restart button and the perfect mark the medal, so both are set
  // before the popup is created.
  stage.writeSavegame(levelstage::LEVEL_SINGLE);
  stage.setPerfect(levelstage::LEVEL_SINGLE);
  capturePopup("level-popup-single", levelstage::LEVEL_SINGLE, dunefront::GAME_MODE_SINGLE_PLAYER, false);
}

TEST_P(LevelGalleryTest, PassAndPlayMainPage) {
  capturePopup("level-popup-pass-main", levelstage::LEVEL_VERSUS, dunefront::GAME_MODE_PASS_AND_PLAY, false);
}

TEST_P(LevelGalleryTest, PassAndPlayGoldPage) {
  // Without a savegame, Play leads to the settings page, which in this mode carries the gold
  // slider.
  capturePopup("level-popup-pass-gold", levelstage::LEVEL_VERSUS, dunefront::GAME_MODE_PASS_AND_PLAY, true);
}

TEST_P(LevelGalleryTest, OnlineFactionPage) {
  capturePopup("level-popup-online-faction", levelstage::LEVEL_VERSUS, dunefront::GAME_MODE_ONLINE_TURN_BASED, true);
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelGalleryTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
