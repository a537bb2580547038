#pragma once

#include "2d/Node.h"

// The loading spinner: a ring ("SpinnerOuter") turning once a second and, under it, a dial
// ("SpinnerInner") stepping a quarter turn back every second.
class Spinner : public cocos2d::Node {
 public:
  static Spinner* create();
  bool init() override;
  ~Spinner() override = default;

 protected:
  Spinner() = default;
};
