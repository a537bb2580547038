#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Ref.h"
#include "qzutil/AxisToButtonMap.h"
#include "qzutil/InputTypes.h"

namespace qzutil {

// Translates one controller family's native button and axis codes into the framework's codes.
// Adding a mapping for a native code that has one already replaces it.
class KeyMap : public cocos2d::Ref {
 public:
  // The trigger axes of the map already deliver 0 to 1, so the device does not rescale them.
  static constexpr int kFlagTriggersUnsigned = 1;

  KeyMap(const std::string& vendorId, const std::string& productId, const std::string& name,
         InputTypes::Layouts layout);

  void addButtonMapping(int32_t nativeCode, InputTypes::KeyCodes key);
  void addButtonToAxisMapping(int32_t nativeCode, InputTypes::Axes axis);
  void addAxisMapping(int32_t nativeCode, InputTypes::Axes axis);
  void addAxisToButtonMapping(int32_t nativeCode, InputTypes::KeyCodes negative, InputTypes::KeyCodes positive);

  // 0 (or the pair 0, 0) for a native code without an entry.
  InputTypes::KeyCodes getKeyCode(int32_t nativeCode) const;
  InputTypes::Axes getAxisFromButton(int32_t nativeCode) const;
  InputTypes::Axes getAxis(int32_t nativeCode) const;
  AxisToButtonMap getKeyCodeFromAxis(int32_t nativeCode) const;

  void setFlags(int flags) { flags_ = flags; }
  // True when every bit of the mask is set.
  bool hasFlag(int mask) const { return (flags_ & mask) == mask; }
  int getFlags() const { return flags_; }

  const std::string& getVendorId() const { return vendorId_; }
  const std::string& getProductId() const { return productId_; }
  const std::string& getName() const { return name_; }
  InputTypes::Layouts getLayout() const { return layout_; }
  // Vendor and product id both "0000".
  bool isGeneric() const { return generic_; }

 private:
  std::string vendorId_;
  std::string productId_;
  std::string name_;
  std::map<int32_t, InputTypes::KeyCodes> buttons_;
  std::map<int32_t, InputTypes::Axes> buttonsToAxes_;
  std::map<int32_t, InputTypes::Axes> axes_;
  std::map<int32_t, AxisToButtonMap> axesToButtons_;
  int flags_ = 0;
  InputTypes::Layouts layout_;
  bool generic_;
};

}  // namespace qzutil
