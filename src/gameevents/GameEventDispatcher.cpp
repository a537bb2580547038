#include "gameevents/GameEventDispatcher.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"

namespace {

int priorityFor(const IGameEventReceiver* receiver, GameEvent event) {
  auto it = receiver->eventPriorities.find(event);
  return it == receiver->eventPriorities.end() ? 0 : it->second;
}

}  // namespace

GameEventDispatcher* GameEventDispatcher::sharedInstance() {
  static GameEventDispatcher* instance = [] {
    auto* dispatcher = new GameEventDispatcher();
    dispatcher->attachToScheduler(cocos2d::Director::getInstance()->getScheduler());
    return dispatcher;
  }();
  // A director torn down and made afresh (each headless run does so) drops its schedule.
  if (cocos2d::Director::hasInstance()) {
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    if (scheduler && !scheduler->isUpdateScheduled(instance)) {
      instance->attachToScheduler(scheduler);
    }
  }
  return instance;
}

GameEventDispatcher* GameEventDispatcher::create() {
  auto* dispatcher = new GameEventDispatcher();
  dispatcher->autorelease();
  return dispatcher;
}

GameEventDispatcher::~GameEventDispatcher() = default;

void GameEventDispatcher::attachToScheduler(cocos2d::Scheduler* scheduler) {
  if (scheduler) {
    scheduler->scheduleUpdate(this, 0, false);
  }
}

void GameEventDispatcher::registerEventReceiver(IGameEventReceiver* receiver, GameEvent event, int priority) {
  if (!receiver) {
    return;
  }
  if (dispatchDepth_ > 0) {
    pendingChanges_.push_back({receiver, event, priority, false});
    return;
  }
  addReceiver(receiver, event, priority);
}

void GameEventDispatcher::addReceiver(IGameEventReceiver* receiver, GameEvent event, int priority) {
  std::unique_ptr<ReceiverList>& list = receiverLists_[event];
  if (!list) {
    list = std::make_unique<ReceiverList>();
  }
  auto found = std::find_if(list->begin(), list->end(),
                            [receiver](const ReceiverEntry& entry) { return entry.receiver == receiver; });
  if (found != list->end()) {
    return;
  }
  receiver->eventPriorities.emplace(event, priority);
  // The active entries are always in priority order, so the newcomer goes behind the last active
  // one that does not outrank it: equal priorities keep their arrival order. Whole-list sorts made
  // every registration cost the list's length in priority look-ups, and a match registers
  // thousands. Entries left inactive by a delivery are never called and are erased next.
  const int own = priorityFor(receiver, event);
  auto place = list->end();
  while (place != list->begin()) {
    const ReceiverEntry& before = *(place - 1);
    if (before.active && priorityFor(before.receiver, event) <= own) {
      break;
    }
    --place;
  }
  list->insert(place, {receiver, true});
}

void GameEventDispatcher::unregisterEventReceiver(IGameEventReceiver* receiver, GameEvent event) {
  cancelPendingRegistrations(receiver, [event](GameEvent queued) { return queued == event; });
  removeReceiver(receiver, event);
}

void GameEventDispatcher::unregisterEventReceiver(IGameEventReceiver* receiver) {
  cancelPendingRegistrations(receiver, [](GameEvent) { return true; });
  for (auto& entry : receiverLists_) {
    removeReceiver(receiver, entry.first);
  }
}

void GameEventDispatcher::cancelPendingRegistrations(IGameEventReceiver* receiver,
                                                     const std::function<bool(GameEvent)>& matches) {
  // A receiver that registers and leaves within one delivery is usually about to be destroyed:
  // its queued registration must not outlive it.
  pendingChanges_.erase(std::remove_if(pendingChanges_.begin(), pendingChanges_.end(),
                                       [&](const DelayedReceiverEntry& change) {
                                         return !change.remove && change.receiver == receiver && matches(change.event);
                                       }),
                        pendingChanges_.end());
}

void GameEventDispatcher::removeReceiver(IGameEventReceiver* receiver, GameEvent event) {
  auto listIt = receiverLists_.find(event);
  if (listIt == receiverLists_.end()) {
    return;
  }
  ReceiverList& list = *listIt->second;
  auto found = std::find_if(list.begin(), list.end(),
                            [receiver](const ReceiverEntry& entry) { return entry.receiver == receiver; });
  if (found == list.end()) {
    return;
  }
  if (dispatchDepth_ == 0) {
    list.erase(found);
    return;
  }
  found->active = false;
  pendingChanges_.push_back({receiver, event, 0, true});
}

void GameEventDispatcher::eraseReceiver(IGameEventReceiver* receiver, GameEvent event) {
  auto listIt = receiverLists_.find(event);
  if (listIt == receiverLists_.end()) {
    return;
  }
  ReceiverList& list = *listIt->second;
  auto found = std::find_if(list.begin(), list.end(),
                            [receiver](const ReceiverEntry& entry) { return entry.receiver == receiver; });
  if (found != list.end()) {
    list.erase(found);
  }
}

void GameEventDispatcher::sendMessage(const Message& message) {
  const GameEvent event = message.getEventID();
  ++dispatchDepth_;
  auto listIt = receiverLists_.find(event);
  if (listIt != receiverLists_.end()) {
    // No entry is added or erased while any delivery runs, so indexes stay valid; the end is
    // re-read after every call all the same.
    const ReceiverList& list = *listIt->second;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].active) {
        list[i].receiver->handleEvent(message);
      }
    }
  }
  --dispatchDepth_;
  if (dispatchDepth_ == 0) {
    applyPendingChanges();
  }
}

void GameEventDispatcher::applyPendingChanges() {
  std::vector<DelayedReceiverEntry> changes;
  changes.swap(pendingChanges_);
  for (const DelayedReceiverEntry& change : changes) {
    if (change.remove) {
      eraseReceiver(change.receiver, change.event);
    } else {
      addReceiver(change.receiver, change.event, change.priority);
    }
  }
}

void GameEventDispatcher::sendAsyncMessage(Message* message) {
  if (message) {
    messageQueue_.emplace_back(message);
  }
}

void GameEventDispatcher::update(float) {
  if (messageQueue_.empty()) {
    return;
  }
  // Out of the queue before delivery, so whatever a receiver queues stays behind it.
  std::unique_ptr<Message> message = std::move(messageQueue_.front());
  messageQueue_.pop_front();
  sendMessage(*message);
}

std::vector<IGameEventReceiver*> GameEventDispatcher::receiversOf(GameEvent event) const {
  std::vector<IGameEventReceiver*> receivers;
  auto listIt = receiverLists_.find(event);
  if (listIt == receiverLists_.end()) {
    return receivers;
  }
  for (const ReceiverEntry& entry : *listIt->second) {
    if (entry.active) {
      receivers.push_back(entry.receiver);
    }
  }
  return receivers;
}

void GameEventDispatcher::printReceiverList() const { std::printf("ReceiverList: \n"); }
