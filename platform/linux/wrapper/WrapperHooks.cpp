/*
 * Holds one shared set of replaceable callbacks and routes wrapper requests to them. Setters and
 * reset change the set under a mutex; the calling side copies a callback under that mutex and runs
 * the copy after releasing it. Where none is installed, each request has its own fallback, from an
 * inline call to a log line or silence.
 */
#include "wrapper/WrapperHooks.h"

#include <mutex>
#include <utility>

#include "base/Log.h"

namespace dfplatform {

namespace {

// Answers and HTTP requests may come from worker threads while the main thread installs or
// resets the hooks, so the hooks are read under a lock and called on a copy.
std::mutex& hookLock() {
  static std::mutex lock;
  return lock;
}

struct Hooks {
  WrapperHooks::AnswerSink answerSink;
  WrapperHooks::MainQueue mainQueue;
  WrapperHooks::HttpHandler httpHandler;
  WrapperHooks::LogSink logSink;
  WrapperHooks::ToastPresenter toastPresenter;
};

Hooks& hooks() {
  static Hooks installed;
  return installed;
}

template <class T>
T copyOf(const T& hook) {
  // The argument is a reference, so the hook itself is read here, under the lock. The lock is gone
  // before the copy runs, so a hook may install another hook without blocking on this mutex.
  std::lock_guard<std::mutex> lock(hookLock());
  return hook;
}

}  // namespace

void WrapperHooks::setAnswerSink(AnswerSink sink) {
  std::lock_guard<std::mutex> lock(hookLock());
  hooks().answerSink = std::move(sink);
}

void WrapperHooks::setMainQueue(MainQueue queue) {
  std::lock_guard<std::mutex> lock(hookLock());
  hooks().mainQueue = std::move(queue);
}

void WrapperHooks::setHttpHandler(HttpHandler handler) {
  std::lock_guard<std::mutex> lock(hookLock());
  hooks().httpHandler = std::move(handler);
}

void WrapperHooks::setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(hookLock());
  hooks().logSink = std::move(sink);
}

void WrapperHooks::setToastPresenter(ToastPresenter presenter) {
  std::lock_guard<std::mutex> lock(hookLock());
  hooks().toastPresenter = std::move(presenter);
}

void WrapperHooks::reset() {
  std::lock_guard<std::mutex> lock(hookLock());
  // A call that already holds its copy still finishes with the old hook.
  hooks() = Hooks();
}

void WrapperHooks::answer(NativeAnswer message) {
  if (message.receiver == 0) return;
  const AnswerSink sink = copyOf(hooks().answerSink);
  if (!sink) {
    cocos2d::log("Warning: platform answer for receiver %d dropped: nothing listens yet", message.receiver);
    return;
  }
  sink(message);
}

void WrapperHooks::later(std::function<void()> function) {
  if (!function) return;
  const MainQueue queue = copyOf(hooks().mainQueue);
  if (!queue) {
    // Runs on the caller's thread, before later returns.
    function();
    return;
  }
  queue(std::move(function));
}

void WrapperHooks::http(const HttpExchange& exchange, HttpDone done) {
  const HttpHandler handler = copyOf(hooks().httpHandler);
  if (!handler) {
    cocos2d::log("Warning: no HTTP service in this build; %s fails", exchange.method.c_str());
    // done runs before http returns here, so a caller must be ready for the result when it makes
    // the call.
    done(0, {});
    return;
  }
  handler(exchange, std::move(done));
}

void WrapperHooks::log(int level, const std::string& text) {
  const LogSink sink = copyOf(hooks().logSink);
  if (sink) {
    sink(level, text.c_str());
    return;
  }
  // Without a sink, levels other than 3 and 4 are dropped. The text goes in as an argument, so a %
  // in it is not read as a format.
  if (level == 4) cocos2d::log("Error: %s", text.c_str());
  if (level == 3) cocos2d::log("Warning: %s", text.c_str());
}

void WrapperHooks::presentToast(const std::string& text, int milliseconds) {
  const ToastPresenter presenter = copyOf(hooks().toastPresenter);
  if (presenter) presenter(text, milliseconds);
}

}  // namespace dfplatform
