#pragma once

#include <string>

#include "base/Ref.h"

namespace cocos2d {
class Sprite;
}

class MenuButtonSprite;

// The icon of a button: a sprite of its own frame drawn on the button. The pressed and selected
// frames are accepted from the callers but never drawn: the icon keeps its frame.
class SpriteFrameComponent : public cocos2d::Ref {
 public:
  // Autoreleased and handed to the button, which draws the icon at the z-order given; null when
  // there is no button or the frame is not in the cache (logged).
  static SpriteFrameComponent* createFromSpriteFrameName(MenuButtonSprite* button, int zOrder, const std::string& frame,
                                                         const std::string& pressedFrame,
                                                         const std::string& selectedFrame);

  cocos2d::Sprite* getSprite() const { return sprite_; }

 private:
  SpriteFrameComponent() = default;

  cocos2d::Sprite* sprite_ = nullptr;
};
