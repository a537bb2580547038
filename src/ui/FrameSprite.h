#pragma once

#include <string>

namespace cocos2d {
class Sprite;
}

// A sprite of the named frame of the shared cache, or an empty sprite and one log line naming
// the frame and its owner when the cache lacks it: a missing frame never stops a screen.
cocos2d::Sprite* spriteOfFrameOrEmpty(const std::string& frame, const char* owner);
