#pragma once

#include <cstdint>
#include <string>

namespace dfplatform {

// What the machine says about itself, read when asked (the framework caches the answers).
class DeviceFacts {
 public:
  // The hardware identifier from uname ("x86_64"); "unknown" when uname fails.
  static std::string modelName();
  // The kernel release ("6.1.0-18-amd64"), the system version that version checks compare.
  static std::string systemVersion();
  // The board vendor the firmware reports, "Linux" when it reports none.
  static std::string vendorName();
  // Physical memory in bytes; 0 when the system does not tell.
  static int64_t memoryBytes();
  // A desktop screen counts as "another device class": 160 per unit of scale, truncated.
  static int displayDensity(float screenScale);
  // Drawable pixels per window point of the current GL window, 1 without one.
  static float screenScale();
  // The screen in points: the current GL window, else the first display, else 0 x 0. A
  // desktop screen lies in landscape, so the larger side is the width.
  static void screenSize(int* width, int* height);
};

}  // namespace dfplatform
