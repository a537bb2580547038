/*
 * Runs shell commands for the window tests and compares what the runs leave: traces by line,
 * pictures by sampled brightness. replayCommand only builds text, which the caller passes to run.
 * A Picture must have loaded before brightness or differingShare reads it.
 */
#include "ExeRuns.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "platform/Image.h"

namespace windowtest {

const char* const kInWindow = "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_VIDEODRIVER=x11 ";

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  // -1 means that system failed or a signal ended the shell.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string replayCommand(const std::string& prefix, const std::string& flags, const std::string& recording,
                          uint64_t frames, const std::string& data, const std::string& stem) {
  const char* res = std::getenv("DF_RES_DIR");
  return prefix + "'" + DUNEFRONT_EXE + "' " + flags + " --frames " + std::to_string(frames) + " --replay '" +
         recording + "' --trace-hash '" + stem + "-trace.txt' --capture '" + stem + "-end.png' --data-dir '" + data +
         "' --resources '" + (res != nullptr ? res : "res") + "' > '" + stem + ".log' 2>&1";
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  // The condition does the reading, and stops with the first unequal pair still in lineA and
  // lineB.
  while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) {
  }
  return "\"" + lineB + "\" where \"" + lineA + "\" was expected";
}

void keepForLooking(const std::string& path, const std::string& name) {
  const char* dir = std::getenv("DF_WINDOW_CAPTURES");
  if (dir == nullptr || *dir == '\0') return;
  run("cp '" + path + "' '" + std::string(dir) + "/" + name + "'");
}

Picture::~Picture() {
  if (image != nullptr) image->release();
}

bool Picture::load(const std::string& path) {
  // The Picture owns this reference even when loading fails, and its destructor releases it.
  image = new cocos2d::Image();
  return image->initWithImageFile(path);
}

int Picture::brightness(int x, int y) const {
  const int bpp = image->getBitPerPixel() / 8;
  // Rows lie without padding: at width 480 and 4 bytes a pixel, (10, 2) starts at byte 3880.
  const unsigned char* p = image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * bpp;
  return (p[0] + p[1] + p[2]) / 3;
}

double differingShare(const Picture& a, const Picture& b) {
  int differing = 0;
  int all = 0;
  // Every second row and column is sampled, 38400 points for 480 by 320; b must be at least as
  // large as a.
  for (int y = 0; y < a.image->getHeight(); y += 2) {
    for (int x = 0; x < a.image->getWidth(); x += 2) {
      if (std::abs(a.brightness(x, y) - b.brightness(x, y)) > 40) ++differing;
      ++all;
    }
  }
  // An empty picture counts as wholly different, so a check for a small share fails.
  return all > 0 ? static_cast<double>(differing) / all : 1.0;
}

}  // namespace windowtest
