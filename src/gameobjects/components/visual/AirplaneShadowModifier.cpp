/*
 * Keeps one opacity per modifier and, once two are linked, writes their combined value to the
 * sprite, while colour calls go straight through to it. Linking writes nothing by itself, so the
 * sprite takes on the product at the next setOpacity on either one.
 */
#include "gameobjects/components/visual/AirplaneShadowModifier.h"

#include "2d/Sprite.h"

AirplaneShadowModifier* AirplaneShadowModifier::createWithSprite(cocos2d::Sprite* sprite) {
  auto* modifier = new AirplaneShadowModifier();
  if (!modifier->initWithSprite(sprite)) {
    delete modifier;
    return nullptr;
  }
  modifier->autorelease();
  return modifier;
}

bool AirplaneShadowModifier::initWithSprite(cocos2d::Sprite* sprite) {
  if (!sprite || !cocos2d::Node::init()) return false;
  sprite_ = sprite;
  return true;
}

void AirplaneShadowModifier::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  if (child_) {
    // The product is computed as int, so it cannot overflow a byte: 100 with a child at 128 gives
    // 12800 / 255 = 50.
    sprite_->setOpacity(static_cast<GLubyte>(opacity * child_->getOpacity() / 255));
  } else if (parent_) {
    sprite_->setOpacity(static_cast<GLubyte>(parent_->getOpacity() * opacity / 255));
  }
}

const cocos2d::Color3B& AirplaneShadowModifier::getColor() const { return sprite_->getColor(); }

void AirplaneShadowModifier::setColor(const cocos2d::Color3B& color) { sprite_->setColor(color); }

void AirplaneShadowModifier::setOpacityModifyRGB(bool value) { sprite_->setOpacityModifyRGB(value); }

bool AirplaneShadowModifier::isOpacityModifyRGB() const { return sprite_->isOpacityModifyRGB(); }

void AirplaneShadowModifier::setParentModifier(AirplaneShadowModifier* modifier) {
  parent_ = modifier;
  if (modifier) modifier->setChildModifier(this);
}
