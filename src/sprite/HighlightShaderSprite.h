#pragma once

#include "2d/Sprite.h"
#include "base/Types.h"

// The outline drawn around a highlighted unit. The unit sets its border colour (the node
// colour), its inner colour, whether it pulses, its border width and the inner border's share.
class HighlightShaderSprite : public cocos2d::Sprite {
 public:
  // Autoreleased; an empty sprite until given a frame.
  static HighlightShaderSprite* create();

  void setInnerColor(const cocos2d::Color4B& color) { innerColor_ = color; }
  const cocos2d::Color4B& getInnerColor() const { return innerColor_; }
  void setAnimated(bool animated) { animated_ = animated; }
  bool getAnimated() const { return animated_; }
  void setBorderWidth(int width) { borderWidth_ = width; }
  int getBorderWidth() const { return borderWidth_; }
  void setInnerBorderPerc(float share) { innerBorderPerc_ = share; }
  float getInnerBorderPerc() const { return innerBorderPerc_; }

 private:
  cocos2d::Color4B innerColor_;
  bool animated_ = false;
  int borderWidth_ = 0;
  float innerBorderPerc_ = 0;
};
