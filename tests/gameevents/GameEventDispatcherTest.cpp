/*
 * Checks the order, timing and ownership rules of GameEventDispatcher. Receivers register per
 * event with a priority. sendMessage calls them before it returns, while sendAsyncMessage queues a
 * message for a later update. A reaction runs inside handleEvent, which is how the tests change
 * the registry in mid-delivery; such changes settle once the outermost delivery has ended. Results
 * are read from a shared log of "name:event id" entries or from receiversOf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingReceiver.h"
#include "base/AutoreleasePool.h"
#include "base/Scheduler.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"

using eventtest::RecordingReceiver;
using Log = std::vector<std::string>;

namespace {

class DispatcherTest : public testing::Test {
 protected:
  // The fixture holds its own reference, so the dispatcher survives a test that clears the
  // autorelease pool halfway through.
  DispatcherTest() : dispatcher(GameEventDispatcher::create()) { dispatcher->retain(); }
  ~DispatcherTest() override {
    dispatcher->release();
    // Drops what the pool still holds, so dispatchers that a test made with create() and did not
    // retain end here and not during a later test.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  // Delivers before it returns. Both arguments are 0 because the log records only the event id.
  void send(GameEvent event) { dispatcher->sendMessage(Message(event, 0, 0)); }

  GameEventDispatcher* dispatcher;
  Log log;
};

// Counts live instances, so a test can see which queued messages were deleted.
class CountedMessage : public Message {
 public:
  // The counter is held by reference and written in the destructor, so it must outlive the
  // message, even one that is still queued when its dispatcher dies.
  CountedMessage(GameEvent event, int tag, int& live) : Message(event, tag, 0), live_(live) { ++live_; }
  ~CountedMessage() override { --live_; }

 private:
  int& live_;
};

TEST_F(DispatcherTest, CallsReceiversLowestPriorityFirst) {
  struct Case {
    std::vector<int> priorities;  // in registration order
    Log expected;
  };
  // Lower numbers run first and ties keep registration order. In the last row -3 belongs to r5,
  // the zeros to r1 and r4, 1 to r3, and the three twos to r0, r2 and r6, which gives r5, r1, r4,
  // r3, r0, r2, r6.
  const Case cases[] = {
      {{5, -100, 0}, {"r1:6", "r2:6", "r0:6"}},
      {{0, 0, 0}, {"r0:6", "r1:6", "r2:6"}},
      {{3, 2, 1}, {"r2:6", "r1:6", "r0:6"}},
      {{-1, 7, -1}, {"r0:6", "r2:6", "r1:6"}},
      {{2, 0, 2, 1, 0, -3, 2}, {"r5:6", "r1:6", "r4:6", "r3:6", "r0:6", "r2:6", "r6:6"}},
  };
  for (const Case& c : cases) {
    // The receivers of a row die with it and are not unregistered, so each row needs a dispatcher
    // that has not seen the earlier ones.
    GameEventDispatcher* own = GameEventDispatcher::create();
    Log calls;
    // The dispatcher is given bare addresses, so the receivers live on the heap, where growth of
    // this vector does not move them.
    std::vector<std::unique_ptr<RecordingReceiver>> receivers;
    for (size_t i = 0; i < c.priorities.size(); ++i) {
      receivers.push_back(std::make_unique<RecordingReceiver>("r" + std::to_string(i), calls));
      own->registerEventReceiver(receivers.back().get(), EVENT_TURN_STARTED, c.priorities[i]);
    }
    own->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
    EXPECT_EQ(calls, c.expected);
  }
}

// The keeper first registers with 10, leaves, and comes back asking for 1. It still runs behind
// the middle receiver at 5, because 10 is what counts; with 1 it would be called first.
TEST_F(DispatcherTest, FirstPriorityEverGivenStaysTheReceivers) {
  RecordingReceiver keeper("keeper", log);
  RecordingReceiver middle("middle", log);
  dispatcher->registerEventReceiver(&middle, EVENT_TURN_ENDED, 5);
  dispatcher->registerEventReceiver(&keeper, EVENT_TURN_ENDED, 10);
  dispatcher->unregisterEventReceiver(&keeper, EVENT_TURN_ENDED);
  dispatcher->registerEventReceiver(&keeper, EVENT_TURN_ENDED, 1);
  // Registered again while still registered: ignored, priority included.
  dispatcher->registerEventReceiver(&keeper, EVENT_TURN_ENDED, -50);

  send(EVENT_TURN_ENDED);

  EXPECT_EQ(log, (Log{"middle:10", "keeper:10"}));
  // The priority is remembered in the receiver itself, per event, and survives the unregistration.
  EXPECT_EQ(keeper.eventPriorities.at(EVENT_TURN_ENDED), 10);
}

TEST_F(DispatcherTest, ReceiverRegisteredDuringDeliveryWaitsForTheNextMessage) {
  RecordingReceiver first("first", log);
  RecordingReceiver late("late", log);
  RecordingReceiver nested("nested", log);
  dispatcher->registerEventReceiver(&first, EVENT_UNIT_CREATED, 0);
  dispatcher->registerEventReceiver(&nested, EVENT_GOLD_CHANGED, 0);
  // Sends the first event again from two deliveries deep, so the late receiver is tested against a
  // new message that starts before the outermost delivery has ended.
  nested.reaction = [&](const Message&) { send(EVENT_UNIT_CREATED); };
  first.reaction = [&](const Message&) {
    // Without this the two receivers would trigger each other without end. Clearing is possible
    // here because handleEvent runs a copy of the reaction.
    first.reaction = nullptr;
    dispatcher->registerEventReceiver(&late, EVENT_UNIT_CREATED, -10);
    send(EVENT_GOLD_CHANGED);
  };

  send(EVENT_UNIT_CREATED);
  // The late receiver has priority -10 and would lead the list, yet even the nested second message
  // passes it by.
  EXPECT_EQ(log, (Log{"first:26", "nested:101", "first:26"}));

  log.clear();
  send(EVENT_UNIT_CREATED);
  EXPECT_EQ(log, (Log{"late:26", "first:26"}));
}

TEST_F(DispatcherTest, ReceiverRemovedDuringDeliveryIsSkippedAndLaterErased) {
  RecordingReceiver remover("remover", log);
  RecordingReceiver victim("victim", log);
  RecordingReceiver last("last", log);
  dispatcher->registerEventReceiver(&remover, EVENT_UNIT_DAMAGED, 0);
  dispatcher->registerEventReceiver(&victim, EVENT_UNIT_DAMAGED, 1);
  dispatcher->registerEventReceiver(&last, EVENT_UNIT_DAMAGED, 2);
  // The form without an event id leaves all events. It takes effect for calls at once: the victim
  // is next in line but is not called, while the last receiver still is.
  remover.reaction = [&](const Message&) { dispatcher->unregisterEventReceiver(&victim); };

  send(EVENT_UNIT_DAMAGED);

  EXPECT_EQ(log, (Log{"remover:30", "last:30"}));
  // The skipped entry must also be gone from the list once the delivery is over.
  EXPECT_EQ(dispatcher->receiversOf(EVENT_UNIT_DAMAGED), (std::vector<IGameEventReceiver*>{&remover, &last}));
}

// The receiver is gone before the pending changes are applied, and a registration applied
// first re-sorts the list around its dead entry: nothing may read through that pointer.
TEST_F(DispatcherTest, ReceiverDestroyedAfterRemovalMidDeliveryIsNeverTouched) {
  RecordingReceiver killer("killer", log);
  RecordingReceiver newcomer("newcomer", log);
  auto victim = std::make_unique<RecordingReceiver>("victim", log);
  dispatcher->registerEventReceiver(&killer, EVENT_UNIT_DYING, 0);
  dispatcher->registerEventReceiver(victim.get(), EVENT_UNIT_DYING, 1);
  killer.reaction = [&](const Message&) {
    // This registration is requested before the removal, so it is applied while the list still has
    // the entry of the destroyed victim.
    dispatcher->registerEventReceiver(&newcomer, EVENT_UNIT_DYING, 2);
    dispatcher->unregisterEventReceiver(victim.get());
    victim.reset();
  };

  send(EVENT_UNIT_DYING);
  // The reaction must not run again: the victim pointer is empty by now, so it would ask to
  // unregister null.
  killer.reaction = nullptr;
  send(EVENT_UNIT_DYING);

  EXPECT_EQ(log, (Log{"killer:47", "killer:47", "newcomer:47"}));
}

// Registrations applied while a receiver that left mid-delivery still holds its entry take their
// places among the active receivers by priority, ties behind the earlier ones.
TEST_F(DispatcherTest, RegistrationsBesideALeavingReceiverFindTheirPlaceByPriority) {
  RecordingReceiver first("first", log);
  RecordingReceiver leaving("leaving", log);
  RecordingReceiver last("last", log);
  RecordingReceiver tied("tied", log);
  RecordingReceiver between("between", log);
  RecordingReceiver front("front", log);
  dispatcher->registerEventReceiver(&first, EVENT_MOVEMENT_FINISHED, 0);
  dispatcher->registerEventReceiver(&leaving, EVENT_MOVEMENT_FINISHED, 5);
  dispatcher->registerEventReceiver(&last, EVENT_MOVEMENT_FINISHED, 10);
  first.reaction = [&](const Message&) {
    first.reaction = nullptr;
    // Requested in the order 10, 5, -1, so plain appending cannot produce the expected list. By
    // priority they land behind the last receiver, between 0 and 10, and in front of everyone.
    dispatcher->registerEventReceiver(&tied, EVENT_MOVEMENT_FINISHED, 10);
    dispatcher->registerEventReceiver(&between, EVENT_MOVEMENT_FINISHED, 5);
    dispatcher->registerEventReceiver(&front, EVENT_MOVEMENT_FINISHED, -1);
    dispatcher->unregisterEventReceiver(&leaving);
  };

  send(EVENT_MOVEMENT_FINISHED);

  EXPECT_EQ(dispatcher->receiversOf(EVENT_MOVEMENT_FINISHED),
            (std::vector<IGameEventReceiver*>{&front, &first, &between, &last, &tied}));
}

TEST_F(DispatcherTest, ChangesFromNestedDeliveriesApplyAfterTheOutermostOne) {
  RecordingReceiver outer("outer", log);
  RecordingReceiver inner("inner", log);
  RecordingReceiver joiner("joiner", log);
  dispatcher->registerEventReceiver(&outer, EVENT_ATTACK_STARTED, 0);
  dispatcher->registerEventReceiver(&inner, EVENT_COMBAT_FINISHED, 0);
  dispatcher->registerEventReceiver(&joiner, EVENT_COMBAT_FINISHED, 5);
  std::vector<IGameEventReceiver*> seenAfterInner;
  // Runs two deliveries deep and moves the joiner from the inner event to the outer one. The
  // joiner is not called for either: its removal counts at once, its registration only later.
  inner.reaction = [&](const Message&) {
    dispatcher->unregisterEventReceiver(&joiner, EVENT_COMBAT_FINISHED);
    dispatcher->registerEventReceiver(&joiner, EVENT_ATTACK_STARTED, 9);
  };
  outer.reaction = [&](const Message&) {
    dispatcher->sendMessage(Message(EVENT_COMBAT_FINISHED, 0, 0));
    // Sampled after the nested send has returned but with the outer one still running. The joiner
    // must not be listed yet, which shows that the end of an inner delivery does not apply
    // changes.
    seenAfterInner = dispatcher->receiversOf(EVENT_ATTACK_STARTED);
  };

  send(EVENT_ATTACK_STARTED);

  EXPECT_EQ(log, (Log{"outer:40", "inner:41"}));
  EXPECT_EQ(seenAfterInner, (std::vector<IGameEventReceiver*>{&outer}));
  EXPECT_EQ(dispatcher->receiversOf(EVENT_ATTACK_STARTED), (std::vector<IGameEventReceiver*>{&outer, &joiner}));
  EXPECT_EQ(dispatcher->receiversOf(EVENT_COMBAT_FINISHED), (std::vector<IGameEventReceiver*>{&inner}));
}

// The later request wins: the toggler stays registered with a single entry. A lost registration
// would leave one log line, a doubled entry would give three.
TEST_F(DispatcherTest, RemovalThenRegistrationDuringDeliveryKeepsTheReceiver) {
  RecordingReceiver toggler("toggler", log);
  toggler.reaction = [&](const Message&) {
    dispatcher->unregisterEventReceiver(&toggler, EVENT_TILE_TAPPED);
    dispatcher->registerEventReceiver(&toggler, EVENT_TILE_TAPPED, 3);
    toggler.reaction = nullptr;
  };
  dispatcher->registerEventReceiver(&toggler, EVENT_TILE_TAPPED, 0);

  send(EVENT_TILE_TAPPED);
  send(EVENT_TILE_TAPPED);

  EXPECT_EQ(log, (Log{"toggler:24", "toggler:24"}));
}

// Covers removing a receiver that never joined, registering null, sending an event without
// receivers, and registering twice. The single log line shows that the second registration did not
// add a second call.
TEST_F(DispatcherTest, HarmlessRequestsChangeNothing) {
  RecordingReceiver stranger("stranger", log);
  RecordingReceiver member("member", log);
  dispatcher->registerEventReceiver(&member, EVENT_GAME_OVER, 0);

  dispatcher->unregisterEventReceiver(&stranger);
  dispatcher->unregisterEventReceiver(&stranger, EVENT_GAME_OVER);
  dispatcher->unregisterEventReceiver(&stranger, EVENT_MOUSE_WHEEL);
  dispatcher->registerEventReceiver(nullptr, EVENT_GAME_OVER, 0);
  send(EVENT_MOUSE_WHEEL);
  dispatcher->registerEventReceiver(&member, EVENT_GAME_OVER, 0);
  send(EVENT_GAME_OVER);

  EXPECT_EQ(log, (Log{"member:38"}));
}

TEST_F(DispatcherTest, UnregisteringFromEverythingEmptiesEveryList) {
  RecordingReceiver receiver("r", log);
  dispatcher->registerEventReceiver(&receiver, EVENT_GAME_STARTED, 0);
  dispatcher->registerEventReceiver(&receiver, EVENT_GAME_EXIT, 0);

  dispatcher->unregisterEventReceiver(&receiver);
  send(EVENT_GAME_STARTED);
  send(EVENT_GAME_EXIT);

  EXPECT_TRUE(log.empty());
}

TEST_F(DispatcherTest, QueuedMessagesGoOutOnePerSchedulerStepInQueueOrder) {
  cocos2d::Scheduler scheduler;
  dispatcher->attachToScheduler(&scheduler);
  RecordingReceiver receiver("r", log);
  dispatcher->registerEventReceiver(&receiver, EVENT_SUBTITLE_SHOW, 0);
  Log args;
  bool queuedFromHandler = false;
  // The first message queues a fourth from inside its own delivery. It must go behind 2 and 3 and
  // must not be delivered in the same step.
  receiver.reaction = [&](const Message& message) {
    args.push_back(std::to_string(message.getArg1()));
    if (!queuedFromHandler) {
      queuedFromHandler = true;
      dispatcher->sendAsyncMessage(new Message(EVENT_SUBTITLE_SHOW, 4, 0));
    }
  };
  for (int tag = 1; tag <= 3; ++tag) {
    dispatcher->sendAsyncMessage(new Message(EVENT_SUBTITLE_SHOW, tag, 0));
  }
  EXPECT_TRUE(args.empty());

  Log perFrame;
  // Five steps for four messages: the running totals are 1, 2, 3, 4, and the last step finds the
  // queue empty and adds nothing.
  for (int frame = 0; frame < 5; ++frame) {
    scheduler.update(1.0f / 60);
    perFrame.push_back(std::to_string(args.size()));
  }

  EXPECT_EQ(args, (Log{"1", "2", "3", "4"}));
  EXPECT_EQ(perFrame, (Log{"1", "2", "3", "4", "4"}));
  // The scheduler is local and dies before the fixture's dispatcher, so the two are separated
  // while both still exist.
  scheduler.unscheduleUpdate(dispatcher);
}

TEST_F(DispatcherTest, DispatcherDeletesEveryQueuedMessage) {
  int live = 0;
  RecordingReceiver receiver("r", log);
  {
    GameEventDispatcher* own = GameEventDispatcher::create();
    own->retain();
    own->registerEventReceiver(&receiver, EVENT_POPUP_SHOWN, 0);
    own->sendAsyncMessage(new CountedMessage(EVENT_POPUP_SHOWN, 1, live));
    own->sendAsyncMessage(new CountedMessage(EVENT_POPUP_SHOWN, 2, live));
    EXPECT_EQ(live, 2);
    // Called directly, without a scheduler. One update delivers and deletes one message, so the
    // live count falls from 2 to 1.
    own->update(0);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(own->queuedMessageCount(), 1u);
    own->release();
  }
  // The pool holds the last reference. Clearing it destroys the dispatcher, which deletes the
  // remaining message without delivering it, hence the single log entry below.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(live, 0);
  EXPECT_EQ(log, (Log{"r:11"}));
}

}  // namespace

// A receiver that joins and leaves inside one delivery is typically destroyed right after: its
// queued registration must go with it, whichever form of removal it used.
TEST_F(DispatcherTest, RegistrationQueuedAndRemovedInOneDeliveryNeverApplies) {
  struct Case {
    const char* name;
    bool removeFromEverything;
  };
  for (const Case& c : {Case{"one event", false}, Case{"every event", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    RecordingReceiver host("host", log);
    auto passer = std::make_unique<RecordingReceiver>("passer", log);
    dispatcher->registerEventReceiver(&host, EVENT_UNIT_DAMAGED, 0);
    host.reaction = [&](const Message&) {
      dispatcher->registerEventReceiver(passer.get(), EVENT_UNIT_DAMAGED, 1);
      dispatcher->registerEventReceiver(passer.get(), EVENT_GAME_EXIT, 1);
      if (c.removeFromEverything) {
        dispatcher->unregisterEventReceiver(passer.get());
      } else {
        dispatcher->unregisterEventReceiver(passer.get(), EVENT_UNIT_DAMAGED);
        dispatcher->unregisterEventReceiver(passer.get(), EVENT_GAME_EXIT);
      }
      // Destroyed while the delivery is still running, so a registration left in the queue would
      // put a dead address into the list.
      passer.reset();
      host.reaction = nullptr;
    };

    send(EVENT_UNIT_DAMAGED);
    // The first send only queues and cancels. This one and the next would reach the passer if
    // either registration had been applied.
    send(EVENT_UNIT_DAMAGED);
    send(EVENT_GAME_EXIT);

    EXPECT_EQ(log, (Log{"host:" + std::to_string(EVENT_UNIT_DAMAGED), "host:" + std::to_string(EVENT_UNIT_DAMAGED)}));
    EXPECT_TRUE(dispatcher->receiversOf(EVENT_GAME_EXIT).empty());
    // The fixture's dispatcher serves both rows, and this host dies at the end of the loop body,
    // so it has to leave first.
    dispatcher->unregisterEventReceiver(&host);
  }
}
