/*
 * Draws a sprite through an outline shader whose strength pulses over time. Initialisation picks
 * the shader program, update moves delta_ up and down, and draw turns the current frame, texture,
 * colours and pulse into uniforms before handing over to the base sprite. The frame's pixel
 * rectangle is kept aside whenever a frame is set, because the shader needs the frame's place
 * inside its sheet. Without a program, update and the uniform step do nothing.
 */
#include "sprite/HighlightShaderSprite.h"

#include <algorithm>
#include <cmath>

#include "2d/SpriteFrame.h"
#include "math/Vec4.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"

// The program state finds uniforms by these strings, so each must equal the name declared in the
// shader source letter for letter.
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_X = "pixelSizeX";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_Y = "pixelSizeY";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_DELTA = "delta";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_INNER_COLOR = "u_innerColor";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_BOTTOM_LEFT = "u_bottomLeft";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_TOP_RIGHT = "u_topRight";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFORM_BORDER_WIDTH = "u_borderWith";
const std::string HighlightShaderSprite::HIGHLIGHT_SHADER_SPRITE_UNIFROM_INNER_BORDER_PERC = "u_innerBorderPerc";

namespace {

// The pulse swings between these two limits, and a sprite that is not animated rests at kSteady
// between them.
constexpr float kPulseTop = 1.2f;
constexpr float kPulseBottom = 0.5f;
constexpr float kSteady = 1.0f;

}  // namespace

HighlightShaderSprite* HighlightShaderSprite::create() {
  auto* sprite = new HighlightShaderSprite();
  if (!sprite->init()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

HighlightShaderSprite* HighlightShaderSprite::createWithSpriteFrame(cocos2d::SpriteFrame* frame) {
  if (!frame) {
    return nullptr;
  }
  auto* sprite = new HighlightShaderSprite();
  if (!sprite->initWithSpriteFrame(frame)) {
    delete sprite;
    return nullptr;
  }
  sprite->keepFrameRect(frame);
  sprite->autorelease();
  return sprite;
}

bool HighlightShaderSprite::initWithTexture(cocos2d::Texture2D* texture, const cocos2d::Rect& rect, bool rotated) {
  const bool ok = cocos2d::Sprite::initWithTexture(texture, rect, rotated);
  cocos2d::GLProgramState* state =
      cocos2d::GLProgramState::getOrCreateWithShaders("shaders/unit_highlight.vert", "shaders/unit_highlight.frag", "");
  // The second pair is tried only when the first gives no state. If both fail, the result is still
  // that of the base initialisation, so the sprite remains usable without the outline.
  if (!state) {
    state = cocos2d::GLProgramState::getOrCreateWithShaders("shaders/unit_highlight2.vert",
                                                            "shaders/unit_highlight2.frag", "");
  }
  programState_ = state;
  if (state) {
    setGLProgramState(state);
  }
  return ok;
}

void HighlightShaderSprite::setSpriteFrame(cocos2d::SpriteFrame* frame) {
  cocos2d::Sprite::setSpriteFrame(frame);
  keepFrameRect(frame);
}

void HighlightShaderSprite::keepFrameRect(cocos2d::SpriteFrame* frame) {
  if (frame) {
    // Kept in pixels because computeUniforms divides by the texture's pixel size. A null frame
    // leaves the previous rectangle in place.
    frameRect_ = frame->getRectInPixels();
  }
}

void HighlightShaderSprite::setAnimated(bool animated) {
  animated_ = animated;
  if (!animated) {
    rising_ = true;
  }
}

void HighlightShaderSprite::setInnerColor(const cocos2d::Color4B& color) {
  innerColor_ = cocos2d::Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

cocos2d::Color4B HighlightShaderSprite::getInnerColor() const {
  // Rounded, not truncated: a channel that comes back as 99.99999 after the trip through float
  // must read as 100, not 99.
  auto channel = [](float value) { return static_cast<GLubyte>(std::lround(value * 255.0f)); };
  return cocos2d::Color4B(channel(innerColor_.r), channel(innerColor_.g), channel(innerColor_.b),
                          channel(innerColor_.a));
}

void HighlightShaderSprite::update(float dt) {
  if (!programState_ || (!animated_ && !rising_)) {
    return;
  }
  if (!animated_) {
    delta_ += dt;
    if (delta_ >= kSteady) {
      delta_ = kSteady;
      rising_ = false;
    }
    return;
  }
  if (rising_) {
    delta_ += dt;
    if (delta_ >= kPulseTop) {
      delta_ = kPulseTop;
      rising_ = false;
    }
    return;
  }
  delta_ -= dt;
  if (delta_ <= kPulseBottom) {
    delta_ = kPulseBottom;
    rising_ = true;
  }
}

HighlightShaderSprite::Uniforms HighlightShaderSprite::computeUniforms() const {
  Uniforms values;
  const cocos2d::Texture2D* texture = getTexture();
  const float width = texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
  const float height = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
  // Without a sized texture the divisions below have no meaning, so the zeroed defaults are
  // returned.
  if (width <= 0 || height <= 0) {
    return values;
  }
  const float border = static_cast<float>(borderWidth_);
  values.pixelSizeX = 1.0f / width;
  values.pixelSizeY = 1.0f / height;
  values.delta = delta_;
  values.innerColor = innerColor_;
  // Texture coordinates of the frame grown by the border and held inside the sheet. In a sheet 256
  // pixels wide, a frame from 4 to 100 with border 8 gives max(-4, 0) / 256 = 0 on the left and
  // 108 / 256, about 0.42, on the right.
  values.bottomLeft = cocos2d::Vec2(std::max(frameRect_.getMinX() - border, 0.0f) / width,
                                    std::max(frameRect_.getMinY() - border, 0.0f) / height);
  values.topRight = cocos2d::Vec2(std::min(frameRect_.getMaxX() + border, width) / width,
                                  std::min(frameRect_.getMaxY() + border, height) / height);
  values.borderWidth = borderWidth_;
  values.innerBorderPerc = innerBorderPerc_;
  return values;
}

void HighlightShaderSprite::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (programState_) {
    const Uniforms values = computeUniforms();
    programState_->setUniformFloat(HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_X, values.pixelSizeX);
    programState_->setUniformFloat(HIGHLIGHT_SHADER_SPRITE_UNIFORM_PIXEL_SIZE_Y, values.pixelSizeY);
    programState_->setUniformFloat(HIGHLIGHT_SHADER_SPRITE_UNIFORM_DELTA, values.delta);
    programState_->setUniformVec4(
        HIGHLIGHT_SHADER_SPRITE_UNIFORM_INNER_COLOR,
        cocos2d::Vec4(values.innerColor.r, values.innerColor.g, values.innerColor.b, values.innerColor.a));
    programState_->setUniformVec2(HIGHLIGHT_SHADER_SPRITE_UNIFORM_BOTTOM_LEFT, values.bottomLeft);
    programState_->setUniformVec2(HIGHLIGHT_SHADER_SPRITE_UNIFORM_TOP_RIGHT, values.topRight);
    // Sent as an integer, so the shader must declare this uniform as int.
    programState_->setUniformInt(HIGHLIGHT_SHADER_SPRITE_UNIFORM_BORDER_WIDTH, values.borderWidth);
    programState_->setUniformFloat(HIGHLIGHT_SHADER_SPRITE_UNIFROM_INNER_BORDER_PERC, values.innerBorderPerc);
  }
  cocos2d::Sprite::draw(renderer, transform, flags);
}
