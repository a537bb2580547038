#pragma once

#include <string>

#include "qzutil/InputTypes.h"
#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class ProgressTimer;
class Sprite;
}  // namespace cocos2d

class VolumeSlider;

class VolumeSliderDelegate {
 public:
  virtual ~VolumeSliderDelegate() = default;
  virtual void onValueChanged(VolumeSlider* slider) = 0;
  virtual void onFinishedDrag(VolumeSlider* slider) = 0;
  virtual void onFinishedButtonPress(VolumeSlider* /*slider*/, qzutil::InputTypes::KeyCodes /*key*/) {}
};

// A horizontal slider with one knob reporting a value in 0..1: a track ("Slider"), a knob
// ("ButtonOpt", "…Pressed" while dragged, "…Select" while hovered), a fill growing from the left
// and an optional icon on the knob. It takes touches itself (20 points either side of the track,
// whatever the UI block says) and tells its delegate of every change and of each drag's end.
//
//   auto* music = VolumeSlider::createWithValues(profile->getMusicVolume(), "");
//   music->setSliderDelegate(this);
class VolumeSlider : public MenuButton {
 public:
  static VolumeSlider* createWithValues(float value, const std::string& iconName);
  bool initWithValues(float value, const std::string& iconName);
  ~VolumeSlider() override;

  // Moves the knob without telling the delegate; clamped to 0..1.
  void setCurrentValue(float value);
  float getCurrentValue() const { return value_; }
  void setSliderDelegate(VolumeSliderDelegate* delegate) { delegate_ = delegate; }
  void setIsSnapSlider(bool snap) { isSnapSlider_ = snap; }
  bool getIsSnapSlider() const { return isSnapSlider_; }
  // x in the slider's own space (the track starts at 0).
  void updateCurrentValue(float x);
  void updateButtonSprites(bool pressed);
  float getLeftMargin() const { return leftMargin_; }
  float getRightMargin() const { return rightMargin_; }
  cocos2d::Sprite* getKnob() const { return knob_; }
  cocos2d::Sprite* getIcon() const { return icon_; }
  cocos2d::ProgressTimer* getFill() const { return fill_; }

  // Controller input: acts only while the slider has focus.
  void onGamepadButtonPressed(const std::string& name, int device, qzutil::InputTypes::KeyCodes key);
  void onGamepadButtonReleased(const std::string& name, int device, qzutil::InputTypes::KeyCodes key);
  void onGamepadAxisChanged(const std::string& name, int device, qzutil::InputTypes::Axes axis, float newValue,
                            float oldValue);
  void onDeviceConnected(const std::string& /*name*/, int /*device*/) {}
  void onDeviceDisconnected(const std::string& /*name*/, int /*device*/) {}
  void onPausePressed(const std::string& /*name*/, int /*device*/) {}
  void claimTouch(cocos2d::Touch*) {}
  void cancelAndStoleTouch(cocos2d::Touch* touch, cocos2d::Event* event);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override { return getOpacity(); }
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setCascadeOpacityEnabled(bool) override {}
  const cocos2d::Color3B& getColor() const override { return cocos2d::Color3B::WHITE; }
  const cocos2d::Color3B& getDisplayedColor() const override { return getColor(); }
  void setColor(const cocos2d::Color3B&) override {}
  void updateDisplayedColor(const cocos2d::Color3B&) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void setCascadeColorEnabled(bool) override {}
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void highlightStart() override;
  void highlightEnd() override;

 private:
  float usableLength() const;
  bool touchArea(const cocos2d::Vec2& point, bool horizontalOnly) const;
  void notifyChanged();
  void notifyFinished();

  float leftMargin_ = 0.0f;
  float rightMargin_ = 0.0f;
  float value_ = 0.0f;
  cocos2d::Sprite* track_ = nullptr;
  cocos2d::Sprite* knob_ = nullptr;
  cocos2d::Sprite* icon_ = nullptr;
  cocos2d::ProgressTimer* fill_ = nullptr;
  VolumeSliderDelegate* delegate_ = nullptr;
  std::string iconName_;
  float touchMarginH_ = 20.0f;
  float touchMarginV_ = 0.0f;
  float stickValue_ = 0.0f;
  bool isSnapSlider_ = false;
  float snapPause_ = -1.0f;
};
