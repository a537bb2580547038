#pragma once

#include <map>
#include <string>

#include "qzutil/InputDelegate.h"
#include "util/ControllerKeyMap.h"

namespace dunefront {

// A game controller plays the game as the keyboard does: each control that the controller map
// gives an action presses and releases the key the key settings bind to that action (the back
// key for "BACK"), through the window's own input queue. So every scene, popup and guard that
// hears keys hears the controller alike (a cut scene, a replay and a computer turn hold it back
// as they hold keys back), and a recording keeps the keys it played.
//
// A stick is a pair of keys: pushed past half way to one side it holds that side's key. Two
// controls that share a key hold it until both let go; a controller pulled out lets go of
// everything it held.
class ControllerKeys : public qzutil::InputDelegate {
 public:
  // A stick beyond this share of its travel holds its key.
  static constexpr float kStickThreshold = 0.5f;

  static ControllerKeys& shared();

  // Reads the controller map and hears the input manager from now on.
  void listen();
  // Lets go of every held key and stops hearing.
  void stop();
  bool isListening() const { return listening_; }

  void setMap(const ControllerKeyMap& map) { map_ = map; }
  const ControllerKeyMap& map() const { return map_; }
  // How many controls hold keys now.
  size_t heldCount() const;

  void onDeviceConnected(const std::string& moduleId, qzutil::InputDevice* device) override;
  void onDeviceDisconnected(const std::string& moduleId, qzutil::InputDevice* device) override;
  void onPausePressed(const std::string& moduleId, qzutil::InputDevice* device) override;
  void onGamepadButtonPressed(const std::string& moduleId, qzutil::InputDevice* device,
                              qzutil::InputTypes::KeyCodes key) override;
  void onGamepadButtonReleased(const std::string& moduleId, qzutil::InputDevice* device,
                               qzutil::InputTypes::KeyCodes key) override;
  void onGamepadAxisChanged(const std::string& moduleId, qzutil::InputDevice* device, qzutil::InputTypes::Axes axis,
                            float value, float previousValue) override;

 private:
  ControllerKeys() = default;

  // A control of one device: a button's key code, or one side of an axis.
  static int axisControl(int axis, bool positive) { return 100 + axis * 2 + (positive ? 1 : 0); }
  void hold(const std::string& device, int control, int action);
  void letGo(const std::string& device, int control);
  void letGoAll(const std::string& device);
  static int keyFor(int action);
  static void sendKey(int keyCode, bool down);

  ControllerKeyMap map_;
  bool listening_ = false;
  // Per device, the key each held control holds.
  std::map<std::string, std::map<int, int>> held_;
  // Per key, how many controls hold it.
  std::map<int, int> holders_;
};

}  // namespace dunefront
