#include "app/WindowMemory.h"

#include <climits>
#include <string>

#include "base/Log.h"
#include "wrapper/UserDefaults.h"

namespace dunefront {

using window_size::Placement;

namespace {

// Larger than any display SDL reports, smaller than what overflows a sum of two.
constexpr int kLargestCoordinate = 1 << 20;

// The value under the key when it is a whole number within the range; a value of another kind
// or outside it is logged once and read as absent.
std::optional<int> readNumber(dfplatform::UserDefaults& store, const char* key, int lowest, int highest) {
  if (!store.hasKey(key)) return std::nullopt;
  const int value = store.getInteger(key, INT_MIN);
  if (value == INT_MIN || value < lowest || value > highest) {
    cocos2d::log("Window: the remembered %s is damaged (%s); it is ignored", key,
                 value == INT_MIN ? "not a whole number" : std::to_string(value).c_str());
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<Placement> WindowMemory::recall() {
  dfplatform::UserDefaults& store = dfplatform::UserDefaults::standard();
  if (!store.hasKey(kWidthKey) && !store.hasKey(kHeightKey) && !store.hasKey(kFullscreenKey)) return std::nullopt;
  const std::optional<int> width = readNumber(store, kWidthKey, 1, kLargestCoordinate);
  const std::optional<int> height = readNumber(store, kHeightKey, 1, kLargestCoordinate);
  const std::optional<int> x = readNumber(store, kXKey, -kLargestCoordinate, kLargestCoordinate);
  const std::optional<int> y = readNumber(store, kYKey, -kLargestCoordinate, kLargestCoordinate);
  bool fullscreen = false;
  if (store.hasKey(kFullscreenKey)) {
    // A flag of another kind answers both defaults.
    fullscreen = store.getBool(kFullscreenKey, false);
    if (fullscreen != store.getBool(kFullscreenKey, true)) {
      cocos2d::log("Window: the remembered %s is damaged (not a yes or no); it is ignored", kFullscreenKey);
      fullscreen = false;
    }
  }
  if (!width || !height) {
    if (!fullscreen) return std::nullopt;
    // Only the choice of full screen is kept: the first-window rule gives the window under it.
    Placement placement;
    placement.width = 0;
    placement.height = 0;
    placement.fullscreen = true;
    return placement;
  }
  Placement placement;
  placement.width = *width;
  placement.height = *height;
  if (x && y) {
    placement.x = x;
    placement.y = y;
  }
  placement.fullscreen = fullscreen;
  return placement;
}

void WindowMemory::begin(const Placement& opened) {
  written_ = opened;
  pending_.reset();
}

void WindowMemory::changed(const Placement& placement, uint32_t nowMs) {
  lastChangeMs_ = nowMs;
  if (written_ && *written_ == placement) {
    pending_.reset();
    return;
  }
  pending_ = placement;
}

bool WindowMemory::tick(uint32_t nowMs) {
  if (!pending_ || nowMs - lastChangeMs_ < kQuietMs) return false;
  return flush();
}

bool WindowMemory::flush() {
  if (!pending_) return false;
  const Placement placement = *pending_;
  pending_.reset();
  if (!write(placement)) return false;
  written_ = placement;
  return true;
}

bool WindowMemory::write(const Placement& placement) {
  dfplatform::UserDefaults& store = dfplatform::UserDefaults::standard();
  store.setInteger(kWidthKey, placement.width);
  store.setInteger(kHeightKey, placement.height);
  if (placement.x && placement.y) {
    store.setInteger(kXKey, *placement.x);
    store.setInteger(kYKey, *placement.y);
  } else {
    store.remove(kXKey);
    store.remove(kYKey);
  }
  store.setBool(kFullscreenKey, placement.fullscreen);
  if (store.synchronize()) return true;
  cocos2d::log("Window: could not keep the window's size and place in %s", store.filePath().c_str());
  return false;
}

}  // namespace dunefront
