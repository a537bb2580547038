#pragma once

#include <string>

#include "qzutil/InputTypes.h"

namespace qzutil {

class InputDevice;

// Hears the device events of the input manager, once per frame on the main thread. The
// device of a disconnect is still valid during onDeviceDisconnected and forgotten after it.
class InputDelegate {
 public:
  virtual ~InputDelegate() = default;
  virtual void onDeviceConnected(const std::string& moduleId, InputDevice* device) = 0;
  virtual void onDeviceDisconnected(const std::string& moduleId, InputDevice* device) = 0;
  virtual void onPausePressed(const std::string& moduleId, InputDevice* device) = 0;
  virtual void onGamepadButtonPressed(const std::string& moduleId, InputDevice* device, InputTypes::KeyCodes key) = 0;
  virtual void onGamepadButtonReleased(const std::string& moduleId, InputDevice* device, InputTypes::KeyCodes key) = 0;
  virtual void onGamepadAxisChanged(const std::string& moduleId, InputDevice* device, InputTypes::Axes axis,
                                    float value, float previousValue) = 0;
};

}  // namespace qzutil
