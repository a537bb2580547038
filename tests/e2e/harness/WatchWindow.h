#pragma once

#include <string>

namespace cocos2d {
class GLViewSDL;
}

namespace e2e {

// A real window of the phone's frame (960 x 640 for the HD art, else 480 x 320) in which a
// test plays its input where a person can watch, with each frame kept for a capture; null when
// no window can be opened. Give it to MatchOptions::view.
cocos2d::GLViewSDL* openWatchWindow(const std::string& title, bool hd);

}  // namespace e2e
