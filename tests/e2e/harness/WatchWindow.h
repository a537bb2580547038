#pragma once

#include <string>

namespace cocos2d {
class GLViewSDL;
}

namespace e2e {

struct MatchOptions;

// A real window of the phone's frame (960 x 640 for the HD art, else 480 x 320) in which a
// test plays its input where a person can watch, with each frame kept for a capture; null when
// no window can be opened. Give it to MatchOptions::view.
cocos2d::GLViewSDL* openWatchWindow(const std::string& title, bool hd);

// A step's optional window for review: when the environment variable names a folder (and the
// variable with "_HD" appended is "1" for the HD art), the match plays in a watch window and
// captures land in that folder; otherwise nothing opens and captures do nothing.
class WatchedCaptures {
 public:
  WatchedCaptures(const char* folderVariable, std::string filePrefix);

  // Fills the options' view and size when a folder is named; false when its window cannot open.
  bool open(const std::string& title, MatchOptions& options);
  // The frame as drawn now, as <folder>/<prefix>-<what>-<W>x<H>.png; true without a window.
  bool capture(const std::string& what) const;

 private:
  std::string variable_;
  std::string prefix_;
  std::string folder_;
  cocos2d::GLViewSDL* window_ = nullptr;
};

}  // namespace e2e
