#include "ui/buttons/components/SpriteFrameComponent.h"

#include "2d/Sprite.h"
#include "ui/buttons/MenuButtonSprite.h"

SpriteFrameComponent* SpriteFrameComponent::createFromSpriteFrameName(MenuButtonSprite* button, int zOrder,
                                                                      const std::string& frame,
                                                                      const std::string& /*pressedFrame*/,
                                                                      const std::string& /*selectedFrame*/) {
  if (!button) return nullptr;
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return nullptr;
  auto* component = new SpriteFrameComponent();
  component->sprite_ = sprite;
  component->autorelease();
  button->addChild(sprite, zOrder);
  button->addButtonComponent(component);
  return component;
}
