#pragma once

#include <cstdint>
#include <string>

namespace cocos2d {
class Image;
}

// The real executable run from a window test: offscreen or in an X window under Xvfb, replaying
// a recording, with what it wrote read back.
namespace windowtest {

// Before the program's own arguments: a fresh X server of its own and SDL's x11 driver, so SDL's
// window, event and swap paths run.
extern const char* const kInWindow;

int run(const std::string& command);

// The command that replays `recording` for `frames` frames in the data directory `data`, with its
// trace hashes, last frame and output in `stem`-trace.txt, `stem`-end.png and `stem`.log.
// `prefix` goes before the program, `flags` after it.
std::string replayCommand(const std::string& prefix, const std::string& flags, const std::string& recording,
                          uint64_t frames, const std::string& data, const std::string& stem);

// Empty when the traces are equal; else the first line at which they part, for the message.
std::string firstDifference(const std::string& expected, const std::string& actual);

// Copies a capture where a person can look at it, when DF_WINDOW_CAPTURES names a directory.
void keepForLooking(const std::string& path, const std::string& name);

struct Picture {
  cocos2d::Image* image = nullptr;
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();
  bool load(const std::string& path);
  int brightness(int x, int y) const;
};

// The share of pixels in which two pictures of one size differ clearly.
double differingShare(const Picture& a, const Picture& b);

}  // namespace windowtest
