/*
 * Sends turn, cutscene, removal and selection events through the shared dispatcher and checks how
 * units answer: at which priority they listen, what a turn start refills or uses up, when a
 * destroyed unit queues its cleanup, and which taps the selected unit gets. Messages act on each
 * unit still registered, so tests disable units or drain the queue before the next step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TaskProbe.h"
#include "TestPlayer.h"
#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

// Does nothing with events; its place in the receiver order is what the priority test measures.
class Listener : public IGameEventReceiver {
 public:
  void handleEvent(const Message&) override {}
};

class UnitEventTest : public battlefield::UnitWorld {
 protected:
  static GameEventDispatcher* dispatcher() { return GameEventDispatcher::sharedInstance(); }

  // In these tests arg1 tells kinds of turn start apart (1 is a resumed turn) and arg2 is the
  // round.
  void startTurn(Player* player, int arg1, int arg2) {
    dispatcher()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, arg1, arg2, player));
  }
};

// Listeners one step below and one step above the expected priority enclose the unit. As
// priorities are whole numbers, standing strictly between the two fixes its exact value.
TEST_F(UnitEventTest, ListensAtTheTablesPriorities) {
  Unit* unit = makeUnit(kTank, 0, 3, 3);
  const struct {
    GameEvent event;
    int priority;
  } table[] = {
      {EVENT_GAME_STARTED, 1000},
      {EVENT_GAME_EXIT, 1000},
      {EVENT_REPLAY_START, 0},
      {EVENT_CUTSCENE_STARTED, -100},
      {EVENT_TURN_STARTED, 0},
      {EVENT_TURN_ENDED, 0},
      {EVENT_UNIT_DESELECTED, 0},
      {EVENT_MOVEMENT_FINISHED, 0},
      {EVENT_UNIT_DESTROYED, 0},
      {EVENT_UNIT_REMOVED, 0},
      {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
      {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0},
      {EVENT_UNIT_DEFERRED_CLEANUP, 0},
  };
  for (const auto& row : table) {
    Listener before;
    Listener after;
    dispatcher()->registerEventReceiver(&before, row.event, row.priority - 1);
    dispatcher()->registerEventReceiver(&after, row.event, row.priority + 1);
    const std::vector<IGameEventReceiver*> order = dispatcher()->receiversOf(row.event);
    // A receiver that is missing gets the index order.size(), which is why the unit's index is
    // also checked against the size.
    const auto at = [&](IGameEventReceiver* r) { return std::find(order.begin(), order.end(), r) - order.begin(); };
    EXPECT_LT(at(&before), at(unit)) << "event " << row.event;
    EXPECT_LT(at(unit), at(&after)) << "event " << row.event;
    ASSERT_LT(at(unit), static_cast<long>(order.size())) << "event " << row.event;
    // Both listeners end with this pass of the loop, so the dispatcher must drop them before then.
    dispatcher()->unregisterEventReceiver(&before);
    dispatcher()->unregisterEventReceiver(&after);
  }
  unit->disableEvents();
  const std::vector<IGameEventReceiver*> left = dispatcher()->receiversOf(EVENT_TURN_STARTED);
  EXPECT_EQ(std::count(left.begin(), left.end(), unit), 0);
}

TEST_F(UnitEventTest, ResumedTurnStartRefillsNothing) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  // Starting from 0 makes a refill visible: arg1 1 leaves 0, arg1 0 brings the maximum.
  tank->setCurrentActionPoints(0);
  startTurn(player(0), 1, 3);
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
  startTurn(player(0), 0, 3);
  EXPECT_EQ(tank->getCurrentActionPoints(), tank->getMaxActionPoints());
}

// A turn is lost when the message names the owner, arg1 is 0 or -1 and the round is 1 or 4.
// Another player, round 0, or arg1 of 1 or 2 costs nothing.
TEST_F(UnitEventTest, AirplaneTurnsDropOnlyOnItsOwnersTurnInARound) {
  const struct {
    int messagePlayer;
    int arg1;
    int round;
    int turnsLost;
  } table[] = {
      {0, 0, 1, 1}, {0, -1, 4, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}, {0, 2, 1, 0}, {0, 1, 1, 0},
  };
  for (const auto& row : table) {
    Unit* fighter = makeUnit(kFighter, 0, 5, 5);
    AirplaneComponent* plane = fighter->getAirplaneComp();
    const int before = plane->getTurnsLeft();
    startTurn(player(row.messagePlayer), row.arg1, row.round);
    EXPECT_EQ(before - plane->getTurnsLeft(), row.turnsLost)
        << "player " << row.messagePlayer << " arg1 " << row.arg1 << " round " << row.round;
    // Keeps this row's fighter from reacting to the turn starts of later rows.
    fighter->disableEvents();
  }
}

TEST_F(UnitEventTest, DestroyedUnitsQueueTheirCleanupExceptAiLeadersOnTurn) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  Unit* bystander = makeUnit(kTank, 0, 4, 3);
  // The queue may already hold messages from building the units, so the check is for one more than
  // before.
  const size_t queued = dispatcher()->queuedMessageCount();
  dispatcher()->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, tank));
  EXPECT_TRUE(tank->isDestroied());
  EXPECT_FALSE(bystander->isDestroied());
  EXPECT_EQ(dispatcher()->queuedMessageCount(), queued + 1);
  // The cleanup waits in the queue until it is drained; just then does the tank lose its map and
  // its registrations.
  drainEvents();
  EXPECT_EQ(tank->getMap(), nullptr);
  const auto receivers = dispatcher()->receiversOf(EVENT_TURN_STARTED);
  EXPECT_EQ(std::count(receivers.begin(), receivers.end(), tank), 0);
  EXPECT_EQ(std::count(receivers.begin(), receivers.end(), bystander), 1);

  // Only the link matters to the unit; the squad component itself belongs to the AI.
  static char squadLeaderStandIn;
  player(1)->setIsAI(true);
  // The leader's owner has to be both a computer player and on turn for the cleanup to be skipped.
  // The queue was drained above, so the expected count is 0.
  setActivePlayer(player(1));
  Unit* leader = makeUnit(kTank, 1, 10, 3);
  leader->setSquadLeaderComp(reinterpret_cast<SquadLeaderComponent*>(&squadLeaderStandIn));
  dispatcher()->sendMessage(UnitMessage(EVENT_UNIT_REMOVED, 0, 0, leader));
  EXPECT_TRUE(leader->isDestroied());
  EXPECT_EQ(dispatcher()->queuedMessageCount(), 0u) << "the computer player retires its leader itself";

  // The same setup with the other player on turn: now the squad leader queues its cleanup like an
  // ordinary unit.
  setActivePlayer(player(0));
  Unit* offTurn = makeUnit(kTank, 1, 11, 3);
  offTurn->setSquadLeaderComp(reinterpret_cast<SquadLeaderComponent*>(&squadLeaderStandIn));
  dispatcher()->sendMessage(UnitMessage(EVENT_UNIT_REMOVED, 0, 0, offTurn));
  EXPECT_EQ(dispatcher()->queuedMessageCount(), 1u);
  drainEvents();
  leader->setSquadLeaderComp(nullptr);
  offTurn->setSquadLeaderComp(nullptr);
}

TEST_F(UnitEventTest, SelectionTapsAndPathReset) {
  // Owned by player 1 while player 0 is on turn, which is what makes the turn start tap it.
  Unit* tank = makeUnit(kTank, 1, 3, 3);
  TaskProbe probe(tank, {TASK_TAP, TASK_AIRPLANE_WARNING_OFF});
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, tank);
  // Any object that is not null serves as the path here; the test just checks that the entry goes
  // away.
  tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, tank);

  startTurn(player(0), 0, 1);
  dispatcher()->sendMessage(Message(EVENT_CUTSCENE_STARTED, 0, 0));
  dispatcher()->sendMessage(PlayerMessage(EVENT_TURN_ENDED, 0, 0, player(0)));
  // The map, built first, taps the selection at the turn end as well as the unit itself.
  ASSERT_EQ(probe.seen.size(), 5u);
  EXPECT_EQ(probe.seen[0].task, TASK_TAP);  // its owner is not on turn
  EXPECT_EQ(probe.seen[0].param1, 0);
  EXPECT_EQ(probe.seen[1].param1, -1);
  // Entries 2 and 3 are the two taps at the turn end, equal in content, so the test does not
  // depend on which sender came first.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(probe.seen[i].param1, -2);
    EXPECT_EQ(probe.seen[i].param2, -1);
  }
  EXPECT_EQ(probe.seen[4].task, TASK_AIRPLANE_WARNING_OFF);

  // The message names no unit, yet the path is still cleared.
  dispatcher()->sendMessage(UnitMessage(EVENT_UNIT_DESELECTED, 0, 0, nullptr));
  EXPECT_EQ(tank->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH), nullptr);
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
}

}  // namespace
