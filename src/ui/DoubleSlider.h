#pragma once

#include <string>

#include "ui/buttons/MenuButton.h"

namespace cocos2d {
class ProgressTimer;
class Sprite;
}  // namespace cocos2d

class DoubleSlider;

class DoubleSliderDelegate {
 public:
  virtual ~DoubleSliderDelegate() = default;
  virtual void onValueChanged(DoubleSlider* slider) = 0;
  virtual void onFinishedDrag(DoubleSlider* slider) = 0;
};

// A range slider: two knobs on one track with a band between them. A touch moves the nearer
// knob (ties go to the second); a touch between knobs closer than their starting gap moves
// nothing, and dragging from there pushes the other knob along at that gap.
class DoubleSlider : public MenuButton {
 public:
  static DoubleSlider* createDoubleSlider(float first, float second, const std::string& iconName);
  bool initDoubleSlider(float first, float second, const std::string& iconName);
  ~DoubleSlider() override;

  void setCurrentValue(float first, float second);
  // Knob positions in the slider's own space; each value is clamped on its own.
  void updateCurrentValue(float x1, float x2);
  void updateButtonSprites(bool pressed, cocos2d::Sprite* icon, cocos2d::Sprite* knob);
  void setSliderDelegate(DoubleSliderDelegate* delegate) { delegate_ = delegate; }
  void cancelAndStoleTouch(cocos2d::Touch* touch, cocos2d::Event* event);
  float getFirstValue() const { return firstValue_; }
  float getSecondValue() const { return secondValue_; }
  float getGap() const { return gap_; }
  cocos2d::Sprite* getFirstKnob() const { return firstKnob_; }
  cocos2d::Sprite* getSecondKnob() const { return secondKnob_; }
  cocos2d::Sprite* getBand() const { return band_; }

  void onEnter() override;
  void onExit() override;
  GLubyte getOpacity() const override;
  void setOpacity(GLubyte opacity) override;
  const cocos2d::Color3B& getDisplayedColor() const override { return getColor(); }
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
  float valueAt(float x) const;
  bool touchArea(const cocos2d::Vec2& point, bool horizontalOnly) const;
  void notifyChanged();

  cocos2d::Sprite* band_ = nullptr;
  bool firstSideLock_ = false;
  bool secondSideLock_ = false;
  float gap_ = 0.0f;
  float leftMargin_ = 0.0f;
  float rightMargin_ = 0.0f;
  float firstValue_ = 0.0f;
  float secondValue_ = 0.0f;
  std::string iconName_;
  cocos2d::Sprite* track_ = nullptr;
  cocos2d::Sprite* firstIcon_ = nullptr;
  cocos2d::Sprite* secondIcon_ = nullptr;
  cocos2d::Sprite* firstKnob_ = nullptr;
  cocos2d::Sprite* secondKnob_ = nullptr;
  cocos2d::ProgressTimer* fill_ = nullptr;
  DoubleSliderDelegate* delegate_ = nullptr;
  float touchMarginH_ = 20.0f;
  float touchMarginV_ = 0.0f;
};
