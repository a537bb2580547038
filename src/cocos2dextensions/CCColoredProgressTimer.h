#pragma once

#include "2d/ProgressTimer.h"

// A progress timer whose colour and opacity are those of the sprite it shows: every colour and
// opacity call goes to that sprite and is answered from it, so a tint or fade run on the timer
// (or cascaded into it) shows on the drawn bar.
class CCColoredProgressTimer : public cocos2d::ProgressTimer {
 public:
  // Autoreleased; null when the image cannot be loaded.
  static CCColoredProgressTimer* progressWithFile(const char* file);

  GLubyte getOpacity() const override;
  GLubyte getDisplayedOpacity() const override;
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte parentOpacity) override;
  bool isCascadeOpacityEnabled() const override;
  void setCascadeOpacityEnabled(bool enabled) override;
  const cocos2d::Color3B& getColor() const override;
  const cocos2d::Color3B& getDisplayedColor() const override;
  void setColor(const cocos2d::Color3B& color) override;
  void updateDisplayedColor(const cocos2d::Color3B& parentColor) override;
  bool isCascadeColorEnabled() const override;
  void setCascadeColorEnabled(bool enabled) override;
  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override;

 protected:
  CCColoredProgressTimer() = default;
};
