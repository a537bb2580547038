#pragma once

#include "gameobjects/components/BaseVisualComponent.h"

namespace cocos2d {
class Sprite;
}

class HighlightShaderSprite;

namespace battlefield {

// A unit's primary drawable: a real engine sprite, a child of the owner, and optionally a
// highlight outline and a decoy sprite.
class TestDrawable : public BaseVisualComponent {
 public:
  // Autoreleased, added to the owner and set as its primary drawable.
  static TestDrawable* createFor(GameObject* owner, bool withHighlight = false, bool withDecoy = false);

  ~TestDrawable() override;

  cocos2d::Node* getDrawable() const override;
  cocos2d::Node* getHighlightDrawable() const override;
  cocos2d::Sprite* getDecoySprite() const override { return decoy_; }
  float getDrawableRotation() const override { return 0.0f; }
  int getDrawableOffsetX() const override { return 4; }
  int getDrawableOffsetY() const override { return -3; }

  cocos2d::Sprite* sprite() const { return sprite_; }
  HighlightShaderSprite* highlight() const { return highlight_; }

 private:
  cocos2d::Sprite* sprite_ = nullptr;
  HighlightShaderSprite* highlight_ = nullptr;
  cocos2d::Sprite* decoy_ = nullptr;
};

}  // namespace battlefield
