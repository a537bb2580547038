#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "gameevents/GameEvent.h"

namespace cocos2d {
class Scheduler;
}

class IGameEventReceiver;
class Message;

// The game-wide event bus. Receivers are called lowest priority first. Registrations and
// removals made while a message is being delivered take effect only once the outermost
// delivery has finished; a receiver removed mid-delivery is skipped at once. Queued messages
// go out one per frame, in the order they were queued.
class GameEventDispatcher : public cocos2d::Ref {
 public:
  // The process-wide dispatcher, stepped by the director's scheduler.
  static GameEventDispatcher* sharedInstance();
  // A dispatcher of its own, not stepped by anything until the caller schedules it. Autoreleased.
  static GameEventDispatcher* create();

  ~GameEventDispatcher() override;

  // Steps this dispatcher's update once per scheduler step, at priority 0.
  void attachToScheduler(cocos2d::Scheduler* scheduler);

  void registerEventReceiver(IGameEventReceiver* receiver, GameEvent event, int priority);
  void unregisterEventReceiver(IGameEventReceiver* receiver, GameEvent event);
  void unregisterEventReceiver(IGameEventReceiver* receiver);

  void sendMessage(const Message& message);
  // Takes ownership; the message is deleted after its delivery.
  void sendAsyncMessage(Message* message);

  // Delivers at most one queued message.
  void update(float dt);

  size_t queuedMessageCount() const { return messageQueue_.size(); }
  // Active receivers of an event, in the order they would be called.
  std::vector<IGameEventReceiver*> receiversOf(GameEvent event) const;
  void printReceiverList() const;

 private:
  struct ReceiverEntry {
    IGameEventReceiver* receiver;
    bool active;
  };
  struct DelayedReceiverEntry {
    IGameEventReceiver* receiver;
    GameEvent event;
    int priority;
    bool remove;
  };
  using ReceiverList = std::vector<ReceiverEntry>;

  GameEventDispatcher() = default;

  void addReceiver(IGameEventReceiver* receiver, GameEvent event, int priority);
  void eraseReceiver(IGameEventReceiver* receiver, GameEvent event);
  void removeReceiver(IGameEventReceiver* receiver, GameEvent event);
  void cancelPendingRegistrations(IGameEventReceiver* receiver, const std::function<bool(GameEvent)>& matches);
  void applyPendingChanges();

  std::map<GameEvent, std::unique_ptr<ReceiverList>> receiverLists_;
  std::deque<std::unique_ptr<Message>> messageQueue_;
  int dispatchDepth_ = 0;
  std::vector<DelayedReceiverEntry> pendingChanges_;
};
