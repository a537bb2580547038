#pragma once

#include "2d/Node.h"

namespace cocos2d {
class Sprite;
}

// Lets two independent fades act on one shadow sprite: each modifier is faded like any node, and
// the pair writes the product of their opacities to the sprite. A modifier with neither a child
// nor a parent keeps its opacity to itself.
class AirplaneShadowModifier : public cocos2d::Node {
 public:
  // Autoreleased; null without a sprite. The sprite is not retained: the modifier is its child.
  static AirplaneShadowModifier* createWithSprite(cocos2d::Sprite* sprite);
  bool initWithSprite(cocos2d::Sprite* sprite);

  GLubyte getOpacity() const override { return opacity_; }
  void setOpacity(GLubyte opacity) override;
  const cocos2d::Color3B& getColor() const override;
  void setColor(const cocos2d::Color3B& color) override;
  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override;

  // Also makes this the other modifier's child.
  void setParentModifier(AirplaneShadowModifier* modifier);
  void setChildModifier(AirplaneShadowModifier* modifier) { child_ = modifier; }

 private:
  cocos2d::Sprite* sprite_ = nullptr;
  GLubyte opacity_ = 0;
  AirplaneShadowModifier* child_ = nullptr;
  AirplaneShadowModifier* parent_ = nullptr;
};
