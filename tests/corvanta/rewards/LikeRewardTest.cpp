// The like gift: the page opens on every press, the gift is paid and saved once, the gold events
// stay quiet during the tutorial, and the popup closes with or without an opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardStage.h"
#include "2d/Label.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "qzutil/FrameworkConstants.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/FacebookLikeNode.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UrlOpener.h"

namespace {

using rewardtest::Opener;
using rewardtest::RewardStage;

// Records the two gold events in the order they are sent. It registers itself when made and
// unregisters when destroyed, so the shared dispatcher is not left with a pointer to a dead
// receiver after a case.
class GoldEvents : public IGameEventReceiver {
 public:
  GoldEvents() {
    for (GameEvent event : {EVENT_GOLD_CHANGED, EVENT_PURCHASE_FINISHED}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  ~GoldEvents() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    // Writing the id and both arguments as one string lets a single vector comparison check the
    // values, the order and the number of events.
    heard.push_back(std::to_string(message.getEventID()) + " " + std::to_string(message.getArg1()) + " " +
                    std::to_string(message.getArg2()));
  }
  std::vector<std::string> heard;
};

TEST(LikeRewardTest, ThePressPaysOnceAndTellsTheGameOutsideTheTutorial) {
  const struct {
    const char* what;
    bool tutorial;
    bool receivedBefore;
    bool withOpener;
    // The gold after the press, starting from 200: 200 + 1000 = 1200 when the gift is paid, and
    // still 200 when it was received before.
    int gold;
    std::vector<std::string> events;
  } cases[] = {
      {"first press", false, false, true, 1200, {"101 1200 1200", "116 0 0"}},
      {"during the tutorial", true, false, true, 1200, {}},
      {"gift received before", false, true, true, 200, {}},
      {"no opener", false, false, false, 1200, {"101 1200 1200", "116 0 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardStage stage;
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    profile->setGold(200);
    if (c.receivedBefore) profile->setReceivedFacebookLikeReward();
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", c.tutorial ? 1 : 0);
    // Made only after the gold and the mark are set, so it hears nothing of the preparation. Being
    // declared after the stage, it is also destroyed before the stage is taken down.
    GoldEvents events;
    Opener opener;
    auto* node = FacebookLikeNode::create(c.withOpener ? &opener : nullptr, Opener::firstSelector());
    ASSERT_NE(node, nullptr);
    Popup* popup = stage.showLarge(node);
    stage.seconds(0.6f);
    ASSERT_EQ(node->getButtons().size(), 1u);
    auto* button = dynamic_cast<MenuButtonSpriteWithLabelAndIcon*>(node->getButtons()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->getLabel()->getString().find("1000"), std::string::npos) << "always the full gift";

    stage.tapCentre(button);
    // The press leaves this flag set. RewardStage clears it at its start and its end, so one case
    // cannot pass it on to the next.
    EXPECT_TRUE(PauseOverlay::getIgnoreFlag());
    // Comparing with a list of one entry demands exactly one opened page, and it holds for the
    // player who already has the gift too.
    EXPECT_EQ(dfplatform::UrlOpener::recorded(),
              std::vector<std::string>{qzutil::FrameworkConstants::FRAMEWORK_LIKE_PAGE_URL});
    EXPECT_EQ(profile->getGold(), c.gold);
    EXPECT_TRUE(profile->hasReceivedFacebookLikeReward());
    // Read from the file into a separate profile, so it shows what the press has written and not
    // what the shared profile holds in memory.
    const dunefront::PlayerProfile saved = stage.savedProfile();
    // In the case of the earlier gift the mark was set in memory only. The press pays nothing and
    // so saves nothing, which leaves the file without the mark.
    EXPECT_EQ(saved.hasReceivedFacebookLikeReward(), !c.receivedBefore) << "saved when paid";
    if (!c.receivedBefore) {
      EXPECT_EQ(saved.getGold(), c.gold);
    }
    EXPECT_EQ(events.heard, c.events);
    EXPECT_EQ(opener.firsts, c.withOpener ? 1 : 0);
    // The popup begins to close within the tap, but it leaves the notification node only after its
    // closing time.
    EXPECT_TRUE(popup->isDismissing());
    stage.seconds(0.6f);
    EXPECT_FALSE(stage.isShown(popup));
  }
}

TEST(LikeRewardTest, APageThatCannotOpenStillPaysTheGift) {
  RewardStage stage;
  // The setting is shared by the whole process and the stage's clean-up does not touch it, so it
  // is put back straight after the tap, ahead of the checks.
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Link, true);
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  auto* node = FacebookLikeNode::create(nullptr, nullptr);
  stage.showLarge(node);
  stage.seconds(0.6f);
  stage.tapCentre(node->getButtons()[0]);
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Link, false);
  EXPECT_TRUE(dfplatform::UrlOpener::recorded().empty()) << "the page did not open";
  // The new profile starts without gold, so the total equals the gift itself.
  EXPECT_EQ(profile->getGold(), FacebookLikeNode::GIFT);
  EXPECT_TRUE(stage.savedProfile().hasReceivedFacebookLikeReward());
}

}  // namespace
