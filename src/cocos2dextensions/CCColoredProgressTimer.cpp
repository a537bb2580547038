/*
 * Forwards the timer's colour and opacity calls to its sprite, leaving the node's own values
 * unused once a sprite is set. Setters that alter what is drawn then call updateProgress, because
 * ProgressTimer draws from vertices of its own that carry a copy of the sprite's colour; without
 * that call the bar would keep its former tint until its next rebuild. Getters read the sprite
 * directly, so what was set and what is reported agree.
 */
#include "cocos2dextensions/CCColoredProgressTimer.h"

#include "2d/Sprite.h"
#include "base/Log.h"

CCColoredProgressTimer* CCColoredProgressTimer::progressWithFile(const char* file) {
  cocos2d::Sprite* sprite = file != nullptr ? cocos2d::Sprite::create(file) : nullptr;
  if (sprite == nullptr) {
    // A null name is replaced for the log, since passing null to %s is undefined.
    cocos2d::log("CCColoredProgressTimer: cannot make a bar from '%s'", file != nullptr ? file : "(null)");
    return nullptr;
  }
  auto* timer = new CCColoredProgressTimer();
  if (!timer->initWithSprite(sprite)) {
    delete timer;
    return nullptr;
  }
  timer->autorelease();
  return timer;
}

// The timer is never without its sprite: initWithSprite refuses a null one and setSprite
// ignores it. The node's own values answer only for a timer that failed to initialise.

GLubyte CCColoredProgressTimer::getOpacity() const {
  return _sprite ? _sprite->getOpacity() : cocos2d::Node::getOpacity();
}

GLubyte CCColoredProgressTimer::getDisplayedOpacity() const {
  return _sprite ? _sprite->getDisplayedOpacity() : cocos2d::Node::getDisplayedOpacity();
}

void CCColoredProgressTimer::setOpacity(GLubyte opacity) {
  // Returning a void call runs the fallback and leaves in one statement, here and in the setters
  // below.
  if (!_sprite) return cocos2d::Node::setOpacity(opacity);
  _sprite->setOpacity(opacity);
  updateProgress();
}

void CCColoredProgressTimer::updateDisplayedOpacity(GLubyte parentOpacity) {
  if (!_sprite) return cocos2d::Node::updateDisplayedOpacity(parentOpacity);
  // The sprite combines this with its own opacity: 128 under a parent at 128 gives 64, and that
  // displayed value is what the vertices need.
  _sprite->updateDisplayedOpacity(parentOpacity);
  updateProgress();
}

bool CCColoredProgressTimer::isCascadeOpacityEnabled() const {
  return _sprite ? _sprite->isCascadeOpacityEnabled() : cocos2d::Node::isCascadeOpacityEnabled();
}

void CCColoredProgressTimer::setCascadeOpacityEnabled(bool enabled) {
  if (!_sprite) return cocos2d::Node::setCascadeOpacityEnabled(enabled);
  _sprite->setCascadeOpacityEnabled(enabled);
}

const cocos2d::Color3B& CCColoredProgressTimer::getColor() const {
  return _sprite ? _sprite->getColor() : cocos2d::Node::getColor();
}

const cocos2d::Color3B& CCColoredProgressTimer::getDisplayedColor() const {
  return _sprite ? _sprite->getDisplayedColor() : cocos2d::Node::getDisplayedColor();
}

void CCColoredProgressTimer::setColor(const cocos2d::Color3B& color) {
  if (!_sprite) return cocos2d::Node::setColor(color);
  _sprite->setColor(color);
  updateProgress();
}

void CCColoredProgressTimer::updateDisplayedColor(const cocos2d::Color3B& parentColor) {
  if (!_sprite) return cocos2d::Node::updateDisplayedColor(parentColor);
  _sprite->updateDisplayedColor(parentColor);
  updateProgress();
}

bool CCColoredProgressTimer::isCascadeColorEnabled() const {
  return _sprite ? _sprite->isCascadeColorEnabled() : cocos2d::Node::isCascadeColorEnabled();
}

void CCColoredProgressTimer::setCascadeColorEnabled(bool enabled) {
  if (!_sprite) return cocos2d::Node::setCascadeColorEnabled(enabled);
  _sprite->setCascadeColorEnabled(enabled);
}

void CCColoredProgressTimer::setOpacityModifyRGB(bool value) {
  if (!_sprite) return cocos2d::Node::setOpacityModifyRGB(value);
  // This flag decides whether the colour is multiplied by the opacity, which changes the vertex
  // colours, hence the rebuild.
  _sprite->setOpacityModifyRGB(value);
  updateProgress();
}

bool CCColoredProgressTimer::isOpacityModifyRGB() const {
  return _sprite ? _sprite->isOpacityModifyRGB() : cocos2d::Node::isOpacityModifyRGB();
}
