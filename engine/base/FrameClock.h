#pragma once

namespace cocos2d {

// Whether the frame under way was given its dt (mainLoop(dt): headless stepping, replays, a
// window run with a fixed step) rather than reading it from the wall clock. What would follow a
// device in real time (a sound's end) follows the frames instead in such a run, so that two runs
// of one input agree frame by frame. Main thread only; the director sets it at each frame.
bool isFrameTimeFixed();
void setFrameTimeFixed(bool fixed);

}  // namespace cocos2d
