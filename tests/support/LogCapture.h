#pragma once

#include <string>
#include <vector>

namespace dftest {

// Captures every cocos2d::log line while alive, so tests can assert on the game's own texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(const std::string& fragment) const;
  void clear();

 private:
  struct State;
  State* state_;
};

}  // namespace dftest
