/*
 * Remembers one thread id and compares callers against it; the id is atomic, so threads may ask
 * while another marks itself.
 */
#include "wrapper/ThreadInfo.h"

#include <atomic>
#include <functional>
#include <thread>

namespace dfplatform {

namespace {

std::atomic<std::thread::id>& mainThread() {
  // C++ runs this initialiser once, even when several threads arrive together.
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}

}  // namespace

void ThreadInfo::markMainThread() { mainThread() = std::this_thread::get_id(); }

bool ThreadInfo::isRunningOnMainThread() { return mainThread().load() == std::this_thread::get_id(); }

std::string ThreadInfo::describeCurrentThread() {
  if (isRunningOnMainThread()) return "UI Thread";
  return "Thread " + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

}  // namespace dfplatform
