#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"

namespace eventtest {

// Appends "name:event" to a shared log for every event it handles, then runs its reaction.
class RecordingReceiver : public IGameEventReceiver {
 public:
  RecordingReceiver(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void handleEvent(const Message& message) override {
    log_.push_back(name_ + ":" + std::to_string(message.getEventID()));
    // A copy, so a reaction may replace or clear itself.
    if (auto react = reaction) {
      react(message);
    }
  }

  std::function<void(const Message&)> reaction;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace eventtest
