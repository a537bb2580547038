/*
 * Turns the description of a sheet into sprite frames in a cache, trying up to three layouts in
 * turn. The loadSpriteSheet overloads end in the one that takes a cache, which stops at the first
 * reader that reports success. The atlas reader adds its frames itself, while the XML reader only
 * hands over records, which createCocosSpriteFrame converts before they are cached under the
 * sprite's name.
 */
#include "qzutil/SpriteSheetParser.h"

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"
#include "qzutil/SpriteSheetParser_LibGDX.h"
#include "qzutil/SpriteSheetParser_SimpleXml.h"
#include "qzutil/StrUtil.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace qzutil {

namespace {

using SimpleXml = SpriteSheetParser_SimpleXml;

// Also lets the LibGDX and SimpleXml entry points, which can be called directly, accept a null
// cache.
cocos2d::SpriteFrameCache* orShared(cocos2d::SpriteFrameCache* cache) {
  return cache ? cache : cocos2d::SpriteFrameCache::getInstance();
}

// Null for a record that cannot make a frame. Rotated sprites are stored turned in the
// texture, so their rect in the texture swaps width and height.
cocos2d::SpriteFrame* createCocosSpriteFrame(const SimpleXml::SpriteData& sprite, cocos2d::Texture2D* texture) {
  if (!sprite.isValid() || !texture) return nullptr;
  // A rotated record with w 40 and h 20 becomes 20 by 40 here, and the rect, the offset and the
  // fallback original size below use the swapped values.
  const float w = sprite.rotated ? sprite.h : sprite.w;
  const float h = sprite.rotated ? sprite.w : sprite.h;
  const float ow = sprite.oW != 0.0f ? sprite.oW : w;
  const float oh = sprite.oH != 0.0f ? sprite.oH : h;
  // The distance from the centre of the original image to the centre of the trimmed one, with y
  // turned upwards. For w 40, h 30, oW 60, oH 50, oX 5 and oY 4 it is (5 + 20 - 30, -(4 + 15 -
  // 25)) = (-5, 6).
  const cocos2d::Vec2 offset(sprite.oX + w * 0.5f - ow * 0.5f, -(sprite.oY + h * 0.5f - oh * 0.5f));
  auto* frame = new cocos2d::SpriteFrame();
  frame->initWithTexture(texture, cocos2d::Rect(sprite.x, sprite.y, w, h), sprite.rotated, offset,
                         cocos2d::Size(ow, oh));
  frame->autorelease();
  if (!sprite.isPolygonSprite()) return frame;

  const float scale = cocos2d::Director::getInstance()->getContentScaleFactor();
  const float texWidth = static_cast<float>(texture->getPixelsWide());
  const float texHeight = static_cast<float>(texture->getPixelsHigh());
  // Two numbers make one vertex, and the shorter list decides: 8 and 6 numbers give 3 vertices,
  // and the surplus is ignored.
  const size_t count = std::min(sprite.vertices.size(), sprite.verticesUV.size()) / 2;
  std::vector<cocos2d::V3F_C4B_T2F> verts(count);
  for (size_t i = 0; i < count; ++i) {
    cocos2d::V3F_C4B_T2F& v = verts[i];
    // Positions go from pixels counted downwards to points counted upwards: with oh 50 and a scale
    // of 2, (10, 20) becomes (5, 15).
    v.vertices = cocos2d::Vec3(static_cast<float>(sprite.vertices[2 * i]) / scale,
                               (oh - static_cast<float>(sprite.vertices[2 * i + 1])) / scale, 0.0f);
    v.colors = cocos2d::Color4B::WHITE;
    // The UV lists hold texture pixels, so 128 in a texture 512 pixels wide becomes 0.25.
    v.texCoords.u = static_cast<float>(sprite.verticesUV[2 * i]) / texWidth;
    v.texCoords.v = static_cast<float>(sprite.verticesUV[2 * i + 1]) / texHeight;
  }
  std::vector<unsigned short> indices;
  indices.reserve(sprite.triangles.size());
  for (int32_t index : sprite.triangles) indices.push_back(static_cast<unsigned short>(index));
  // An index past the vertex list would make the renderer read beyond it.
  for (unsigned short index : indices) {
    if (index >= count) {
      cocos2d::log("SpriteSheetParser: polygon of %s refers to vertex %u of %zu; outline dropped", sprite.name.c_str(),
                   index, count);
      // The frame is still returned, without an outline, and shows its plain rectangle.
      return frame;
    }
  }
  cocos2d::PolygonInfo polygon;
  polygon.setTriangles(std::move(verts), std::move(indices));
  polygon.rect = cocos2d::Rect(0.0f, 0.0f, ow, oh);
  frame->setPolygonInfo(polygon);
  return frame;
}

}  // namespace

bool SpriteSheetParser::loadSpriteSheet(const std::string& name, unsigned flags) {
  cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(name + ".png");
  if (!texture) {
    cocos2d::log("SpriteSheetParser: no texture %s.png", name.c_str());
    return false;
  }
  return loadSpriteSheet(name, texture, nullptr, flags);
}

bool SpriteSheetParser::loadSpriteSheet(const std::string& name, cocos2d::Texture2D* texture, unsigned flags) {
  return loadSpriteSheet(name, texture, nullptr, flags);
}

bool SpriteSheetParser::loadSpriteSheet(const std::string& name, cocos2d::Texture2D* texture,
                                        cocos2d::SpriteFrameCache* cache, unsigned flags) {
  cache = orShared(cache);
  // Lives until the function returns, so it spans the atlas, XML and plist attempts.
  cocos2d::QuietFileLookups quiet;
  if (loadSpriteSheet_LibGDX(name + ".atlas", texture, cache, flags)) return true;
  // The bare name is enough here because the XML reader appends its own suffix.
  if (loadSpriteSheet_SimpleXml(name, texture, cache, flags)) return true;
  const std::string plist = name + ".plist";
  cache->addSpriteFramesWithFile(plist, texture);
  if (!cache->isSpriteFramesWithFileLoaded(plist)) {
    cocos2d::log("SpriteSheetParser: sheet %s has no readable description (.atlas, .xml or .plist)", name.c_str());
  }
  return true;
}

bool SpriteSheetParser::loadSpriteSheet_LibGDX(const std::string& name, cocos2d::Texture2D* texture,
                                               cocos2d::SpriteFrameCache* cache, unsigned flags) {
  SpriteSheetParser_LibGDX reader(name, texture, orShared(cache), flags);
  return reader.parse();
}

bool SpriteSheetParser::loadSpriteSheet_SimpleXml(const std::string& name, cocos2d::Texture2D* texture,
                                                  cocos2d::SpriteFrameCache* cache, unsigned flags) {
  cache = orShared(cache);
  SimpleXml::ParserCallbacks callbacks;
  // Bare pointers are enough in the capture: parse calls back while it runs and drops its copy of
  // the callbacks before it returns.
  callbacks.onSprite = [cache, texture](const SimpleXml::SpriteData& sprite) {
    if (cache->getSpriteFrameByName(sprite.name)) return;
    if (cocos2d::SpriteFrame* frame = createCocosSpriteFrame(sprite, texture))
      cache->addSpriteFrame(frame, sprite.name);
  };
  return SimpleXml::parse(name, callbacks, flags);
}

}  // namespace qzutil
