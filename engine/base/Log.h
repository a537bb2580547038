#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

// One line per call, printf-style, no prefix: the game's own texts ("Error: %s" …) come out as written.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Replaces where lines go (tests capture them); resetLogSink restores standard error.
void setLogSink(LogSink sink);
void resetLogSink();

// The most recent lines, oldest first, kept for crash reports.
std::vector<std::string> recentLogLines();

// Writes the recent lines to a file descriptor using only async-signal-safe calls.
void writeRecentLogLines(int fd);

}  // namespace cocos2d

#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
#define CCLOG(...) ::cocos2d::log(__VA_ARGS__)
#else
#define CCLOG(...) \
  do {             \
  } while (0)
#endif
