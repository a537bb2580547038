#pragma once

#include <string>

namespace cocos2d {
class SpriteFrameCache;
class SpriteFrame;
class Texture2D;
}  // namespace cocos2d

namespace qzutil {

// Loads a sprite sheet N (N.png and a description of its frames) into a sprite-frame cache.
// The description is looked for as N.atlas (atlas text), then N.xml (simple XML), then
// N.plist (the engine's property list), the first one found wins.
class SpriteSheetParser {
 public:
  // Loads N.png through the texture cache; false, with nothing else tried, when it is missing.
  static bool loadSpriteSheet(const std::string& name, unsigned flags);
  static bool loadSpriteSheet(const std::string& name, cocos2d::Texture2D* texture, unsigned flags);
  // A null cache means the shared one. A missing description is reported by the plist route.
  static bool loadSpriteSheet(const std::string& name, cocos2d::Texture2D* texture, cocos2d::SpriteFrameCache* cache,
                              unsigned flags);

  static bool loadSpriteSheet_LibGDX(const std::string& name, cocos2d::Texture2D* texture,
                                     cocos2d::SpriteFrameCache* cache, unsigned flags);
  // Frames already in the cache under a sprite's name are kept. Without a texture no frame is
  // made: the XML names its image but this route does not load it.
  static bool loadSpriteSheet_SimpleXml(const std::string& name, cocos2d::Texture2D* texture,
                                        cocos2d::SpriteFrameCache* cache, unsigned flags);
};

}  // namespace qzutil
