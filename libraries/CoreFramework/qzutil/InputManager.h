#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/InputConnector.h"
#include "qzinternal/InputEvent.h"
#include "qzutil/InputDelegate.h"
#include "qzutil/InputDevice.h"
#include "qzutil/InputTypes.h"

namespace qzutil {

// The framework's front for game controllers. Connectors and devices post their events from
// any thread; once per frame, on the main thread, the manager hands the events collected since
// the previous frame to its delegates. Two queues alternate, so the queue lock is held only to
// append one event or to swap the queues, never while a delegate runs.
class InputManager : public qzinternal::AbstractManager<InputManager, qzinternal::InputConnector, InputDelegate> {
 public:
  InputManager();
  ~InputManager() override;

  // Installs the per-frame hook, then creates the connectors.
  void init() override;
  // The per-frame hook.
  static void update();
  void updateInstance();

  // Each answers empty before init, and for a module id that names no module.
  std::vector<std::string> getConnectedDevices(const std::string& moduleId);
  InputDevice* getDefaultDevice(const std::string& moduleId);
  std::vector<std::string> getDeviceForPlayer(int playerIndex, const std::string& moduleId);
  InputDevice* getDeviceForIdentifier(const std::string& deviceId, const std::string& moduleId);
  bool isButtonPressed(int playerIndex, InputTypes::KeyCodes key, const std::string& moduleId);
  bool isButtonPressed(const std::string& deviceId, InputTypes::KeyCodes key, const std::string& moduleId);
  float getAxisState(int playerIndex, InputTypes::Axes axis, const std::string& moduleId);
  float getAxisState(const std::string& deviceId, InputTypes::Axes axis, const std::string& moduleId);

  // Any thread; each queues one event for the next delivery.
  void fireOnDeviceConnected(const std::string& moduleId, const std::string& deviceId);
  void fireOnDeviceDisconnected(const std::string& moduleId, const std::string& deviceId);
  void fireOnPauseButtonPressed(const std::string& moduleId, const std::string& deviceId);
  void fireOnButtonChanged(const std::string& moduleId, const std::string& deviceId, InputTypes::KeyCodes key,
                           bool pressed);
  void fireOnAxisChanged(const std::string& moduleId, const std::string& deviceId, InputTypes::Axes axis, float value,
                         float previousValue);

  qzinternal::InputConnector* createDummyConnector(const std::string& moduleId) override;
  // Every native message is ignored, so the handler frees its data.
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  void queue(const qzinternal::InputEvent& event);
  void deliver(const qzinternal::InputEvent& event);
  InputDevice* deviceFor(const std::string& deviceId, const std::string& moduleId);

  std::vector<qzinternal::InputEvent> queueA_;
  std::vector<qzinternal::InputEvent> queueB_;
  std::vector<qzinternal::InputEvent>* deliveryQueue_ = &queueA_;
  std::vector<qzinternal::InputEvent>* collectingQueue_ = &queueB_;
  std::mutex queueLock_;
  // Kept between frames so that steady input allocates nothing: the connectors (fixed once
  // init has run) and the copy of the delegate list each event is delivered to.
  std::vector<qzinternal::InputConnector*> connectors_;
  std::vector<InputDelegate*> delegateCopy_;
};

}  // namespace qzutil
