/*
 * Ties the shared Gamepads to one module's connector. setup starts Gamepads with this object as
 * listener and reports the controllers already present; later arrivals take the same path through
 * report, while button and axis changes go through toDevice to the device the connector holds
 * under that instance id. A null connector, the state before setup and after dispose, turns the
 * listener callbacks into no-ops.
 */
#include "qzinternal/input/InputBackendSystem.h"

#include "qzinternal/InputConnector.h"
#include "qzinternal/input/AppleKeyMap.h"
#include "qzinternal/input/InputDevicePlatform.h"

namespace qzbridge {

using dfplatform::Gamepads;

InputBackendSystem::InputBackendSystem(const std::string& moduleId, const BackendData&) : mModuleIdentifier(moduleId) {}

InputBackendSystem::~InputBackendSystem() { dispose(); }

void InputBackendSystem::setup() {
  // The map must exist before any controller is reported, since checkController hands it to each
  // new device.
  if (!mKeyMap) mKeyMap = new AppleKeyMap();
  mNativeConnector = qzinternal::InputConnector::getModule(mModuleIdentifier);
  if (!mNativeConnector || mObserving) return;
  // Only one backend can own the window's controllers.
  if (Gamepads::shared().isStarted()) return;
  mHasControllerAPI = Gamepads::shared().start(this);
  if (!mHasControllerAPI) return;
  mObserving = true;
  for (const Gamepads::Controller& controller : Gamepads::shared().controllers()) report(controller);
}

void InputBackendSystem::dispose() {
  // Only the backend that started Gamepads stops it; one that setup turned away leaves the owner's
  // events running.
  if (mObserving) {
    Gamepads::shared().stop();
    mObserving = false;
  }
  if (mKeyMap) {
    mKeyMap->release();
    mKeyMap = nullptr;
  }
  mNativeConnector = nullptr;
}

qzutil::InputDevice* InputBackendSystem::checkController(const Gamepads::Controller& controller) {
  if (controller.instanceId < 0) return nullptr;
  return new InputDevicePlatform(controller, mModuleIdentifier, mKeyMap);
}

void InputBackendSystem::report(const Gamepads::Controller& controller) {
  qzutil::InputDevice* device = checkController(controller);
  if (!device) return;
  // The connector's cache keeps its own reference.
  mNativeConnector->fireOnDeviceConnected(device);
  device->release();
}

void InputBackendSystem::onControllerAdded(const Gamepads::Controller& controller) {
  if (mNativeConnector) report(controller);
}

void InputBackendSystem::onControllerRemoved(int instanceId) {
  if (mNativeConnector) mNativeConnector->fireOnDeviceDisconnected(InputDevicePlatform::identifierFor(instanceId));
}

template <class Change>
void InputBackendSystem::toDevice(int instanceId, Change&& change) {
  if (!mNativeConnector) return;
  qzutil::InputDevice* device = mNativeConnector->retainDevice(InputDevicePlatform::identifierFor(instanceId));
  if (!device) return;
  // The reference from retainDevice is given back below even when the device is of another class
  // and the change is skipped.
  if (auto* platform = dynamic_cast<InputDevicePlatform*>(device)) change(*platform);
  mNativeConnector->releaseDevice(device);
}

void InputBackendSystem::onButton(int instanceId, int button, bool pressed) {
  toDevice(instanceId, [&](InputDevicePlatform& device) { device.onButton(button, pressed); });
}

void InputBackendSystem::onAxis(int instanceId, int axis, float value) {
  toDevice(instanceId, [&](InputDevicePlatform& device) { device.onAxis(axis, value); });
}

}  // namespace qzbridge
