// The menus' settings dialog on its fixed frame and the rename dialog it opens: the back key,
// the change-name button, what the typed name becomes in the profile file, and the creator's
// callback on every way out of the rename dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RewardStage.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextFieldTTF.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"

namespace {

using dftest::FrameSize;
using rewardtest::Opener;
using rewardtest::RewardStage;

// Shared by two suites through the aliases below, so that each can be instantiated with its own
// list of frame sizes. A new stage is built for each test from the size given as parameter.
class DialogTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage_ = std::make_unique<RewardStage>(GetParam().width, GetParam().height); }
  void TearDown() override {
    // The held popups are released while the stage still exists. Resetting the stage first would
    // leave these last references to be dropped after it is gone.
    for (Popup* popup : held_) popup->release();
    stage_.reset();
  }
  // Keeps a popup alive past its own closing, so that a test can still ask it for its parent
  // afterwards. TearDown() gives the reference back. Null passes through unrecorded, which leaves
  // the null check to the caller.
  template <typename T>
  T* hold(T* popup) {
    if (popup != nullptr) {
      popup->retain();
      held_.push_back(popup);
    }
    return popup;
  }
  bool profileSaved() const { return std::filesystem::exists(stage_->savedProfilePath()); }
  static bool onScreen(const Popup* popup) { return popup->getParent() != nullptr; }
  static dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

  std::unique_ptr<RewardStage> stage_;
  std::vector<Popup*> held_;
};

using SettingsPopupTest = DialogTest;
using RenamePopupTest = DialogTest;

TEST_P(SettingsPopupTest, SitsOnItsFrameAndTheBackKeyClosesIt) {
  SettingsPopup* popup = hold(SettingsPopup::create());
  ASSERT_NE(popup, nullptr);
  popup->show(true);
  // The cancel button moves after show(), so its position is compared once this time has run.
  stage_->seconds(0.6f);
  const cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("OptionsPlate");
  ASSERT_NE(frame, nullptr);
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  EXPECT_FLOAT_EQ(popup->getPopupPositionX(), window.width / 2.0f);
  EXPECT_FLOAT_EQ(popup->getPopupPositionY(), window.height / 2.0f);
  ASSERT_EQ(popup->getRightButtons().size(), 1u);
  EXPECT_TRUE(popup->getLeftButtons().empty());
  // Slid out to the frame's right edge, on its centre line.
  MenuButton* cancel = popup->getRightButtons().front();
  // Half the frame's width and a height of zero are the right edge and the centre line when
  // measured from the plate's centre: on a frame 300 wide the button stands at 150, 0.
  EXPECT_FLOAT_EQ(cancel->getPositionX(), frame->getOriginalSize().width / 2.0f);
  EXPECT_FLOAT_EQ(cancel->getPositionY(), 0.0f);
  EXPECT_EQ(popup->getChangeNameButton()->getTouchPriority(), -2);

  EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
  stage_->seconds(0.5f);
  EXPECT_FALSE(onScreen(popup));
  // Opening and closing without a change must not write the profile file.
  EXPECT_FALSE(profileSaved());
}

// The bounding box is given in the parent's coordinates, so the parent converts it and the node
// must have one. Both corners are converted so that scaling counts too: under an unrotated parent
// with its origin at 100, 50 and a scale of 2, a box from 10, 10 to 30, 20 becomes 120, 70 to 160,
// 90.
cocos2d::Rect worldBox(const cocos2d::Node* node) {
  const cocos2d::Rect box = node->getBoundingBox();
  const cocos2d::Vec2 low = node->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
  const cocos2d::Vec2 high = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Searches the descendants depth first, not the node itself, and returns the first match or null.
// Frames are compared by pointer, which works because sprites made from the cache share the cached
// frame object; the name must therefore be in the cache.
const cocos2d::Sprite* frameSprite(const cocos2d::Node* node, const char* name) {
  const cocos2d::SpriteFrame* wanted = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  for (const cocos2d::Node* child : node->getChildren()) {
    const auto* sprite = dynamic_cast<const cocos2d::Sprite*>(child);
    if (sprite != nullptr && sprite->getSpriteFrame() == wanted) return sprite;
    if (const cocos2d::Sprite* found = frameSprite(child, name)) return found;
  }
  return nullptr;
}

// The three sliders, the music one on top, and the change-name button all stand on the plate.
TEST_P(SettingsPopupTest, EverySliderAndTheNameButtonStandOnThePlate) {
  SettingsPopup* popup = hold(SettingsPopup::create());
  ASSERT_NE(popup, nullptr);
  popup->show(true);
  stage_->seconds(0.6f);
  ASSERT_NE(popup->getPlateNode(), nullptr);
  const cocos2d::Node* frame = frameSprite(popup, "OptionsPlate");
  ASSERT_NE(frame, nullptr);
  const cocos2d::Rect plate = worldBox(frame);
  const std::vector<VolumeSlider*> sliders = popup->getSettingsNode()->getSliders();
  // The pointers are copied as plain nodes so that the sliders and the button go through the same
  // check. The count of 4 below is three sliders plus the button, and it also stops an empty list
  // from passing unnoticed.
  std::vector<const cocos2d::Node*> parts(sliders.begin(), sliders.end());
  parts.push_back(popup->getChangeNameButton());
  ASSERT_EQ(parts.size(), 4u);
  for (size_t i = 0; i < parts.size(); ++i) {
    const cocos2d::Rect box = worldBox(parts[i]);
    // The comparisons include equality, so a part that just touches the plate's edge still passes.
    EXPECT_TRUE(box.getMinX() >= plate.getMinX() && box.getMinY() >= plate.getMinY() &&
                box.getMaxX() <= plate.getMaxX() && box.getMaxY() <= plate.getMaxY())
        << "part " << i << " from " << box.getMinX() << "," << box.getMinY() << " to " << box.getMaxX() << ","
        << box.getMaxY() << " on a plate from " << plate.getMinX() << "," << plate.getMinY() << " to "
        << plate.getMaxX() << "," << plate.getMaxY();
  }
}

TEST_P(SettingsPopupTest, ChangeNameOpensTheRenameDialogAboveAndSavesOnTheFirstStart) {
  // Both conditions are needed for the result below: the save is expected because this is the
  // first start, and the shown flag proves something only if it was off before.
  ASSERT_TRUE(profile()->isFirstAppStart());
  ASSERT_FALSE(profile()->getRenameShown());
  SettingsPopup* popup = hold(SettingsPopup::create());
  ASSERT_NE(popup, nullptr);
  popup->show(true);
  stage_->seconds(0.6f);
  stage_->tapCentre(popup->getChangeNameButton());
  stage_->seconds(0.6f);
  EXPECT_TRUE(profile()->getRenameShown());
  EXPECT_TRUE(profileSaved()) << "the first start saves although the name did not change";
  // The flag is checked in the saved profile as well as in the shared one, since a file could have
  // been written before the flag was set.
  EXPECT_TRUE(stage_->savedProfile().getRenameShown());
  RenamePlayerPopup* rename = popup->getRenamePopup();
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), rename);
  EXPECT_TRUE(onScreen(popup)) << "the settings stay under the rename dialog";
}

TEST_P(SettingsPopupTest, WithoutItsFrameThereIsNoDialog) {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("OptionsPlate");
  // Emptied after the frame is taken away, so that a mention of the name found below must come
  // from create().
  stage_->ui().driver().clearLog();
  EXPECT_EQ(SettingsPopup::create(), nullptr);
  EXPECT_TRUE(stage_->ui().driver().logContains("OptionsPlate"));
}

// The cases run one after another on the same stage and the same shared profile, each with its own
// dialog and opener. What an earlier case left behind therefore has to be undone at the top of the
// loop.
TEST_P(RenamePopupTest, TheTypedNameIsTrimmedAndSavedAndTheCreatorHearsOfEveryClose) {
  enum Close { kConfirm, kCross, kBackKey };
  struct Case {
    const char* what;
    const char* typed;  // Null: nothing typed.
    // A line break typed ends the input, so text holding one arrives in the field as a whole.
    bool whole;
    Close close;
    const char* stored;
    // Whether a profile file must exist afterwards. Confirming writes one even if the name stays
    // as it was; the cross and the back key write none.
    bool saved;
  };
  // Blanks, tabs and line breaks at the ends are cut, so "  Hallam\t" is stored as "Hallam". Three
  // spaces leave nothing after the cut, and then the old name stays.
  const Case cases[] = {
      {"name between blanks", "  Hallam\t", false, kConfirm, "Hallam", true},
      {"line breaks around it", "\nHallam \r\n", true, kConfirm, "Hallam", true},
      {"only spaces", "   ", false, kConfirm, "Old Name", true},
      {"cancel", nullptr, false, kCross, "Old Name", false},
      // A fresh profile opens the prompt by itself; the keyboard player leaves it as with the cross.
      {"back key", "New Name", false, kBackKey, "Old Name", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the file written by an earlier confirm would still be there in the two cases
    // that expect none.
    std::filesystem::remove(stage_->savedProfilePath());
    // The first case leaves "Hallam" in the shared profile, so the starting name is set again each
    // time.
    profile()->setName("Old Name");
    Opener opener;
    RenamePlayerPopup* popup = hold(RenamePlayerPopup::create(&opener, Opener::firstSelector()));
    ASSERT_NE(popup, nullptr);
    popup->show(true);
    stage_->seconds(0.6f);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    // The dialog sits above the middle, at three quarters of the height: a window 320 high puts it
    // at 240.
    EXPECT_FLOAT_EQ(popup->getPopupPositionY(), 0.75f * window.height);
    EXPECT_FLOAT_EQ(popup->getCurrentContentNode()->getContentSize().width, window.width / 2.0f);
    ASSERT_EQ(popup->getTextField()->getPlaceHolder(), "Old Name");

    if (c.typed != nullptr) {
      // The player clears the field, then types.
      popup->getTextField()->setString(c.whole ? c.typed : "");
      // Text without a line break goes in through the driver as typed input, after the field was
      // emptied above.
      if (!c.whole) stage_->ui().driver().text(c.typed);
      stage_->ui().step();
      // The field still holds the text exactly as typed, blanks included. The trimming shows up
      // later, in the name that reaches the profile.
      EXPECT_EQ(popup->getTextField()->getString(), c.typed);
    }
    // Each way out twice: the second finds the dialog closing.
    for (int press = 0; press < 2; ++press) {
      if (c.close == kBackKey) {
        // The key has to count as handled on the second press too, although the dialog is already
        // closing then.
        EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
      } else {
        // The confirm button is the first on the left side, the cross the first on the right.
        stage_->tapCentre(c.close == kConfirm ? popup->getLeftButtons().front() : popup->getRightButtons().front());
      }
    }
    stage_->seconds(0.5f);
    EXPECT_FALSE(onScreen(popup));
    EXPECT_EQ(opener.firsts, 1) << "the creator hears of the close once";
    EXPECT_EQ(profile()->getName(), c.stored);
    EXPECT_EQ(profileSaved(), c.saved);
    // The file is read back only where one is expected, because the other cases leave nothing to
    // read.
    if (c.saved) {
      EXPECT_EQ(stage_->savedProfile().getName(), c.stored);
    }
  }
}

// Each settings test runs once per size, so four tests at three sizes make twelve runs.
INSTANTIATE_TEST_SUITE_P(Frames, SettingsPopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640},
                                                           FrameSize{1280, 720}),
                         dftest::FrameSizeName());
INSTANTIATE_TEST_SUITE_P(Frames, RenamePopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
