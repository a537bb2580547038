// The timed video offer: its plates, its entrance and countdown on the stepped clock, what stops
// the countdown, hiding during replays, and the dismissal event it sends only when it leaves by
// itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardStage.h"
#include "2d/ProgressTimer.h"
#include "2d/Scene.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/RewardedInterstitialNode.h"

namespace {

using rewardtest::RewardStage;

// Registered for exactly its own lifetime. The tests declare it after the stage and before the
// offer, so it is listening before the offer exists and until after the offer is released.
class Dismissals : public IGameEventReceiver {
 public:
  Dismissals() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_AD_DISMISSED, 0); }
  ~Dismissals() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message&) override { ++count; }
  int count = 0;
};

// The tests read the offer right after this call, without a step between, so they rely on the
// event being handled before it returns.
void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }

// Held by the test so it can be looked at after it left.
struct Offer {
  // The extra reference keeps the node readable after it has left the scene; the destructor gives
  // it back.
  explicit Offer(RewardStage& stage, float seconds) : node(RewardedInterstitialNode::createWithReward(200, seconds)) {
    node->retain();
    stage.ui().scene()->addChild(node);
  }
  ~Offer() { node->release(); }
  RewardedInterstitialNode* node;
};

// Time from adding the offer to the panel standing at full size, which is also when its countdown
// begins.
constexpr float kShown = RewardedInterstitialNode::ENTRANCE_DELAY + RewardedInterstitialNode::ENTRANCE_SECONDS;

TEST(VideoOfferTest, TheOfferEntersCountsDownAndLeavesWithOneDismissal) {
  const struct {
    // Both "gone" rows look 0.75 s after the countdown has run out: 0.05 s from the entrance step
    // plus 0.7 s, or plus 4.7 s less the 4 s of countdown. The exit has to fit in that time.
    float duration;
    float afterShown;  // seconds of countdown looked at
    bool gone;
  } cases[] = {
      {0.0f, 0.1f, false},
      {0.0f, 0.7f, true},
      {4.0f, 2.0f, false},
      {4.0f, 4.7f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.duration) + " s, " + std::to_string(c.afterShown) + " s after the entrance");
    RewardStage stage;
    Dismissals dismissals;
    Offer offer(stage, c.duration);
    // Stops 0.1 s short of the delay's end. The next step adds that 0.1 s back, then the entrance
    // and a 0.05 s margin.
    stage.seconds(RewardedInterstitialNode::ENTRANCE_DELAY - 0.1f);
    EXPECT_FLOAT_EQ(offer.node->getScale(), 0.0f) << "waits before it shows";
    stage.seconds(0.1f + RewardedInterstitialNode::ENTRANCE_SECONDS + 0.05f);
    // The countdown starts when the panel is fully shown: a frame or two of it so far.
    EXPECT_NEAR(offer.node->getRemainingTime(), c.duration, 0.05f);
    stage.seconds(c.afterShown);
    EXPECT_EQ(offer.node->getParent() == nullptr, c.gone);
    EXPECT_EQ(dismissals.count, c.gone ? 1 : 0);
    if (c.duration > 0.0f && !c.gone) {
      // The bar must follow the remaining time: in the 4 s row about 1.95 s are left after 2.05 s,
      // so it stands near 49 percent.
      const float expected = offer.node->getRemainingTime() / c.duration * 100.0f;
      EXPECT_NEAR(offer.node->getProgressBar()->getPercentage(), expected, 0.01f);
      EXPECT_LT(offer.node->getProgressBar()->getPercentage(), 100.0f);
    }
    // An offer without a countdown has no time to divide by; its bar stays full, also after it has
    // left.
    if (c.duration == 0.0f) {
      EXPECT_FLOAT_EQ(offer.node->getProgressBar()->getPercentage(), 100.0f);
    }
  }
}

TEST(VideoOfferTest, APausePopupFreezesTheBarUntilItCloses) {
  RewardStage stage;
  Offer offer(stage, 4.0f);
  stage.seconds(kShown + 1.0f);
  Popup* pause = stage.showSmall(cocos2d::Node::create());
  // One step lets the popup take effect before the values to compare are read.
  stage.ui().step();
  const float frozen = offer.node->getRemainingTime();
  const float percentage = offer.node->getProgressBar()->getPercentage();
  // Longer than the roughly 3 s still left, so a countdown that kept running would end here and
  // take the node out of the scene.
  stage.seconds(5.0f);
  EXPECT_FLOAT_EQ(offer.node->getRemainingTime(), frozen);
  EXPECT_FLOAT_EQ(offer.node->getProgressBar()->getPercentage(), percentage);
  EXPECT_NE(offer.node->getParent(), nullptr);
  pause->dismiss();
  stage.seconds(1.0f);
  EXPECT_LT(offer.node->getRemainingTime(), frozen);
  EXPECT_GT(offer.node->getRemainingTime(), 0.0f) << "continues where it stopped";
}

TEST(VideoOfferTest, AReplayDuringTheEntranceDelayHoldsThePanelBack) {
  RewardStage stage;
  Offer offer(stage, 4.0f);
  stage.seconds(2.0f);
  send(EVENT_REPLAY_START);
  EXPECT_FALSE(offer.node->isVisible());
  stage.seconds(10.0f);
  EXPECT_FLOAT_EQ(offer.node->getScale(), 0.0f);
  send(EVENT_REPLAY_FINISHED);
  EXPECT_TRUE(offer.node->isVisible());
  // The 2 s before the replay still count and the 10 s during it do not, so what remains is the
  // delay less 2 s; this stops 0.1 s before its end.
  stage.seconds(RewardedInterstitialNode::ENTRANCE_DELAY - 2.0f - 0.1f);
  EXPECT_FLOAT_EQ(offer.node->getScale(), 0.0f) << "the rest of the delay comes after the replay";
  stage.seconds(0.1f + RewardedInterstitialNode::ENTRANCE_SECONDS + 0.05f);
  EXPECT_FLOAT_EQ(offer.node->getScale(), 1.0f);
  EXPECT_NEAR(offer.node->getRemainingTime(), 4.0f, 0.05f);
}

TEST(VideoOfferTest, TheGamePauseAndCutScenesStopTheCountdown) {
  const struct {
    GameEvent start;
    GameEvent stop;
    // A cut scene takes the offer off the screen, while the game pause leaves it visible with its
    // time standing still.
    bool hides;
  } cases[] = {
      {EVENT_GAME_PAUSED, EVENT_GAME_UNPAUSED, false},
      {EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.start));
    RewardStage stage;
    Offer offer(stage, 4.0f);
    stage.seconds(kShown + 0.5f);
    send(c.start);
    // Read with no step after the event: the countdown must already stand still when the send
    // returns.
    const float frozen = offer.node->getRemainingTime();
    EXPECT_EQ(offer.node->isVisible(), !c.hides);
    stage.seconds(2.0f);
    EXPECT_FLOAT_EQ(offer.node->getRemainingTime(), frozen);
    send(c.stop);
    EXPECT_TRUE(offer.node->isVisible());
    stage.seconds(0.5f);
    EXPECT_LT(offer.node->getRemainingTime(), frozen);
  }
}

TEST(VideoOfferTest, TakingTheOfferLeavesAndARemovalByTheSceneSendsNothing) {
  {
    RewardStage stage;
    Dismissals dismissals;
    Offer offer(stage, 4.0f);
    stage.seconds(kShown + 0.2f);
    stage.tapCentre(offer.node->getWatchButton());
    // The button goes dead with the first tap, while the panel is still on its way out.
    EXPECT_FALSE(offer.node->getWatchButton()->getIsEnabled());
    stage.seconds(RewardedInterstitialNode::EXIT_SECONDS + 0.1f);
    EXPECT_EQ(offer.node->getParent(), nullptr);
    EXPECT_EQ(dismissals.count, 1);
  }
  {
    RewardStage stage;
    Dismissals dismissals;
    Offer offer(stage, 0.0f);
    // Still inside the entrance delay, so the scene removes an offer that has not shown yet.
    stage.seconds(1.0f);
    offer.node->removeFromParentAndCleanup(true);
    offer.node->dispose();
    // Runs past the moment this offer would have left by itself, so anything still scheduled on
    // the removed node would show up as a dismissal.
    stage.seconds(kShown + 1.0f);
    EXPECT_EQ(dismissals.count, 0);
  }
}

// Nothing is stepped here: the plates are laid out as soon as the offer is created.
TEST(VideoOfferTest, AShortTextSitsOnTwoPlates) {
  RewardStage stage;
  Offer offer(stage, 4.0f);
  EXPECT_EQ(offer.node->getMiddlePlateCount(), 0);
  EXPECT_FLOAT_EQ(offer.node->getContentSize().height, 80.0f) << "top and bottom plate, 40 points each";
}

}  // namespace
