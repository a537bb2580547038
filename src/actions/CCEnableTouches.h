#pragma once

#include "actions/ActionInstant.h"

// An instant action that carries an enable flag for whoever reads it; running it changes
// nothing (not even its target is recorded).
class CCEnableTouches : public cocos2d::ActionInstant {
 public:
  static CCEnableTouches* action(bool enable);
  bool init(bool enable);
  ~CCEnableTouches() override = default;

  // A copy with the same flag: sequences of item actions are cloned whole.
  CCEnableTouches* clone() const override;
  // The opposite flag.
  CCEnableTouches* reverse() const override;
  void startWithTarget(cocos2d::Node* target) override;
  void update(float) override {}

  bool getEnable() const { return enable_; }

 protected:
  CCEnableTouches() = default;

 private:
  bool enable_ = false;
};
