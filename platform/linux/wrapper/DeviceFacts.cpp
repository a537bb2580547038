/*
 * Reads facts about the machine from uname, sysinfo, the firmware's sysfs entry and SDL, afresh on
 * each call and without keeping state. A source that fails leads to a fallback value instead of an
 * error. The window-based answers depend on SDL's current GL window, so they can change once a
 * window exists.
 */
#include "wrapper/DeviceFacts.h"

#include <SDL.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <fstream>

namespace dfplatform {

std::string DeviceFacts::modelName() {
  struct utsname names {};
  if (uname(&names) != 0) return "unknown";
  return names.machine;
}

std::string DeviceFacts::systemVersion() {
  struct utsname names {};
  if (uname(&names) != 0) return "";
  return names.release;
}

// A missing or unreadable file needs no check of its own: getline then leaves vendor empty, which
// ends in the "Linux" fallback just as a blank entry does.
std::string DeviceFacts::vendorName() {
  std::ifstream in("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string vendor;
  std::getline(in, vendor);
  while (!vendor.empty() && (vendor.back() == ' ' || vendor.back() == '\r')) vendor.pop_back();
  return vendor.empty() ? "Linux" : vendor;
}

int64_t DeviceFacts::memoryBytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts units of mem_unit bytes, not bytes. Both factors are widened first so the
  // product is computed in 64 bits even where long has 32.
  return static_cast<int64_t>(info.totalram) * static_cast<int64_t>(info.mem_unit);
}

int DeviceFacts::displayDensity(float screenScale) {
  // Zero, negative and NaN scales fail this comparison and count as 1, giving 160. A scale of 1.5
  // gives 240.
  const float scale = screenScale > 0.0f ? screenScale : 1.0f;
  return static_cast<int>(scale * 160.0f);
}

float DeviceFacts::screenScale() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return 1.0f;
  int pointsWide = 0;
  int pointsHigh = 0;
  int pixelsWide = 0;
  int pixelsHigh = 0;
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
  // Guards the division below. A window 1280 points wide with 2560 drawable pixels gives 2.
  if (pointsWide <= 0 || pixelsWide <= 0) return 1.0f;
  return static_cast<float>(pixelsWide) / static_cast<float>(pointsWide);
}

}  // namespace dfplatform

namespace dfplatform {

// Both pointers are written on every path, so neither may be null. Sides are swapped when needed:
// a display of 1080 x 1920 is reported as 1920 x 1080.
void DeviceFacts::screenSize(int* width, int* height) {
  int w = 0;
  int h = 0;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    SDL_GetWindowSize(window, &w, &h);
  } else if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    // Display bounds can be asked for only after SDL's video subsystem is up, hence the check
    // before this branch. If the query fails, w and h stay 0.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) == 0) {
      w = bounds.w;
      h = bounds.h;
    }
  }
  *width = w > h ? w : h;
  *height = w > h ? h : w;
}

}  // namespace dfplatform
