#pragma once

#include <functional>
#include <string>

#include "base/EventListener.h"

namespace cocos2d {

class EventCustom;

// Listens to the custom event of one name; the name is the listener ID.
class EventListenerCustom : public EventListener {
 public:
  using Callback = std::function<void(EventCustom*)>;

  static EventListenerCustom* create(const std::string& eventName, const Callback& callback);

  bool checkAvailable() override;
  EventListenerCustom* clone() override;

 protected:
  EventListenerCustom(const std::string& eventName, const Callback& callback);
  void onEvent(Event* event) override;

 private:
  Callback _onCustomEvent;
};

}  // namespace cocos2d
