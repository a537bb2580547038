/*
 * Stands in for the SDL controller calls with plain maps that a test fills. poll() builds a table
 * of functions that read those maps at each call, so a change made later is seen by the next poll.
 * The functions keep a pointer to this object, which must therefore outlive the table's use.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "gamepad/GamepadPoll.h"

namespace inputtest {

// Controllers as a test attaches them: what SDL would answer for each device index, and the
// button and raw axis states the polls read.
struct FakePads {
  struct Device {
    dfplatform::GamepadPoll::Opened opened;
    bool gameController = true;
  };

  // Keyed by device index, whereas buttons and axes are keyed by instance id and then by button or
  // axis number.
  std::map<int, Device> byIndex;
  std::map<std::pair<int, int>, bool> buttons;
  std::map<std::pair<int, int>, int> axes;
  int opens = 0;
  int closes = 0;

  // A pad that is not extended has neither triggers nor sticks. Attaching at an index already in
  // use replaces that device.
  void attach(int index, int instanceId, const std::string& name, bool extended = true, bool gameController = true) {
    Device device;
    device.opened.instanceId = instanceId;
    device.opened.name = name;
    device.opened.hasTriggers = extended;
    device.opened.hasSticks = extended;
    device.gameController = gameController;
    byIndex[index] = device;
  }

  dfplatform::GamepadPoll poll() {
    dfplatform::GamepadPoll table;
    table.available = [] { return true; };
    // The highest index plus one, so gaps count: a single pad at index 1 gives 2, and index 0 then
    // answers as no game controller.
    table.deviceCount = [this] { return byIndex.empty() ? 0 : byIndex.rbegin()->first + 1; };
    table.isGameController = [this](int index) {
      auto found = byIndex.find(index);
      return found != byIndex.end() && found->second.gameController;
    };
    table.open = [this](int index, dfplatform::GamepadPoll::Opened* opened) {
      auto found = byIndex.find(index);
      if (found == byIndex.end()) return false;
      ++opens;
      *opened = found->second.opened;
      return true;
    };
    table.close = [this](int) { ++closes; };
    table.button = [this](int id, int button) {
      auto found = buttons.find({id, button});
      return found != buttons.end() && found->second;
    };
    table.axis = [this](int id, int axis) {
      auto found = axes.find({id, axis});
      return found == axes.end() ? 0 : found->second;
    };
    return table;
  }
};

}  // namespace inputtest
