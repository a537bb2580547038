/*
 * Keeps one process-wide flag, false until set, behind two functions.
 */
#include "base/FrameClock.h"

namespace cocos2d {
namespace {

bool frameTimeFixed = false;

}  // namespace

bool isFrameTimeFixed() { return frameTimeFixed; }

void setFrameTimeFixed(bool fixed) { frameTimeFixed = fixed; }

}  // namespace cocos2d
