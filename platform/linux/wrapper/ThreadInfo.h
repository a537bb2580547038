#pragma once

#include <string>

namespace dfplatform {

// Which thread a backend runs on. The framework marks the main thread at start-up; before
// that, the first thread to ask counts as the main one.
class ThreadInfo {
 public:
  static void markMainThread();
  static bool isRunningOnMainThread();
  // "UI Thread" on the main thread, else a description of the current thread.
  static std::string describeCurrentThread();
};

}  // namespace dfplatform
