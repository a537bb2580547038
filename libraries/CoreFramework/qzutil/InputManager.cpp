#include "qzutil/InputManager.h"

#include <utility>

#include "qzinternal/InputBackendDummy.h"

namespace qzutil {

using qzinternal::InputConnector;
using qzinternal::InputEvent;

InputManager::InputManager() : AbstractManager("InputManager") { readConfiguration(); }

InputManager::~InputManager() {
  Framework::setInputUpdateFunction(Framework::Function());
  std::lock_guard<std::mutex> lock(queueLock_);
  queueA_.clear();
  queueB_.clear();
}

void InputManager::init() {
  if (!isInitialized()) {
    Framework::setInputUpdateFunction(&InputManager::update);
    AbstractManager::init();
    connectors_.clear();
    for (const std::string& moduleId : getModuleIdentifiers()) connectors_.push_back(getModule(moduleId, false));
    return;
  }
  AbstractManager::init();
}

void InputManager::update() { sharedInstance()->updateInstance(); }

namespace {

// The delegates an event goes to, each Ref delegate held while it is in the snapshot, so that
// neither a delegate removing another nor a purge frees one that is still to be called. It is
// taken anew only when the registered list has changed since the previous event, so a steady
// frame copies nothing. It owns its storage for the same reason as the frame's events.
class DelegateSnapshot {
 public:
  explicit DelegateSnapshot(std::vector<InputDelegate*>& storage) { list_.swap(storage); }
  ~DelegateSnapshot() { hold(false); }

  const std::vector<InputDelegate*>& take(const std::vector<InputDelegate*>& registered) {
    if (registered != list_) {
      hold(false);
      list_.assign(registered.begin(), registered.end());
      hold(true);
    }
    return list_;
  }

  // Empties the snapshot and hands its storage back for the next frame.
  void giveBack(std::vector<InputDelegate*>& storage) {
    hold(false);
    list_.swap(storage);
  }

 private:
  void hold(bool retain) {
    for (InputDelegate* delegate : list_) {
      if (auto* ref = dynamic_cast<cocos2d::Ref*>(delegate)) retain ? ref->retain() : ref->release();
    }
    if (!retain) list_.clear();
  }

  std::vector<InputDelegate*> list_;
};

void dispatch(const InputEvent& event, InputDevice* device, InputDelegate* delegate) {
  switch (event.type) {
    case InputEvent::kConnected:
      delegate->onDeviceConnected(event.moduleId, device);
      break;
    case InputEvent::kDisconnected:
      delegate->onDeviceDisconnected(event.moduleId, device);
      break;
    case InputEvent::kPause:
      delegate->onPausePressed(event.moduleId, device);
      break;
    case InputEvent::kButton:
      if (event.pressed) {
        delegate->onGamepadButtonPressed(event.moduleId, device, static_cast<InputTypes::KeyCodes>(event.code));
      } else {
        delegate->onGamepadButtonReleased(event.moduleId, device, static_cast<InputTypes::KeyCodes>(event.code));
      }
      break;
    case InputEvent::kAxis:
      delegate->onGamepadAxisChanged(event.moduleId, device, static_cast<InputTypes::Axes>(event.code), event.value,
                                     event.previousValue);
      break;
    default:
      break;
  }
}

}  // namespace

void InputManager::updateInstance() {
  if (!isInitialized()) return;
  for (InputConnector* connector : connectors_) connector->update();
  std::vector<InputEvent> events;
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    std::swap(deliveryQueue_, collectingQueue_);
    // The walk works on storage of its own, so a delegate that purges the manager leaves it
    // intact; the storage goes back to the queue afterwards for reuse.
    events.swap(*deliveryQueue_);
  }
  DelegateSnapshot delegates(delegateCopy_);
  InputManager* const self = this;
  for (const InputEvent& event : events) {
    InputConnector* connector = getModule(event.moduleId, true);
    if (!connector) continue;
    // Held for the event, so that neither a delegate, a purge nor a backend thread that
    // replaces the device frees it mid-way.
    InputDevice* device = connector->retainDevice(event.deviceId);
    if (!device) continue;
    for (InputDelegate* delegate : delegates.take(delegateList(event.moduleId))) dispatch(event, device, delegate);
    if (sharedInstance_ != self) {
      // The purge let the connector go, and with it every other holder of the device.
      device->release();
      return;
    }
    if (event.type == InputEvent::kDisconnected) connector->removeDevice(event.deviceId);
    connector->releaseDevice(device);
  }
  events.clear();
  delegates.giveBack(delegateCopy_);
  std::lock_guard<std::mutex> lock(queueLock_);
  // Events posted during the walk went to the collecting queue; this one was left empty.
  deliveryQueue_->swap(events);
}

std::vector<std::string> InputManager::getConnectedDevices(const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector ? connector->getConnectedDevices() : std::vector<std::string>();
}

InputDevice* InputManager::getDefaultDevice(const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector ? connector->getDefaultDevice() : nullptr;
}

std::vector<std::string> InputManager::getDeviceForPlayer(int playerIndex, const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector ? connector->getDeviceForPlayer(playerIndex) : std::vector<std::string>();
}

InputDevice* InputManager::getDeviceForIdentifier(const std::string& deviceId, const std::string& moduleId) {
  return deviceFor(deviceId, moduleId);
}

bool InputManager::isButtonPressed(int playerIndex, InputTypes::KeyCodes key, const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector && connector->isButtonPressed(playerIndex, key);
}

bool InputManager::isButtonPressed(const std::string& deviceId, InputTypes::KeyCodes key, const std::string& moduleId) {
  InputDevice* device = deviceFor(deviceId, moduleId);
  return device && device->isButtonPressed(key);
}

float InputManager::getAxisState(int playerIndex, InputTypes::Axes axis, const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector ? connector->getAxisState(playerIndex, axis) : 0.0f;
}

float InputManager::getAxisState(const std::string& deviceId, InputTypes::Axes axis, const std::string& moduleId) {
  InputDevice* device = deviceFor(deviceId, moduleId);
  return device ? device->getAxisValue(axis) : 0.0f;
}

InputDevice* InputManager::deviceFor(const std::string& deviceId, const std::string& moduleId) {
  InputConnector* connector = moduleForRequest(moduleId);
  return connector ? connector->getDeviceForIdentifier(deviceId) : nullptr;
}

void InputManager::queue(const InputEvent& event) {
  std::lock_guard<std::mutex> lock(queueLock_);
  collectingQueue_->push_back(event);
}

void InputManager::fireOnDeviceConnected(const std::string& moduleId, const std::string& deviceId) {
  queue(InputEvent{InputEvent::kConnected, moduleId, deviceId, 0, false, 0.0f, 0.0f});
}

void InputManager::fireOnDeviceDisconnected(const std::string& moduleId, const std::string& deviceId) {
  queue(InputEvent{InputEvent::kDisconnected, moduleId, deviceId, 0, false, 0.0f, 0.0f});
}

void InputManager::fireOnPauseButtonPressed(const std::string& moduleId, const std::string& deviceId) {
  queue(InputEvent{InputEvent::kPause, moduleId, deviceId, 0, false, 0.0f, 0.0f});
}

void InputManager::fireOnButtonChanged(const std::string& moduleId, const std::string& deviceId,
                                       InputTypes::KeyCodes key, bool pressed) {
  queue(InputEvent{InputEvent::kButton, moduleId, deviceId, key, pressed, 0.0f, 0.0f});
}

void InputManager::fireOnAxisChanged(const std::string& moduleId, const std::string& deviceId, InputTypes::Axes axis,
                                     float value, float previousValue) {
  queue(InputEvent{InputEvent::kAxis, moduleId, deviceId, axis, false, value, previousValue});
}

InputConnector* InputManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::InputBackendDummy(moduleId);
}

bool InputManager::onNativeCallback(int, const std::string&, const std::vector<std::string>&, unsigned long, char*) {
  return false;
}

}  // namespace qzutil
