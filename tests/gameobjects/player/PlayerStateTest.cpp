// Gold, statistics, ability stores and the player lookups of a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "record/ActionRecorder.h"

namespace {

using playertest::SeenEvent;

// Checks the state a player carries through a match by calling its methods directly, then reading
// the result back through getters and through the events recorded in events_. Tests that look at
// events call listen with the types they want before acting, and clear events_ between phases so
// that indexes start at zero again. An event that is queued rather than sent shows up after
// drainEvents. The last test reads the dispatcher's receiver order instead of recorded events.
class PlayerStateTest : public playertest::PlayerWorld {};

TEST_F(PlayerStateTest, LocalGoldIsSpentFirstAndTheShortfallComesOutOfGold) {
  Player* p = player(0);
  p->setGoldSilent(100);
  p->setLocalGold(20);
  listen({EVENT_GOLD_CHANGED, EVENT_LOCAL_GOLD_CHANGED});

  // Local gold pays first: of the 30, the 20 local gold goes entirely and the missing 10 comes out
  // of gold, 100 - 10 = 90. Spent gold counts the whole 30, not just one of the two parts.
  p->addLocalGold(-30);
  EXPECT_EQ(p->getLocalGold(), 0);
  EXPECT_EQ(p->getGold(), 90);
  EXPECT_EQ(p->getSpentGold(), 30);
  ASSERT_EQ(events_.size(), 2u);
  // The gold event precedes the local gold event. In both, arg1 is the new amount and arg2 the one
  // before.
  EXPECT_EQ(events_[0].event, EVENT_GOLD_CHANGED);
  EXPECT_EQ(events_[0].arg1, 90);
  EXPECT_EQ(events_[0].arg2, 100);
  EXPECT_EQ(events_[1].event, EVENT_LOCAL_GOLD_CHANGED);
  EXPECT_EQ(events_[1].arg1, 0);
  EXPECT_EQ(events_[1].arg2, 20);
  EXPECT_EQ(events_[1].player, p);

  events_.clear();
  p->addLocalGold(15);
  EXPECT_EQ(p->getSpentGold(), 30) << "earning spends nothing";
  ASSERT_EQ(events_.size(), 1u) << "no shortfall, no gold event";
  EXPECT_EQ(events_[0].arg1, 15);
  EXPECT_EQ(events_[0].arg2, 0);
  // 90 gold left from the first step plus the 15 local gold just earned.
  EXPECT_EQ(p->getCombinedGold(), 105);
}

TEST_F(PlayerStateTest, EveryGoldChangeButTheSilentOneIsAnnounced) {
  Player* p = player(1);
  listen({EVENT_GOLD_CHANGED, EVENT_LOCAL_GOLD_CHANGED});
  p->setGoldSilent(40);
  EXPECT_TRUE(events_.empty());
  p->setGold(70);
  p->addGold(-20);
  p->setLocalGold(5);
  // The setters put the new amount in both arguments, so setGold(70) on a player with 40 reports
  // 70 and 70. addGold reports the old amount as arg2: 70 - 20 gives 50 and 70.
  const struct {
    int event, arg1, arg2;
  } expected[] = {{EVENT_GOLD_CHANGED, 70, 70}, {EVENT_GOLD_CHANGED, 50, 70}, {EVENT_LOCAL_GOLD_CHANGED, 5, 5}};
  ASSERT_EQ(events_.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events_[i].event, expected[i].event) << i;
    EXPECT_EQ(events_[i].arg1, expected[i].arg1) << i;
    EXPECT_EQ(events_[i].arg2, expected[i].arg2) << i;
  }
}

TEST_F(PlayerStateTest, StatisticsAndBookkeeping) {
  Player* p = player(0);
  p->setXp(10);
  // A value below the current one is ignored without an error, so 5 after 10 leaves 10.
  p->setXp(5);
  EXPECT_EQ(p->getXp(), 10) << "experience is only ever raised";
  p->setXp(12);
  EXPECT_EQ(p->getXp(), 12);

  p->addDelayedScriptFunc("onReinforce");
  // An empty name is not stored, which leaves one entry in the list.
  p->addDelayedScriptFunc("");
  EXPECT_EQ(p->getDelayedScriptFuncList(), (std::vector<std::string>{"onReinforce"}));
  p->clearDelayedScriptFuncList();
  EXPECT_TRUE(p->getDelayedScriptFuncList().empty());

  EXPECT_FALSE(p->getHasEyeOfGod());
  // The flag has no setter call of its own here; it follows from the counter being above zero.
  p->setEyeOfGodCounter(2);
  EXPECT_TRUE(p->getHasEyeOfGod());
  p->setName("Desert Fox");
  EXPECT_EQ(p->getUnitName(), "Desert Fox");
}

TEST_F(PlayerStateTest, AbilityStoresKeepTheFirstInsertion) {
  Player* p = player(0);
  EXPECT_FALSE(p->hasAbilityDataStore(3));
  EXPECT_EQ(p->getAbilityDataStore(3), nullptr);
  p->addAbilityData(3, 2, 1, 150, false, true);
  // The second call for ability 3 must change nothing: neither the numbers nor the two flags of
  // the first insertion are overwritten.
  p->addAbilityData(3, 9, 9, 9, true, false);
  ASSERT_TRUE(p->hasAbilityDataStore(3));
  AbilityDataStore* store = p->getAbilityDataStore(3);
  EXPECT_EQ(store->getCurrentCooldown(), 2);
  EXPECT_EQ(store->getuseCnt(), 1);
  EXPECT_EQ(store->getCost(), 150);
  EXPECT_FALSE(store->getBlocked());
  EXPECT_TRUE(store->getEnabled());
  // The lookup hands out the player's own store, so changes made through the pointer are seen by
  // the next lookup. The setters take numbers, and 7 reads back as true.
  store->setBlocked(7);
  store->setEnabled(0);
  EXPECT_TRUE(p->getAbilityDataStore(3)->getBlocked());
  EXPECT_FALSE(p->getAbilityDataStore(3)->getEnabled());
}

TEST_F(PlayerStateTest, OpponentOnlyInTwoSidedLookups) {
  EXPECT_EQ(player(0)->getOpponent(), player(1));
  EXPECT_EQ(player(1)->getOpponent(), player(0));
  // This player is created but not added to the match, so its lookup yields null instead of one of
  // the two sides.
  battlefield::TestPlayer* third = battlefield::TestPlayer::create(0, 2);
  EXPECT_EQ(third->getOpponent(), nullptr);
  setPlayers(nullptr, nullptr, nullptr);
  EXPECT_EQ(player(0)->getOpponent(), nullptr);
}

TEST_F(PlayerStateTest, AiCalculationStartIsQueuedOnceByASelfCancellingSchedule) {
  Player* p = player(1);
  listen({EVENT_AI_CALCULATION_START});
  // Called by hand with a zero time step, the way the scheduler would call it. It puts one message
  // in the dispatcher's queue, and the listener sees it after the drain.
  p->startAICalculation(0);
  EXPECT_TRUE(events_.empty()) << "queued, not sent";
  EXPECT_EQ(GameEventDispatcher::sharedInstance()->queuedMessageCount(), 1u);
  drainEvents();
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].player, p);

  events_.clear();
  // At an interval of 0.1 seconds, one stepped second leaves room for several runs. A single event
  // therefore shows that the callback unschedules itself.
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(Player::startAICalculation), p, 0.1f,
                                                             false);
  stepSeconds(1.0f);
  drainEvents();
  EXPECT_EQ(events_.size(), 1u) << "the schedule cancels itself after its first run";
}

TEST_F(PlayerStateTest, PlayerKindsAndTheirDefaults) {
  // The third argument becomes the gold, the fourth and fifth the camera position, as the getters
  // below confirm.
  HumanPlayer* human = Player::createWithFraction<HumanPlayer>(0, 0, 250, 4, 7, true);
  AiPlayer* ai = Player::createWithFraction<AiPlayer>(1, 1, 0, 0, 0, false);
  ASSERT_NE(human, nullptr);
  ASSERT_NE(ai, nullptr);
  EXPECT_FALSE(human->getIsAI());
  EXPECT_TRUE(human->canSeeReplay());
  EXPECT_TRUE(ai->getIsAI());
  EXPECT_FALSE(ai->canSeeReplay());
  EXPECT_EQ(human->getGold(), 250);
  EXPECT_EQ(human->getCameraX(), 4.0f);
  EXPECT_EQ(human->getCameraY(), 7.0f);
  EXPECT_TRUE(human->getIsActive());
  EXPECT_TRUE(human->getCameraRestore());
  EXPECT_TRUE(human->isAICalculationEnabled());
  EXPECT_FALSE(ai->IsSkipping());
  ai->setSkipping(true);
  EXPECT_TRUE(ai->IsSkipping());
  EXPECT_EQ(ai->getCurrentExecutor(), nullptr);

  EXPECT_FALSE(ActionRecorder::sharedInstance()->isReplaying());
  EXPECT_FALSE(ActionRecorder::sharedInstance()->isSkipping());
  EXPECT_EQ(ActionRecorder::sharedInstance(), ActionRecorder::sharedInstance());
}

TEST_F(PlayerStateTest, ListensAtThePrioritiesOfItsTable) {
  // The priorities are part of the behaviour, because they decide whether the player reacts before
  // or after other receivers of the same event.
  const struct {
    GameEvent event;
    int priority;
  } table[] = {
      {EVENT_UNIT_CREATED, 0},
      {EVENT_UNIT_CREATED_BY_UNIT, 0},
      {EVENT_UNITS_CREATED_IN_TRANSPORTER, 0},
      {EVENT_UNIT_REMOVED, 0},
      {EVENT_UNIT_DESTROYED, 0},
      {EVENT_TURN_STARTED, 99},
      {EVENT_TURN_ENDED, 0},
      {EVENT_GAME_STARTED, 0},
      {EVENT_GAME_EXIT, -1},
      {EVENT_END_TURN_REQUESTED, 0},
      {EVENT_UNIT_POSITION_CHANGED, 100},
      {EVENT_UNIT_ENTERED_TILE, 100},
      {EVENT_COMBAT_FINISHED, 10},
      {EVENT_AOE_COMBAT_FINISHED, 10},
      {EVENT_CAPTURE_FINISHED, 0},
      {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
      {EVENT_BUNKER_CLEARED, 0},
      {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0},
      {EVENT_LOADING_FINISHED, 0},
      {EVENT_UNLOADING_FINISHED, 0},
      {EVENT_UNIT_DEATH_FINISHED, 0},
      {EVENT_REPLAY_FINISHED, 0},
      {EVENT_SMOKE_FINISHED, -1},
  };
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  std::vector<std::string> log;
  Player* p = player(0);
  for (const auto& row : table) {
    // The player's priority is not read directly but bracketed by two receivers, one step below
    // and one above. For a turn start at 99 they sit at 98 and 100, and the player has to come
    // between them.
    eventtest::RecordingReceiver before("before", log);
    eventtest::RecordingReceiver after("after", log);
    dispatcher->registerEventReceiver(&before, row.event, row.priority - 1);
    dispatcher->registerEventReceiver(&after, row.event, row.priority + 1);
    const std::vector<IGameEventReceiver*> order = dispatcher->receiversOf(row.event);
    // A receiver that is not found gets the index order.size(), so the assertion below catches a
    // missing registration before positions are compared.
    const auto at = [&](IGameEventReceiver* r) { return std::find(order.begin(), order.end(), r) - order.begin(); };
    ASSERT_LT(at(p), static_cast<long>(order.size())) << "event " << row.event;
    EXPECT_LT(at(&before), at(p)) << "event " << row.event;
    EXPECT_LT(at(p), at(&after)) << "event " << row.event;
    // Both receivers are local to this pass and registered by address, so they must be taken out
    // before they are destroyed.
    dispatcher->unregisterEventReceiver(&before);
    dispatcher->unregisterEventReceiver(&after);
  }
}

}  // namespace
