/*
 * An action that appends the progress it is given to a caller's vector, which must outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "actions/ActionInterval.h"

namespace scenetest {

// An interval action that records every t it is fed.
class TimeRecorder : public cocos2d::ActionInterval {
 public:
  static TimeRecorder* create(float duration, std::vector<float>* times) {
    auto* action = new TimeRecorder();
    action->initWithDuration(duration);
    action->_times = times;
    action->autorelease();
    return action;
  }
  void update(float t) override { _times->push_back(t); }
  TimeRecorder* clone() const override { return create(_duration, _times); }
  // Plays forwards just like a clone, and both write into the same vector as the original.
  TimeRecorder* reverse() const override { return create(_duration, _times); }

 private:
  std::vector<float>* _times = nullptr;
};

}  // namespace scenetest
