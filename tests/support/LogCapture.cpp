/*
 * Collects the lines handed to the cocos2d log sink in a mutex-guarded list, from which the
 * queries work on copies.
 */
#include "LogCapture.h"

#include <memory>
#include <mutex>

#include "base/Log.h"

namespace dftest {

struct LogCapture::State {
  std::mutex mutex;
  std::vector<std::string> lines;
};

LogCapture::LogCapture() : state_(new State) {
  State* state = state_;
  cocos2d::setLogSink([state](const std::string& line) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->lines.push_back(line);
  });
}

LogCapture::~LogCapture() {
  // The sink holds a raw pointer to the state, so it has to go before the state is deleted.
  cocos2d::resetLogSink();
  delete state_;
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::contains(const std::string& fragment) const {
  // lines() returns a copy, so the search runs without holding the lock.
  for (const auto& line : lines()) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace dftest
