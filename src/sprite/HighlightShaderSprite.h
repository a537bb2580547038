#pragma once

#include <string>

#include "2d/Sprite.h"
#include "base/Types.h"
#include "math/Rect.h"
#include "math/Vec2.h"

namespace cocos2d {
class GLProgramState;
class SpriteFrame;
}  // namespace cocos2d

// The outline drawn around a highlighted unit. The unit sets its border colour (the node
// colour), its inner colour, whether it pulses, its border width and the inner border's share.
// The outline shader reads the frame's rectangle inside its sheet, grown by the border, so the
// glow may spill over the frame's edge but never past the sheet's. Without the outline program
// the sprite draws plainly and does not pulse.
class HighlightShaderSprite : public cocos2d::Sprite {
 public:
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_X;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_Y;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_DELTA;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_INNER_COLOR;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_BOTTOM_LEFT;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_TOP_RIGHT;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFORM_BORDER_WIDTH;
  static const std::string HIGHLIGHT_SHADER_SPRITE_UNIFROM_INNER_BORDER_PERC;

  // What draw hands the outline program.
  struct Uniforms {
    float pixelSizeX = 0;
    float pixelSizeY = 0;
    float delta = 0;
    cocos2d::Color4F innerColor;
    cocos2d::Vec2 bottomLeft;
    cocos2d::Vec2 topRight;
    int borderWidth = 0;
    float innerBorderPerc = 0;
  };

  // Autoreleased; an empty sprite until given a frame.
  static HighlightShaderSprite* create();
  // Autoreleased; null for a null frame or a failed initialisation.
  static HighlightShaderSprite* createWithSpriteFrame(cocos2d::SpriteFrame* frame);

  bool initWithTexture(cocos2d::Texture2D* texture, const cocos2d::Rect& rect, bool rotated) override;
  void setSpriteFrame(cocos2d::SpriteFrame* frame) override;
  using cocos2d::Sprite::setSpriteFrame;
  void update(float dt) override;
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;

  // Off also turns the pulse upwards, so the glow settles at full strength.
  void setAnimated(bool animated);
  bool isAnimated() const { return animated_; }
  bool getAnimated() const { return animated_; }
  void setInnerColor(const cocos2d::Color4B& color);
  cocos2d::Color4B getInnerColor() const;
  void setBorderWidth(int width) { borderWidth_ = width; }
  int getBorderWidth() const { return borderWidth_; }
  void setInnerBorderPerc(float share) { innerBorderPerc_ = share; }
  float getInnerBorderPerc() const { return innerBorderPerc_; }

  float getDelta() const { return delta_; }
  bool isRising() const { return rising_; }
  // Null while the sprite draws with the engine's own program.
  cocos2d::GLProgramState* getHighlightProgramState() const { return programState_; }
  const cocos2d::Rect& getFrameRect() const { return frameRect_; }
  // The values for the current frame, texture and pulse.
  Uniforms computeUniforms() const;

 protected:
  HighlightShaderSprite() = default;

 private:
  void keepFrameRect(cocos2d::SpriteFrame* frame);

  cocos2d::GLProgramState* programState_ = nullptr;
  float delta_ = 0;
  bool rising_ = true;
  bool animated_ = true;
  int borderWidth_ = 8;
  float innerBorderPerc_ = 0.3f;
  cocos2d::Color4F innerColor_{0, 0, 0, 0};
  cocos2d::Rect frameRect_;
};
