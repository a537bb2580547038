#pragma once

#include <functional>

#include "base/Ref.h"

namespace basetest {

// A Ref that reports its own destruction, so tests can see exactly when an object dies.
class Probe : public cocos2d::Ref {
 public:
  explicit Probe(int* deaths = nullptr) : _deaths(deaths) {}
  ~Probe() override {
    if (onDestroy) onDestroy(this);
    if (_deaths) ++*_deaths;
  }

  std::function<void(Probe*)> onDestroy;

 private:
  int* _deaths;
};

}  // namespace basetest
