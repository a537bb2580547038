/*
 * Formats each message, stores it in a fixed ring of recent lines, then passes it to the installed
 * sink or to standard error. One mutex guards both ring and sink, except in the crash-time writer.
 */
#include "base/Log.h"

#include <unistd.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace cocos2d {
namespace {

constexpr size_t kHistoryLines = 200;
constexpr size_t kLineBytes = 512;

// Fixed-size storage so the crash handler can read it without allocating.
struct History {
  std::array<std::array<char, kLineBytes>, kHistoryLines> lines{};
  size_t next = 0;
  size_t count = 0;
};

std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

History& history() {
  static History h;
  return h;
}

LogSink& sink() {
  static LogSink s;
  return s;
}

void remember(const std::string& line) {
  History& h = history();
  auto& slot = h.lines[h.next];
  // Cuts the stored copy to 511 bytes plus the terminator; the sink still gets the whole line.
  const size_t n = std::min(line.size(), kLineBytes - 1);
  std::memcpy(slot.data(), line.data(), n);
  slot[n] = '\0';
  h.next = (h.next + 1) % kHistoryLines;
  h.count = std::min(h.count + 1, kHistoryLines);
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its argument list, so the second pass needs its own.
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line;
  if (needed > 0) {
    line.resize(static_cast<size_t>(needed));
    std::vsnprintf(line.data(), line.size() + 1, format, args);
  }
  va_end(args);

  // Held while the sink runs, so a sink must not call log(), setLogSink() or recentLogLines().
  std::lock_guard<std::mutex> lock(logMutex());
  remember(line);
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink s) {
  std::lock_guard<std::mutex> lock(logMutex());
  sink() = std::move(s);
}

void resetLogSink() { setLogSink(nullptr); }

std::vector<std::string> recentLogLines() {
  std::lock_guard<std::mutex> lock(logMutex());
  const History& h = history();
  std::vector<std::string> out;
  out.reserve(h.count);
  // Adding kHistoryLines first keeps the unsigned subtraction from wrapping. With 3 lines stored,
  // next is 3 and first is 0; with a full ring and next at 5, first is 5, the oldest slot.
  const size_t first = (h.next + kHistoryLines - h.count) % kHistoryLines;
  for (size_t i = 0; i < h.count; ++i) {
    out.emplace_back(h.lines[(first + i) % kHistoryLines].data());
  }
  return out;
}

// Takes no lock, because the interrupted thread may already hold it and waiting would hang the
// crash handler.
void writeRecentLogLines(int fd) {
  const History& h = history();
  const size_t first = (h.next + kHistoryLines - h.count) % kHistoryLines;
  for (size_t i = 0; i < h.count; ++i) {
    const char* text = h.lines[(first + i) % kHistoryLines].data();
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    ignored = ::write(fd, "\n", 1);
    (void)ignored;
  }
}

}  // namespace cocos2d
