// Which devices qualify for the device gift, and that the gift and its one-time mark go together.
#include <gtest/gtest.h>

#include <string>

#include "RewardStage.h"
#include "gamedata/PlayerProfile.h"
#include "2d/Label.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/SpecialRewardsNode.h"
#include "util/SpecialRewards.h"

namespace {

class SpecialRewardTest : public ::testing::Test {
 protected:
  void device(const std::string& vendor, const std::string& model) {
    // The strings are captured by value, since the functions are kept and called after this method
    // has returned.
    SpecialRewards::setDeviceFacts([vendor] { return vendor; }, [model] { return model; });
  }
  // The facts are static, so they are withdrawn after each test; TearDown runs even when an ASSERT
  // has ended the test early.
  void TearDown() override { SpecialRewards::setDeviceFacts(nullptr, nullptr); }
};

// The maker matches as "Sony Mobile" or "sony" but not as "SONY". A model must match a table entry
// in full and in case: "C690" is not enough for "C6903", "SO-01e" passes where "SO-01E" does not,
// and "S0-03C" is written with a zero.
TEST_F(SpecialRewardTest, TheMakerOrAnExactModelQualifies) {
  const struct {
    const char* vendor;
    const char* model;
    bool qualifies;
  } cases[] = {
      {"Sony Mobile", "x86_64", true}, {"sony", "anything", true}, {"SONY", "x86_64", false},
      {"Linux", "C6903", true},        {"Linux", "SO-01e", true},  {"Linux", "SO-01E", false},
      {"Linux", "so-01e", false},      {"Linux", "S0-03C", true},  {"Linux", "SO-03C", false},
      {"Linux", "C690", false},        {"Linux", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.vendor) + " / " + c.model);
    device(c.vendor, c.model);
    EXPECT_EQ(SpecialRewards::isXperiaDevice(), c.qualifies);
    EXPECT_EQ(SpecialRewards::isRewardableDevice(), c.qualifies);
    // Read after the device check, which decides the amount. As the cases share one loop, a device
    // that fails after one that qualified must bring it back to 0.
    EXPECT_EQ(SpecialRewards::getPlayerGoldReward(), c.qualifies ? 5000 : 0);
    EXPECT_EQ(SpecialRewards::getRewardTextKey(), c.qualifies ? "T_XPERIA_REWARDS_POPUP_TEXT" : "");
  }
}

TEST_F(SpecialRewardTest, TheTableFillsOnFirstUseAndGrowsOnlyByRealNames) {
  device("Linux", "MyPhone");
  // Must hold even if an earlier test in the same process has filled the table.
  EXPECT_TRUE(SpecialRewards::getDeviceNames().empty());
  SpecialRewards::addXperiaDevice("");
  EXPECT_EQ(SpecialRewards::getDeviceNames().size(), 120u) << "filled, and the empty name left out";
  EXPECT_FALSE(SpecialRewards::isXperiaDevice());
  // The device facts stay the same and only the table grows, so the check has to look the model up
  // anew instead of keeping its earlier answer.
  SpecialRewards::addXperiaDevice("MyPhone");
  EXPECT_TRUE(SpecialRewards::isXperiaDevice());
  // Rebuilds the table from its built-in names, which drops the added one.
  SpecialRewards::init();
  EXPECT_EQ(SpecialRewards::getDeviceNames().size(), 120u);
  EXPECT_FALSE(SpecialRewards::isXperiaDevice());
}

TEST_F(SpecialRewardTest, TheGiftIsPaidAndMarkedOnlyOnceTheDeviceQualified) {
  rewardtest::RewardStage stage;
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  device("Sony", "x86_64");
  // Called on purpose before the device was checked: a matching device alone does not pay, and the
  // mark stays unset so that the gift can still be had.
  SpecialRewards::rewardPlayer();
  EXPECT_EQ(profile->getGold(), 0);
  EXPECT_FALSE(profile->hasReceivedSpecialReward()) << "nothing paid, nothing lost";

  // This call is a needed step as well as a check, since it makes the same rewardPlayer call pay
  // below.
  ASSERT_TRUE(SpecialRewards::isRewardableDevice());
  SpecialRewards::rewardPlayer();
  EXPECT_EQ(profile->getGold(), 5000);
  EXPECT_TRUE(profile->hasReceivedSpecialReward());
  const dunefront::PlayerProfile saved = stage.savedProfile();
  EXPECT_EQ(saved.getGold(), 5000);
  EXPECT_TRUE(saved.hasReceivedSpecialReward());
}

TEST_F(SpecialRewardTest, ThePopupTellsItsOpenerAndCloses) {
  for (bool withOpener : {true, false}) {
    SCOPED_TRACE(withOpener ? "opener" : "no opener");
    rewardtest::RewardStage stage;
    device("Sony", "x86_64");
    // Has to come before the node is created, so that the gift's amount is known for the button's
    // label.
    ASSERT_TRUE(SpecialRewards::isRewardableDevice());
    rewardtest::Opener opener;
    auto* node = SpecialRewardsNode::create(withOpener ? &opener : nullptr, rewardtest::Opener::firstSelector());
    Popup* popup = stage.showSmall(node);
    stage.seconds(0.6f);
    ASSERT_EQ(node->getButtons().size(), 1u);
    auto* button = dynamic_cast<MenuButtonSpriteWithLabelAndIcon*>(node->getButtons()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getLabel()->getString().find("5000"), std::string::npos);
    stage.tapCentre(node->getButtons()[0]);
    // The opener is told within the tap, while the popup still needs its closing time to leave the
    // screen.
    EXPECT_EQ(opener.firsts, withOpener ? 1 : 0);
    stage.seconds(0.6f);
    EXPECT_FALSE(stage.isShown(popup));
  }
}

}  // namespace
