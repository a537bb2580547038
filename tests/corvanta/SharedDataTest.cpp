// The shared menu record: empty before the game fills it, the game's values after, and a fresh
// record after a purge.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "SharedData.h"
#include "headless/HeadlessDriver.h"

namespace {

using corvanta::SharedData;

// The record is one instance for the whole process, so it is purged on both sides of each test:
// before, to drop what an earlier test left, and after, to leave nothing behind.
class SharedDataTest : public ::testing::Test {
 protected:
  void SetUp() override { SharedData::purgeInstance(); }
  void TearDown() override { SharedData::purgeInstance(); }
};

TEST_F(SharedDataTest, BeforeTheGameFillsItEverythingIsEmpty) {
  const SharedData* data = SharedData::sharedInstance();
  EXPECT_EQ(data, SharedData::sharedInstance());
  EXPECT_TRUE(data->getPlayMoreData().plateFrame.empty());
  EXPECT_TRUE(data->getPlayMoreData().titleKey.empty());
  EXPECT_TRUE(data->getPlayMoreData().entries.empty());
  EXPECT_TRUE(data->getFactionData().firstCode.empty());
  // Numbers and flags of a fresh record must be set as well, not only its strings, which are empty
  // by construction.
  EXPECT_EQ(data->getFactionData().firstFontSize, 0);
  EXPECT_TRUE(data->getPopupData().leftNormalFrame.empty());
  EXPECT_FALSE(data->getPopupData().mirrorLeft);
  EXPECT_FALSE(data->getWatchAI());
}

TEST_F(SharedDataTest, TheGameFillsItOnceAndAPurgeStartsAfresh) {
  cocos2d::HeadlessDriver driver;
  AppDelegate::fillSharedMenuData();
  // This pointer and the references taken from it are valid only until the purge below. The last
  // checks therefore ask for the instance again.
  const SharedData* data = SharedData::sharedInstance();
  const corvanta::FactionData& factions = data->getFactionData();
  EXPECT_EQ(factions.firstNameKey, "T_MULTIPLAYER_ARMYNAME_L");
  EXPECT_EQ(factions.secondNameKey, "T_MULTIPLAYER_ARMYNAME_X");
  EXPECT_EQ(factions.tutorialNameKey, "T_TUTORIAL_NAME");
  EXPECT_EQ(factions.firstFrame, "FactionL");
  EXPECT_EQ(factions.secondFrame, "FactionX");
  EXPECT_EQ(factions.firstCode, "L");
  EXPECT_EQ(factions.secondCode, "X");
  // The exact size is left open; it only has to be positive and the same for both factions.
  EXPECT_GT(factions.firstFontSize, 0);
  EXPECT_EQ(factions.secondFontSize, factions.firstFontSize);
  const corvanta::PopupData& popups = data->getPopupData();
  // The names cross over: the left button uses the frames called Right and the right button those
  // called Left. Both mirror flags are off, so the pictures are used as drawn.
  EXPECT_EQ(popups.leftNormalFrame, "ButtonRight1");
  EXPECT_EQ(popups.leftPressedFrame, "ButtonRightPressed1");
  EXPECT_EQ(popups.leftSelectedFrame, "ButtonRight1Select");
  EXPECT_EQ(popups.rightNormalFrame, "ButtonLeft1");
  EXPECT_EQ(popups.rightPressedFrame, "ButtonLeftPressed1");
  EXPECT_EQ(popups.rightSelectedFrame, "ButtonLeft1Select");
  EXPECT_FALSE(popups.mirrorLeft);
  EXPECT_FALSE(popups.mirrorRight);
  EXPECT_TRUE(data->getPlayMoreData().entries.empty()) << "no other games to advertise";
  // True here and false in a fresh record, so the check after the purge can tell a new record from
  // the old one.
  EXPECT_TRUE(data->getWatchAI());

  SharedData::purgeInstance();
  EXPECT_TRUE(SharedData::sharedInstance()->getFactionData().firstCode.empty());
  EXPECT_FALSE(SharedData::sharedInstance()->getWatchAI());
}

TEST_F(SharedDataTest, SettersCopyTheWholeRecord) {
  corvanta::PlayMoreData page;
  page.titleKey = "T_MORE";
  page.entries.push_back({"Logo", "Plate", "https://example.invalid/game"});
  SharedData::sharedInstance()->setPlayMoreData(page);
  // Emptying the local list after the call must not reach the stored record, which still has its
  // one entry. The size is asserted before the entry is indexed, since reading past the end would
  // be undefined.
  page.entries.clear();
  ASSERT_EQ(SharedData::sharedInstance()->getPlayMoreData().entries.size(), 1u);
  EXPECT_EQ(SharedData::sharedInstance()->getPlayMoreData().entries[0].storeLink, "https://example.invalid/game");
  EXPECT_EQ(SharedData::sharedInstance()->getPlayMoreData().titleKey, "T_MORE");
}

}  // namespace
