#pragma once

#include <string>

#include "gamepad/Gamepads.h"
#include "qzinternal/manager/InputManager/InputBackend.h"

namespace qzinternal {
class InputConnector;
}
namespace qzutil {
class InputDevice;
}

namespace qzbridge {

class AppleKeyMap;

// The input module's backend on this desktop: reports every SDL game controller to its
// module's connector as it connects and disconnects, each as an InputDevicePlatform that turns
// the controller's changes into the framework's key codes and axes. Main thread only.
class InputBackendSystem : public InputBackend, public dfplatform::Gamepads::Listener {
 public:
  static constexpr const char* kClassName = "InputBackendSystem";

  // The settings are not used.
  InputBackendSystem(const std::string& moduleId, const BackendData& data);
  ~InputBackendSystem() override;

  void setup() override;
  void dispose() override;
  // Values arrive through the controller's events, so there is nothing to poll.
  void update() override {}

  void onControllerAdded(const dfplatform::Gamepads::Controller& controller) override;
  void onControllerRemoved(int instanceId) override;
  void onButton(int instanceId, int button, bool pressed) override;
  void onAxis(int instanceId, int axis, float value) override;

 private:
  // A new device for the controller; the caller owns its reference.
  qzutil::InputDevice* checkController(const dfplatform::Gamepads::Controller& controller);
  void report(const dfplatform::Gamepads::Controller& controller);
  template <class Change>
  void toDevice(int instanceId, Change&& change);

  std::string mModuleIdentifier;
  bool mHasControllerAPI = false;
  qzinternal::InputConnector* mNativeConnector = nullptr;
  AppleKeyMap* mKeyMap = nullptr;
  bool mObserving = false;
};

}  // namespace qzbridge
