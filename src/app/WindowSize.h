#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dunefront {

// Where the desktop window opens: the first-window rule and the check of a remembered place
// against the displays there are now. Coordinates are SDL's desktop coordinates.
namespace window_size {

// The design's shape and its smallest frame.
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 320;
// The first window takes at most this share of the usable desktop in each direction.
constexpr double kFirstWindowShare = 0.8;

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A window as the user defaults keep it: its size and place while it is a window, and whether
// full screen covers it.
struct Placement {
  int width = kMinimumWidth;
  int height = kMinimumHeight;
  // Absent: centred on the first display.
  std::optional<int> x;
  std::optional<int> y;
  bool fullscreen = false;
  bool operator==(const Placement& other) const {
    return width == other.width && height == other.height && x == other.x && y == other.y &&
           fullscreen == other.fullscreen;
  }
  bool operator!=(const Placement& other) const { return !(*this == other); }
};

// The largest 3:2 size within the share of the usable area, never below 480x320.
Placement firstWindow(const Area& usable);

// The remembered placement when it still fits: its size within the usable area of the display
// that holds its centre (or its corner). Otherwise the first-window rule on the first display,
// and `why` says what was wrong with the remembered one. A placement of size 0x0 keeps only the
// full-screen choice. With no display known, 480x320.
Placement startPlacement(const std::optional<Placement>& remembered, const std::vector<Area>& usableDisplays,
                         std::string* why);

}  // namespace window_size

}  // namespace dunefront
