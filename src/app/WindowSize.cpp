#include "app/WindowSize.h"

#include <algorithm>

namespace dunefront {
namespace window_size {

Placement firstWindow(const Area& usable) {
  const int widest = static_cast<int>(usable.width * kFirstWindowShare);
  const int tallest = static_cast<int>(usable.height * kFirstWindowShare);
  // Whole steps of 3x2 keep the shape exact.
  const int steps = std::max(std::min(widest / 3, tallest / 2), kMinimumHeight / 2);
  Placement placement;
  placement.width = steps * 3;
  placement.height = steps * 2;
  return placement;
}

namespace {

const Area* displayAt(const std::vector<Area>& displays, int x, int y) {
  for (const Area& display : displays) {
    if (display.contains(x, y)) return &display;
  }
  return nullptr;
}

}  // namespace

Placement startPlacement(const std::optional<Placement>& remembered, const std::vector<Area>& usableDisplays,
                         std::string* why) {
  if (usableDisplays.empty()) {
    if (why) *why = remembered ? "no display is known" : "";
    return Placement();
  }
  if (!remembered) return firstWindow(usableDisplays.front());
  const Placement& saved = *remembered;
  if (saved.width == 0 && saved.height == 0) {
    // Only the full-screen choice is kept.
    Placement first = firstWindow(usableDisplays.front());
    first.fullscreen = saved.fullscreen;
    return first;
  }
  const Area* home = &usableDisplays.front();
  if (saved.x && saved.y) {
    // The display under its centre, or under its corner for a window too large to centre on any.
    home = displayAt(usableDisplays, *saved.x + saved.width / 2, *saved.y + saved.height / 2);
    if (home == nullptr) home = displayAt(usableDisplays, *saved.x, *saved.y);
  }
  std::string problem;
  if (saved.width < kMinimumWidth || saved.height < kMinimumHeight) {
    problem = "is smaller than " + std::to_string(kMinimumWidth) + "x" + std::to_string(kMinimumHeight);
  } else if (home == nullptr) {
    problem = "lies on no display there is now";
  } else if (saved.width > home->width || saved.height > home->height) {
    problem = "is larger than the " + std::to_string(home->width) + "x" + std::to_string(home->height) + " desktop";
  }
  if (problem.empty()) return saved;
  if (why) {
    *why = "the remembered " + std::to_string(saved.width) + "x" + std::to_string(saved.height) + " window " + problem;
  }
  Placement fallback = firstWindow(usableDisplays.front());
  // Full screen is a choice of its own, still good on another display.
  fallback.fullscreen = saved.fullscreen;
  return fallback;
}

}  // namespace window_size
}  // namespace dunefront
