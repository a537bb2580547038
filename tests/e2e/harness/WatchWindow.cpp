/*
 * Opens an on-screen window for a match and saves its frames as PNG files; capture() writes only
 * once open() has stored a folder and a window.
 */
#include "WatchWindow.h"

#include <cstdlib>
#include <utility>

#include "MatchRun.h"
#include "platform/sdl/GLViewSDL.h"

namespace e2e {

cocos2d::GLViewSDL* openWatchWindow(const std::string& title, bool hd) {
  cocos2d::GLViewSDL* window =
      cocos2d::GLViewSDL::create(title, hd ? 960 : 480, hd ? 640 : 320, cocos2d::GLViewSDL::Mode::WINDOW);
  // A window's swap leaves nothing to read back.
  if (window != nullptr) window->setKeepLastFrame(true);
  return window;
}

WatchedCaptures::WatchedCaptures(const char* folderVariable, std::string filePrefix)
    : variable_(folderVariable), prefix_(std::move(filePrefix)) {}

bool WatchedCaptures::open(const std::string& title, MatchOptions& options) {
  const char* folder = std::getenv(variable_.c_str());
  // An unset variable leaves the options untouched and window_ null, which turns every later
  // capture() into a successful no-op.
  if (folder == nullptr) return true;
  folder_ = folder;
  // Only the exact value "1" selects HD; anything else, or no value, overwrites the caller's
  // options.hd with false.
  const char* hd = std::getenv((variable_ + "_HD").c_str());
  options.hd = hd != nullptr && std::string(hd) == "1";
  window_ = openWatchWindow(title, options.hd);
  options.view = window_;
  return window_ != nullptr;
}

bool WatchedCaptures::capture(const std::string& what) const {
  // This also holds after a failed open(), so true does not prove that a file was written.
  if (window_ == nullptr) return true;
  const cocos2d::Size frame = window_->getFrameSize();
  // The size keeps both art sizes apart in one folder: prefix "turn", what "end" and a 480 x 320
  // frame give turn-end-480x320.png.
  const std::string size =
      std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
  return window_->saveLastFrame(folder_ + "/" + prefix_ + "-" + what + "-" + size + ".png");
}

}  // namespace e2e
