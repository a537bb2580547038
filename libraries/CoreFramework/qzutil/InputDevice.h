#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "qzutil/InputTypes.h"
#include "qzutil/KeyMap.h"

namespace qzutil {

// One game controller: its key states and axis values in framework codes, its player index and
// the key map that translates its native codes. Every real change is queued with the input
// manager; a repeated state queues nothing.
class InputDevice : public cocos2d::Ref {
 public:
  // The key map is retained when not null.
  InputDevice(const std::string& moduleId, const std::string& identifier, const std::string& name,
              const std::string& vendorId, const std::string& productId, KeyMap* keyMap);
  ~InputDevice() override;

  virtual bool isButtonPressed(InputTypes::KeyCodes key) const;
  virtual float getAxisValue(InputTypes::Axes axis) const;

  const std::string& getDeviceName() const { return name_; }
  const std::string& getIdentifier() const { return identifier_; }
  const std::string& getVendorId() const { return vendorId_; }
  const std::string& getProductId() const { return productId_; }
  const std::string& getModuleIdentifier() const { return moduleId_; }
  InputTypes::Layouts getLayout() const;
  bool hasDefaultKeymap() const;
  KeyMap* getKeyMap() const { return keyMap_; }
  int32_t getPlayerIndex() const { return playerIndex_; }
  void setPlayerIndex(int32_t playerIndex) { playerIndex_ = playerIndex; }

  // A native button or axis, through the key map.
  void pressButton(int32_t nativeCode, bool pressed);
  void axisChanged(int32_t nativeCode, float value);

  // A framework key or axis. Axes 5 and 6 are rescaled from -1..1 to 0..1 unless the map's
  // triggers already deliver 0..1; axes 2 and 4 are negated.
  void doButtonChange(InputTypes::KeyCodes key, bool pressed);
  void doAxisChange(InputTypes::Axes axis, float value);

  // Every axis back to 0, then every key released, each change queued.
  void resetDevice();
  void refreshKeymap(KeyMap* keyMap);

  // An axis-to-buttons axis presses its negative key at this value or below, its positive key
  // at the negated value or above.
  static constexpr float kAxisButtonThreshold = -0.75f;

 private:
  std::string moduleId_;
  std::string name_;
  int32_t playerIndex_ = 0;
  std::string identifier_;
  std::string vendorId_;
  std::string productId_;
  std::array<bool, InputTypes::kLastKeyCode + 1> keys_{};
  std::array<float, InputTypes::kLastAxis + 1> axes_{};
  KeyMap* keyMap_ = nullptr;
};

}  // namespace qzutil
