#pragma once

#include <string>

#include "base/Log.h"

namespace fuzzsupport {

// Every refused input logs a line; at fuzzing speed that output would drown the run.
inline void silenceLogOnce() {
  static const bool quiet = [] {
    cocos2d::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzzsupport
