#pragma once

#include <cstdint>
#include <string>

namespace qzinternal {

// One queued device event, copied into the input manager's queue by value.
struct InputEvent {
  enum Type : int32_t { kConnected = 0, kDisconnected = 1, kButton = 2, kAxis = 3, kPause = 4 };

  int32_t type = kConnected;
  std::string moduleId;
  std::string deviceId;
  // A key code for button events, an axis for axis events, else 0.
  int32_t code = 0;
  bool pressed = false;
  float value = 0.0f;
  float previousValue = 0.0f;
};

}  // namespace qzinternal
