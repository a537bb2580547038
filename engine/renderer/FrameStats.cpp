/*
 * Keeps two sets of counters, the frame in progress and the last completed one, and formats a set
 * as JSON. endFrame() copies the first over the second and starts afresh, while the texture total
 * is carried across because it changes only by deltas.
 */
#include "renderer/FrameStats.h"

#include <sstream>

namespace cocos2d {
namespace frame_stats {
namespace detail {
FrameStats g_current;
}  // namespace detail

namespace {
using detail::g_current;
FrameStats g_last;
}  // namespace

const FrameStats& last() { return g_last; }

void endFrame() {
  g_last = g_current;
  const uint64_t liveTextureBytes = g_current.textureBytes;
  g_current = FrameStats();
  g_current.textureBytes = liveTextureBytes;
}

void reset() {
  const uint64_t liveTextureBytes = g_current.textureBytes;
  g_current = FrameStats();
  g_last = FrameStats();
  g_current.textureBytes = liveTextureBytes;
}

void notePoolSize(uint64_t objects) {
  if (objects > g_current.autoreleasePoolPeak) g_current.autoreleasePoolPeak = objects;
}

void addTextureBytes(int64_t delta) {
  // Signed arithmetic lets a negative delta record freed memory. A total below zero is held at 0:
  // 100 bytes with a delta of -150 gives 0 instead of wrapping to a huge number.
  const int64_t now = static_cast<int64_t>(g_current.textureBytes) + delta;
  g_current.textureBytes = now < 0 ? 0 : static_cast<uint64_t>(now);
}

std::string toJson(const FrameStats& stats) {
  std::ostringstream out;
  out << "{\"drawCalls\":" << stats.drawCalls << ",\"batches\":" << stats.batches << ",\"vertices\":" << stats.vertices
      << ",\"nodesVisited\":" << stats.nodesVisited << ",\"actionsStepped\":" << stats.actionsStepped
      << ",\"autoreleasePoolPeak\":" << stats.autoreleasePoolPeak << ",\"textureBytes\":" << stats.textureBytes << "}";
  return out.str();
}

}  // namespace frame_stats
}  // namespace cocos2d
