#pragma once

namespace cocos2d {

// Targets whose actions and timers are started by the wall clock rather than by frames: a sound
// device reports a track's end in real time, so what the music does then lands on a different
// frame in every run. The determinism trace leaves such targets out; nothing else treats them
// differently.
void setWallClockTarget(const void* target, bool wallClock);
bool isWallClockTarget(const void* target);

}  // namespace cocos2d
