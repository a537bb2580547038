#pragma once

#include <functional>
#include <string>

namespace dfplatform {

// What the controller layer asks of SDL, as a table so that tests stand a fake controller in
// its place. Device indices count the joysticks attached now; instance ids name one opened
// controller for as long as it stays attached. Axis values are SDL's raw -32768..32767.
struct GamepadPoll {
  struct Opened {
    int instanceId = -1;
    std::string name;
    bool hasTriggers = false;
    bool hasSticks = false;
  };

  std::function<bool()> available;
  std::function<int()> deviceCount;
  std::function<bool(int deviceIndex)> isGameController;
  std::function<bool(int deviceIndex, Opened* opened)> open;
  std::function<void(int instanceId)> close;
  std::function<bool(int instanceId, int button)> button;
  std::function<int(int instanceId, int axis)> axis;

  // The table over SDL's game-controller functions.
  static GamepadPoll sdl();
};

}  // namespace dfplatform
