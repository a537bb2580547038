#pragma once

#include "gameobjects/components/ObjectComponent.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

// The component that draws a game object: the object takes its size and the placement of its
// nodes from it (GameObject::setPrimaryDrawable). Any of the nodes may be missing.
class BaseVisualComponent : public ObjectComponent {
 public:
  virtual cocos2d::Node* getDrawable() const = 0;
  virtual cocos2d::Node* getHighlightDrawable() const = 0;
  // The sprite left behind as a decoy; null for drawables without one.
  virtual cocos2d::Sprite* getDecoySprite() const { return nullptr; }
  // Degrees.
  virtual float getDrawableRotation() const = 0;
  // Pixels.
  virtual int getDrawableOffsetX() const = 0;
  virtual int getDrawableOffsetY() const = 0;
};
