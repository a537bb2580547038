#pragma once

#include <cstdint>
#include <optional>

#include "app/WindowSize.h"

namespace dunefront {

// The window's size, place and full-screen choice in the user defaults. A drag sends a change
// every few milliseconds, so a change is written only once the window has kept still for a
// moment (and at the end of the run); every write is the store's atomic one.
class WindowMemory {
 public:
  static constexpr uint32_t kQuietMs = 500;

  static constexpr const char* kWidthKey = "window.width";
  static constexpr const char* kHeightKey = "window.height";
  static constexpr const char* kXKey = "window.x";
  static constexpr const char* kYKey = "window.y";
  static constexpr const char* kFullscreenKey = "window.fullscreen";

  // The remembered placement, or nothing when none is kept. A value of the wrong kind or out of
  // range is ignored with a log line naming it: a damaged size forgets the size, a damaged place
  // centres the window, a damaged full-screen flag means a window.
  static std::optional<window_size::Placement> recall();

  // Starts from what the run opened with, so an unchanged window writes nothing.
  void begin(const window_size::Placement& opened);
  void changed(const window_size::Placement& placement, uint32_t nowMs);
  // Writes a change that has kept still for kQuietMs; true when it wrote.
  bool tick(uint32_t nowMs);
  // Writes a waiting change at once.
  bool flush();
  bool hasPending() const { return pending_.has_value(); }

 private:
  bool write(const window_size::Placement& placement);

  std::optional<window_size::Placement> pending_;
  std::optional<window_size::Placement> written_;
  uint32_t lastChangeMs_ = 0;
};

}  // namespace dunefront
