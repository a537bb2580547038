#pragma once

#include <cstdint>
#include <string>

namespace cocos2d {

// What one frame cost. The renderer fills the drawing half; the scene graph,
// action manager and autorelease pool report through the count* functions.
struct FrameStats {
  uint64_t drawCalls = 0;
  uint64_t batches = 0;
  uint64_t vertices = 0;
  uint64_t nodesVisited = 0;
  uint64_t actionsStepped = 0;
  uint64_t autoreleasePoolPeak = 0;
  uint64_t textureBytes = 0;  // live texture memory, not per frame
};

namespace frame_stats {

namespace detail {
// Counted into by every node visit and action step, so reached without a call.
extern FrameStats g_current;
}  // namespace detail

// Counters of the frame in progress.
inline FrameStats& current() { return detail::g_current; }
// The last completed frame, as endFrame() left it.
const FrameStats& last();
// Moves current() into last() and zeroes the per-frame counters.
void endFrame();
void reset();

inline void countNodeVisit() { ++current().nodesVisited; }
inline void countActionStep() { ++current().actionsStepped; }
void notePoolSize(uint64_t objects);
void addTextureBytes(int64_t delta);

// {"drawCalls":..,"batches":..,...} on one line, for --stats files.
std::string toJson(const FrameStats& stats);

}  // namespace frame_stats

}  // namespace cocos2d
