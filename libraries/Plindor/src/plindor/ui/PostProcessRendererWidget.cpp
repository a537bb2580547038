/*
 * Sizes a render texture in frame pixels from the widget's own dimension and maps it back to
 * design units through the sprite's scale. Until ensureRenderTexture, called from each layout, has
 * succeeded, begin and end do nothing. Texture and sprite are replaced together, and the change is
 * then reported through onRenderTextureChanged.
 */
#include "plindor/ui/PostProcessRendererWidget.h"

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "platform/GLView.h"

namespace plindor {
namespace ui {

PostProcessRendererWidget::~PostProcessRendererWidget() = default;

void PostProcessRendererWidget::onInitialize() {}

void PostProcessRendererWidget::onBeginRendering() {
  if (_renderTexture) _renderTexture->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
}

void PostProcessRendererWidget::onEndRendering() {
  if (_renderTexture) _renderTexture->end();
}

void PostProcessRendererWidget::onLayout(const cocos2d::Rect& rect) {
  // Runs before the positioning because it may replace the sprite, and the new one still needs its
  // place.
  ensureRenderTexture();
  if (_renderTexture) _renderTexture->setPosition(rect.origin);
  if (_sprite) _sprite->setPosition(rect.origin);
}

void PostProcessRendererWidget::ensureRenderTexture() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::GLView* view = director->getOpenGLView();
  if (!view) return;
  const cocos2d::Size& design = view->getDesignResolutionSize();
  const cocos2d::Size& frame = view->getFrameSize();
  if (design.width <= 0.0f || design.height <= 0.0f) return;
  // With a design 960 wide on a frame 1920 wide, sx is 2, so a widget 100 units wide needs 200
  // pixels. At a content scale of 2 the texture is created 100 points wide and the sprite scaled
  // by 2 / 2, which gives 100 units again.
  const float sx = frame.width / design.width;
  const float sy = frame.height / design.height;
  const cocos2d::Size needed(sx * getDimension().width, sy * getDimension().height);

  if (_renderTexture && needed.width <= static_cast<float>(_renderTexture->getPixelsWide()) &&
      needed.height <= static_cast<float>(_renderTexture->getPixelsHigh())) {
    return;
  }
  if (_sprite) {
    removeChild(_sprite.get(), false);
    _sprite = nullptr;
  }

  const float scale = director->getContentScaleFactor();
  cocos2d::RenderTexture* texture =
      cocos2d::RenderTexture::create(static_cast<int>(needed.width / scale), static_cast<int>(needed.height / scale),
                                     cocos2d::Texture2D::PixelFormat::RGB888);
  if (!texture) return;
  _renderTexture = texture;
  const cocos2d::Rect full(0.0f, 0.0f, needed.width, needed.height);
  _renderTexture->setVirtualViewport(cocos2d::Vec2::ZERO, full, full);
  _renderTexture->setKeepMatrix(true);

  _sprite = _renderTexture->getSprite();
  if (_sprite) {
    _sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
    _sprite->setScale(scale / sx, scale / sy);
    _sprite->setCascadeOpacityEnabled(true);
    _sprite->setCascadeColorEnabled(true);
    if (_sprite->getTexture()) _sprite->getTexture()->setAntiAliasTexParameters();
    // A shader set before the sprite existed was skipped by onShaderChanged and takes effect here.
    if (getShader()) _sprite->setGLProgramState(getShader());
    addChild(_sprite.get());
  }
  onRenderTextureChanged(_renderTexture.get());
}

void PostProcessRendererWidget::onShaderChanged(cocos2d::GLProgramState* state) {
  if (_sprite && state) _sprite->setGLProgramState(state);
}

void PostProcessRendererWidget::onRenderTextureChanged(cocos2d::RenderTexture*) {}

}  // namespace ui
}  // namespace plindor
