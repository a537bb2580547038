#pragma once

#include <functional>
#include <vector>

#include "base/EventListener.h"

namespace cocos2d {

class Touch;

// Sees each touch on its own. Only a listener whose onTouchBegan claimed a touch (returned
// true) hears its moves, end or cancel; with swallowing on, a claimed touch reaches no later
// listener, all-at-once listeners included.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static const ListenerID LISTENER_ID;

  using TouchBeganCallback = std::function<bool(Touch*, Event*)>;
  using TouchCallback = std::function<void(Touch*, Event*)>;

  static EventListenerTouchOneByOne* create();

  void setSwallowTouches(bool needSwallow) { _needSwallow = needSwallow; }
  bool isSwallowTouches() const { return _needSwallow; }

  TouchBeganCallback onTouchBegan;
  TouchCallback onTouchMoved;
  TouchCallback onTouchEnded;
  TouchCallback onTouchCancelled;

  bool checkAvailable() override;
  EventListenerTouchOneByOne* clone() override;

  bool hasClaimed(const Touch* touch) const;

 protected:
  EventListenerTouchOneByOne();
  void onEvent(Event*) override {}

 private:
  friend class EventDispatcher;

  void claim(Touch* touch);
  void releaseClaim(const Touch* touch);

  std::vector<Touch*> _claimedTouches;
  bool _needSwallow = false;
};

}  // namespace cocos2d
