/*
 * Shows sprite frames found by name in the shared cache, either plain or as a nine-patch. Both
 * forms hide their node for an unknown name, measure zero while it is hidden, and ask for a new
 * layout on each change of name. The plain sprite is made at initialisation and stays at the
 * origin, while the nine-patch is made from its first known frame and follows the layout
 * rectangle.
 */
#include "plindor/ui/widgets/ImageWidget.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "ui/Scale9Sprite.h"

namespace plindor {
namespace ui {

namespace {

cocos2d::SpriteFrame* frameNamed(const std::string& name) {
  return name.empty() ? nullptr : cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace

ImageWidget::~ImageWidget() = default;

void ImageWidget::onInitialize() {
  Widget::onInitialize();
  _sprite = cocos2d::Sprite::create();
  // The sprite has to exist before a name arrives, because onImageChanged applies frames only to
  // an existing one.
  if (!_sprite) return;
  _sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
  _sprite->setPosition(cocos2d::Vec2::ZERO);
  _sprite->setCascadeOpacityEnabled(true);
  _sprite->setCascadeColorEnabled(true);
  addChild(_sprite.get());
}

void ImageWidget::onImageChanged(const std::string& name) {
  if (_sprite) {
    cocos2d::SpriteFrame* frame = frameNamed(name);
    if (frame) _sprite->setSpriteFrame(frame);
    // An unknown name leaves the old frame on the sprite, so visibility is what tells onMeasure
    // that there is nothing to show.
    _sprite->setVisible(frame != nullptr);
  }
  invalidateLayout();
}

cocos2d::Size ImageWidget::onMeasure(const LayoutConstraints&) {
  return _sprite && _sprite->isVisible() ? _sprite->getContentSize() : cocos2d::Size::ZERO;
}

// Empty because the sprite keeps its origin and natural size whatever rectangle is given.
void ImageWidget::onLayout(const cocos2d::Rect&) {}

ImageNinePatchWidget::~ImageNinePatchWidget() = default;

void ImageNinePatchWidget::onImageChanged(const std::string& name) {
  cocos2d::SpriteFrame* frame = frameNamed(name);
  if (!frame) {
    if (_ninePatch) _ninePatch->setVisible(false);
  } else if (!_ninePatch) {
    _ninePatch = cocos2d::ui::Scale9Sprite::createWithSpriteFrame(frame);
    if (_ninePatch) {
      // Slicing leaves the corners unscaled when onLayout stretches the sprite.
      _ninePatch->setRenderingType(cocos2d::ui::Scale9Sprite::RenderingType::SLICE);
      _ninePatch->setAnchorPoint(cocos2d::Vec2::ZERO);
      _ninePatch->setPosition(cocos2d::Vec2::ZERO);
      _ninePatch->setCascadeOpacityEnabled(true);
      _ninePatch->setCascadeColorEnabled(true);
      addChild(_ninePatch.get());
    }
  } else {
    _ninePatch->setSpriteFrame(frame);
    _ninePatch->setVisible(true);
  }
  invalidateLayout();
}

cocos2d::Size ImageNinePatchWidget::onMeasure(const LayoutConstraints&) {
  if (!_ninePatch || !_ninePatch->isVisible() || !_ninePatch->getSpriteFrame()) return cocos2d::Size::ZERO;
  // The content size would not do here: onLayout overwrites it with the stretched size, which
  // would then come back as the natural one.
  return _ninePatch->getSpriteFrame()->getOriginalSize();
}

void ImageNinePatchWidget::onLayout(const cocos2d::Rect& rect) {
  if (!_ninePatch) return;
  _ninePatch->setPosition(rect.origin);
  _ninePatch->setContentSize(rect.size);
}

}  // namespace ui
}  // namespace plindor
