/*
 * Finds the node a unit's picture is drawn into and builds sprites to lay over it, placed in that
 * node's own coordinates.
 */
#include "gameobjects/components/UnitOverlay.h"

#include "2d/Sprite.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/units/Unit.h"

cocos2d::Node* primaryDrawableNode(Unit* unit) {
  BaseVisualComponent* visual = unit->getPrimaryDrawable();
  return visual ? visual->getDrawable() : nullptr;
}

cocos2d::Sprite* createOverlaySprite(const std::string& frame, cocos2d::Node* drawable, int offsetX, int offsetY) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return nullptr;
  const cocos2d::Size size = drawable->getContentSize();
  // With a 100 by 80 drawable and offsets 5 and -10 the sprite sits at (55, 30).
  sprite->setPosition(
      cocos2d::Vec2(size.width * 0.5f + static_cast<float>(offsetX), size.height * 0.5f + static_cast<float>(offsetY)));
  return sprite;
}
