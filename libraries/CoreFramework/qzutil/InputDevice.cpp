/*
 * Translates a controller's native button and axis reports into framework codes through the key
 * map, keeps the latest state of each, and queues an event with the input manager when that state
 * changes. pressButton and axisChanged do the translating; doButtonChange and doAxisChange check
 * the range, compare, store and queue. Delegates hear of a change later, when the manager delivers
 * its queue.
 */
#include "qzutil/InputDevice.h"

#include "qzutil/InputManager.h"

namespace qzutil {

InputDevice::InputDevice(const std::string& moduleId, const std::string& identifier, const std::string& name,
                         const std::string& vendorId, const std::string& productId, KeyMap* keyMap)
    : moduleId_(moduleId),
      name_(name),
      identifier_(identifier),
      vendorId_(vendorId),
      productId_(productId),
      keyMap_(keyMap) {
  if (keyMap_) keyMap_->retain();
}

InputDevice::~InputDevice() {
  if (keyMap_) keyMap_->release();
}

bool InputDevice::isButtonPressed(InputTypes::KeyCodes key) const {
  const int index = static_cast<int>(key);
  return index >= 0 && index <= InputTypes::kLastKeyCode && keys_[index];
}

float InputDevice::getAxisValue(InputTypes::Axes axis) const {
  const int index = static_cast<int>(axis);
  return index >= 0 && index <= InputTypes::kLastAxis ? axes_[index] : 0.0f;
}

InputTypes::Layouts InputDevice::getLayout() const { return keyMap_ ? keyMap_->getLayout() : InputTypes::LAYOUT_NONE; }

bool InputDevice::hasDefaultKeymap() const { return keyMap_ && keyMap_->isGeneric(); }

void InputDevice::pressButton(int32_t nativeCode, bool pressed) {
  if (!keyMap_) return;
  // KEY_NONE is 0, so a code without a key falls through to the axis table; a code in both tables
  // acts as a key.
  if (const InputTypes::KeyCodes key = keyMap_->getKeyCode(nativeCode)) {
    doButtonChange(key, pressed);
  } else if (const InputTypes::Axes axis = keyMap_->getAxisFromButton(nativeCode)) {
    // Released is -1, the rest position of a signed trigger: doAxisChange turns -1 into 0 and 1
    // into 1 for it.
    doAxisChange(axis, pressed ? 1.0f : -1.0f);
  }
}

void InputDevice::axisChanged(int32_t nativeCode, float value) {
  if (!keyMap_) return;
  if (const InputTypes::Axes axis = keyMap_->getAxis(nativeCode)) {
    doAxisChange(axis, value);
    return;
  }
  const AxisToButtonMap keys = keyMap_->getKeyCodeFromAxis(nativeCode);
  // A pair with only one key set is ignored as a whole.
  if (!keys.negative || !keys.positive) return;
  // Both keys are set on every report, since an axis can jump from one end to the other: -0.8
  // holds the negative key, 0.8 the positive one, 0.2 neither.
  if (value <= kAxisButtonThreshold) {
    doButtonChange(keys.negative, true);
    doButtonChange(keys.positive, false);
  } else if (value >= -kAxisButtonThreshold) {
    doButtonChange(keys.negative, false);
    doButtonChange(keys.positive, true);
  } else {
    doButtonChange(keys.negative, false);
    doButtonChange(keys.positive, false);
  }
}

void InputDevice::doButtonChange(InputTypes::KeyCodes key, bool pressed) {
  const int index = static_cast<int>(key);
  if (index < 0 || index > InputTypes::kLastKeyCode || keys_[index] == pressed) return;
  keys_[index] = pressed;
  InputManager::sharedInstance()->fireOnButtonChanged(moduleId_, identifier_, key, pressed);
}

void InputDevice::doAxisChange(InputTypes::Axes axis, float value) {
  const int index = static_cast<int>(axis);
  if (index < 0 || index > InputTypes::kLastAxis) return;
  const bool trigger = axis == InputTypes::AXIS_LEFT_TRIGGER || axis == InputTypes::AXIS_RIGHT_TRIGGER;
  if (trigger && !(keyMap_ && keyMap_->hasFlag(KeyMap::kFlagTriggersUnsigned))) value = (value + 1.0f) * 0.5f;
  if (axis == InputTypes::AXIS_LEFT_Y || axis == InputTypes::AXIS_RIGHT_Y) value = -value;
  const float previous = axes_[index];
  // Compared after the conversion, as axes_ holds converted values. A centred stick's negated 0 is
  // -0, which equals 0 and queues nothing.
  if (previous == value) return;
  axes_[index] = value;
  InputManager::sharedInstance()->fireOnAxisChanged(moduleId_, identifier_, axis, value, previous);
}

void InputDevice::resetDevice() {
  for (int axis = InputTypes::kFirstAxis; axis <= InputTypes::kLastAxis; ++axis) {
    doAxisChange(static_cast<InputTypes::Axes>(axis), 0.0f);
  }
  // Keys that are already up queue nothing, so only held ones report a release.
  for (int key = InputTypes::kFirstKeyCode; key <= InputTypes::kLastKeyCode; ++key) {
    doButtonChange(static_cast<InputTypes::KeyCodes>(key), false);
  }
}

void InputDevice::refreshKeymap(KeyMap* keyMap) {
  if (keyMap == keyMap_) return;
  // The new map is retained before the old one is let go. Stored keys and axes stay as they are,
  // and the switch queues no event.
  if (keyMap) keyMap->retain();
  if (keyMap_) keyMap_->release();
  keyMap_ = keyMap;
}

}  // namespace qzutil
