/*
 * Turns controller buttons, the pause button and stick positions into key-down and key-up events
 * queued on the game's view. The device callbacks look up an action in the map and pass it to
 * hold, which resolves the bound key; letGo works from the stored key alone. Two tables must stay
 * in step: held_ remembers the key behind each held control, and holders_ counts the controls on
 * each key.
 */
#include "util/ControllerKeys.h"

#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "platform/GLView.h"
#include "platform/InputEvent.h"
#include "qzutil/InputDevice.h"
#include "qzutil/InputManager.h"

namespace dunefront {

ControllerKeys& ControllerKeys::shared() {
  static ControllerKeys keys;
  return keys;
}

void ControllerKeys::listen() {
  // A second call neither reloads the map nor registers the delegate twice.
  if (listening_) return;
  map_ = ControllerKeyMap::load();
  qzutil::InputManager::sharedInstance()->addDelegate(this, "");
  listening_ = true;
}

void ControllerKeys::stop() {
  if (!listening_) return;
  while (!held_.empty()) letGoAll(held_.begin()->first);
  if (qzutil::InputManager::hasInstance()) qzutil::InputManager::sharedInstance()->removeDelegate(this, "");
  listening_ = false;
}

size_t ControllerKeys::heldCount() const {
  size_t count = 0;
  for (const auto& device : held_) count += device.second.size();
  return count;
}

int ControllerKeys::keyFor(int action) {
  if (action == ControllerKeyMap::kBack) return static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_BACK);
  // Guards the cast to KeyAction below. The 0 returned here means "no key", which hold takes as
  // nothing to press.
  if (action < 0 || action >= KEY_ACTION_COUNT) return 0;
  return PlayerProfile::sharedInstance()->getKeyBindings().getKeyFor(static_cast<KeyAction>(action));
}

void ControllerKeys::sendKey(int keyCode, bool down) {
  if (!cocos2d::Director::hasInstance()) return;
  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  if (view == nullptr) return;
  view->queueDeviceEvent(
      cocos2d::InputEvent::key(down ? cocos2d::InputEvent::Kind::KEY_DOWN : cocos2d::InputEvent::Kind::KEY_UP, keyCode));
}

void ControllerKeys::hold(const std::string& device, int control, int action) {
  std::map<int, int>& controls = held_[device];
  // A repeated press report must not raise the key's count again, or one release would leave the
  // key down.
  if (controls.count(control)) return;
  const int key = keyFor(action);
  if (key == 0) {
    // The lookup above made an entry for the device; an empty one is taken out again.
    if (controls.empty()) held_.erase(device);
    return;
  }
  // The key itself is stored, not the action, so a key rebound during the press still gets its own
  // release.
  controls[control] = key;
  // With two buttons on one key the count goes 0, 1, 2 and the key goes down once; releases take
  // it 2, 1, 0 and the key goes up at 0.
  if (holders_[key]++ == 0) sendKey(key, true);
}

void ControllerKeys::letGo(const std::string& device, int control) {
  auto deviceEntry = held_.find(device);
  if (deviceEntry == held_.end()) return;
  auto controlEntry = deviceEntry->second.find(control);
  if (controlEntry == deviceEntry->second.end()) return;
  const int key = controlEntry->second;
  deviceEntry->second.erase(controlEntry);
  if (deviceEntry->second.empty()) held_.erase(deviceEntry);
  auto holders = holders_.find(key);
  if (holders != holders_.end() && --holders->second <= 0) {
    holders_.erase(holders);
    sendKey(key, false);
  }
}

void ControllerKeys::letGoAll(const std::string& device) {
  auto deviceEntry = held_.find(device);
  if (deviceEntry == held_.end()) return;
  // Walks a copy, because letGo erases from the device's own map.
  std::map<int, int> controls = deviceEntry->second;
  for (const auto& control : controls) letGo(device, control.first);
  held_.erase(device);
}

void ControllerKeys::onDeviceConnected(const std::string&, qzutil::InputDevice*) {}

void ControllerKeys::onDeviceDisconnected(const std::string&, qzutil::InputDevice* device) {
  if (device != nullptr) letGoAll(device->getIdentifier());
}

void ControllerKeys::onPausePressed(const std::string&, qzutil::InputDevice* device) {
  // The pause button reports only its press: its key goes down and up at once.
  if (device == nullptr) return;
  const int action = map_.actionForButton(ControllerKeyMap::kPauseButton);
  if (action == ControllerKeyMap::kNone) return;
  // When another control already holds the same key, the count goes 1, 2, 1 and no event is sent.
  hold(device->getIdentifier(), ControllerKeyMap::kPauseButton, action);
  letGo(device->getIdentifier(), ControllerKeyMap::kPauseButton);
}

void ControllerKeys::onGamepadButtonPressed(const std::string&, qzutil::InputDevice* device,
                                            qzutil::InputTypes::KeyCodes key) {
  if (device == nullptr) return;
  const int action = map_.actionForButton(key);
  if (action != ControllerKeyMap::kNone) hold(device->getIdentifier(), key, action);
}

void ControllerKeys::onGamepadButtonReleased(const std::string&, qzutil::InputDevice* device,
                                             qzutil::InputTypes::KeyCodes key) {
  if (device != nullptr) letGo(device->getIdentifier(), key);
}

void ControllerKeys::onGamepadAxisChanged(const std::string&, qzutil::InputDevice* device,
                                          qzutil::InputTypes::Axes axis, float value, float) {
  if (device == nullptr) return;
  const ControllerKeyMap::AxisActions actions = map_.actionsForAxis(axis);
  if (actions.negative == ControllerKeyMap::kNone && actions.positive == ControllerKeyMap::kNone) return;
  const std::string& id = device->getIdentifier();
  // Exactly half travel counts as held. For axis 1, a value of -0.7 holds control 102; a swing to
  // 0.6 lets 102 go and holds 103.
  const bool negative = value <= -kStickThreshold;
  const bool positive = value >= kStickThreshold;
  // The side let go first, so a swing from one side to the other never holds both.
  if (!negative) letGo(id, axisControl(axis, false));
  if (!positive) letGo(id, axisControl(axis, true));
  if (negative && actions.negative != ControllerKeyMap::kNone) hold(id, axisControl(axis, false), actions.negative);
  if (positive && actions.positive != ControllerKeyMap::kNone) hold(id, axisControl(axis, true), actions.positive);
}

}  // namespace dunefront
