#pragma once

#include <string>

namespace cocos2d {
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

// Small sprite helpers shared by the menus and the battlefield.
class CC_Helper {
 public:
  // Changes the sprite's frame but keeps its flipping; a null sprite or frame changes nothing.
  static void setSpriteFrame(cocos2d::Sprite* sprite, cocos2d::SpriteFrame* frame);
  // The frame by its name in the sprite-frame cache; a missing name changes nothing either.
  static void setSpriteFrame(cocos2d::Sprite* sprite, const std::string& frameName);
};
