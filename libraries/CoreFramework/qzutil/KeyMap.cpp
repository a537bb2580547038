/*
 * Keeps four tables from native codes to framework codes: buttons to keys, buttons to axes, axes
 * to axes, and axes to pairs of keys. InputDevice looks its native reports up here and treats a
 * none value as unmapped.
 */
#include "qzutil/KeyMap.h"

namespace qzutil {

namespace {

// Uses find, so a miss adds no entry to the table and yields the caller's none value.
template <class Table, class Value>
Value lookup(const Table& table, int32_t nativeCode, Value none) {
  auto found = table.find(nativeCode);
  return found == table.end() ? none : found->second;
}

}  // namespace

// The map is generic only when both ids are exactly "0000"; one matching id is not enough.
KeyMap::KeyMap(const std::string& vendorId, const std::string& productId, const std::string& name,
               InputTypes::Layouts layout)
    : vendorId_(vendorId),
      productId_(productId),
      name_(name),
      layout_(layout),
      generic_(vendorId == "0000" && productId == "0000") {}

void KeyMap::addButtonMapping(int32_t nativeCode, InputTypes::KeyCodes key) { buttons_[nativeCode] = key; }

void KeyMap::addButtonToAxisMapping(int32_t nativeCode, InputTypes::Axes axis) { buttonsToAxes_[nativeCode] = axis; }

void KeyMap::addAxisMapping(int32_t nativeCode, InputTypes::Axes axis) { axes_[nativeCode] = axis; }

// The negative key belongs to the low end of the axis, the positive key to the high end.
void KeyMap::addAxisToButtonMapping(int32_t nativeCode, InputTypes::KeyCodes negative, InputTypes::KeyCodes positive) {
  axesToButtons_[nativeCode] = AxisToButtonMap{negative, positive};
}

InputTypes::KeyCodes KeyMap::getKeyCode(int32_t nativeCode) const {
  return lookup(buttons_, nativeCode, InputTypes::KEY_NONE);
}

// InputDevice asks this only after getKeyCode has found no key.
InputTypes::Axes KeyMap::getAxisFromButton(int32_t nativeCode) const {
  return lookup(buttonsToAxes_, nativeCode, InputTypes::AXIS_NONE);
}

InputTypes::Axes KeyMap::getAxis(int32_t nativeCode) const { return lookup(axes_, nativeCode, InputTypes::AXIS_NONE); }

AxisToButtonMap KeyMap::getKeyCodeFromAxis(int32_t nativeCode) const {
  return lookup(axesToButtons_, nativeCode, AxisToButtonMap{});
}

}  // namespace qzutil
