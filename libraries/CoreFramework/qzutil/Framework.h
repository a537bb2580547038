#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace qzutil {

class Locale;

// The framework's static facade. This part owns the main-thread queue: any thread posts work
// with runOnGLThread, and once per unpaused frame the engine calls processFrameworkUpdates on
// the main thread, which runs what was posted before the frame began, then the input and the
// sound hooks.
class Framework {
 public:
  using Function = std::function<void()>;

  // Callable from any thread. An empty function is refused with a log line.
  static void runOnGLThread(const Function& function);
  static void processFrameworkUpdates();

  // An empty function removes the hook. Main thread only.
  static void setSoundUpdateFunction(const Function& function);
  static void setInputUpdateFunction(const Function& function);

  // How many functions wait for the next frame (diagnostics and tests).
  static size_t getPendingFunctionCount();

  // The platform's current locale ("de_AT" style), read afresh at every call.
  static Locale getCurrentLocale();

 private:
  static std::mutex selectorBufferLock;
  static std::vector<Function> selectorBuffer01;
  static std::vector<Function> selectorBuffer02;
  static std::vector<Function>* selectorQueryBuffer;
  static std::vector<Function>* selectorPushBuffer;
  static Function sSoundUpdateFunc;
  static Function sInputUpdateFunc;
};

}  // namespace qzutil

void qzutil_process_framework_updates();
