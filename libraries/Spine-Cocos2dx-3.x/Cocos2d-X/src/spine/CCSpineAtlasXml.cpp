// The sprite-sheet XML route of CCSpineAtlas: each TextureAtlas element becomes a page over the
// texture the cache already holds, each valid sprite a region on it.
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser_SimpleXml.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "spine/CCSpineAtlas.h"

namespace spine {

namespace {

using qzutil::SpriteSheetParser_SimpleXml;

// Formats without a spine counterpart become the unknown format.
spAtlasFormat formatOf(cocos2d::Texture2D::PixelFormat format) {
  using PF = cocos2d::Texture2D::PixelFormat;
  switch (format) {
    case PF::RGBA8888:
      return SP_ATLAS_RGBA8888;
    case PF::RGB888:
      return SP_ATLAS_RGB888;
    case PF::RGB565:
      return SP_ATLAS_RGB565;
    case PF::A8:
      return SP_ATLAS_ALPHA;
    case PF::I8:
      return SP_ATLAS_INTENSITY;
    case PF::RGBA4444:
      return SP_ATLAS_RGBA4444;
    default:
      return SP_ATLAS_UNKNOWN_FORMAT;
  }
}

// "dir/name.png" → "name"; a name without ".png" keeps its form (less the directory).
std::string regionName(const std::string& spriteName) {
  const size_t slash = spriteName.find_last_of('/');
  std::string name = slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
  // Cuts at the first ".png", wherever it stands: "body/arm.png" gives "arm", and "arm.png.old"
  // gives "arm" too.
  const size_t png = name.find(".png");
  return png == std::string::npos ? name : name.substr(0, png);
}

// Receives the parser's callbacks in file order and appends to the atlas's two linked lists. A
// sprite belongs to the texture reported last before it, so _page is the state that ties the two
// callbacks together.
class XmlAtlasBuilder {
 public:
  XmlAtlasBuilder(spAtlas* atlas, std::string fullPath) : _atlas(atlas), _fullPath(std::move(fullPath)) {}

  void onTexture(const SpriteSheetParser_SimpleXml::TextureData& data) {
    // Image paths are relative to the sheet's own file. The result must equal the key under which
    // the texture was cached, as this is a lookup and does not load.
    const std::string imagePath =
        cocos2d::FileUtils::getInstance()->fullPathFromRelativeFile(data.imagePath, _fullPath);
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->getTextureForKey(imagePath);
    if (!texture) {
      // Regions without their page would draw from nothing, or from an earlier page at the
      // wrong place: the sheet's sprites are left out until the next page.
      _page = nullptr;
      cocos2d::log(
          "Warning: %s",
          ("spine atlas " + _fullPath + ": image " + imagePath + " is not loaded; its sprites are skipped").c_str());
      return;
    }
    // The page keeps its own reference to the texture, which spine's cocos2d-x page disposal
    // releases together with the page.
    texture->retain();
    spAtlasPage* page = spAtlasPage_create(_atlas, imagePath.c_str());
    page->rendererObject = texture;
    page->width = texture->getPixelsWide();
    page->height = texture->getPixelsHigh();
    page->format = formatOf(texture->getPixelFormat());
    page->minFilter = SP_ATLAS_LINEAR;
    page->magFilter = SP_ATLAS_LINEAR;
    page->uWrap = SP_ATLAS_CLAMPTOEDGE;
    page->vWrap = SP_ATLAS_CLAMPTOEDGE;
    *_pageTail = page;
    // The tail points at the last page's next field, so the following page is linked there without
    // walking the list and file order is kept.
    _pageTail = &page->next;
    _page = page;
  }

  void onSprite(const SpriteSheetParser_SimpleXml::SpriteData& sprite) {
    if (!sprite.isValid()) return;
    if (sprite.isPolygonSprite()) {
      cocos2d::log("Warning: %s", (sprite.name + ": polygon sprites are not supported for spine.").c_str());
      return;
    }
    // Still null before the first texture, or after one that was not loaded.
    if (!_page) return;
    spAtlasRegion* region = spAtlasRegion_create();
    region->page = _page;
    region->name = regionName(sprite.name);
    region->rotate = sprite.rotated;
    // In spine, -1 marks a region that is not part of a numbered sequence.
    region->index = -1;
    // The sprite's w and h are its extent on the sheet, while the region wants the upright size. A
    // rotated sprite that covers 30 by 50 on the sheet becomes a region 50 wide and 30 high.
    const float w = sprite.rotated ? sprite.h : sprite.w;
    const float h = sprite.rotated ? sprite.w : sprite.h;
    region->x = static_cast<int>(sprite.x);
    region->y = static_cast<int>(sprite.y);
    region->width = static_cast<int>(w);
    region->height = static_cast<int>(h);
    // A zero original size means that the sheet gives none, so the packed size stands in. oW and
    // oH are not swapped for rotation: they are taken as upright already.
    const float untrimmedW = sprite.oW != 0 ? sprite.oW : w;
    const float untrimmedH = sprite.oH != 0 ? sprite.oH : h;
    region->originalWidth = static_cast<int>(untrimmedW);
    region->originalHeight = static_cast<int>(untrimmedH);
    region->offsetX = static_cast<int>(sprite.oX);
    // Spine measures this offset from the bottom edge, the sheet from the top. With an original
    // height of 100, a packed height of 60 and oY of 10, the offset is 100 - 60 - 10 = 30.
    region->offsetY = static_cast<int>(untrimmedH - h - sprite.oY);
    const float x = static_cast<float>(region->x);
    const float y = static_cast<float>(region->y);
    const float pw = static_cast<float>(_page->width);
    const float ph = static_cast<float>(_page->height);
    // Texture coordinates use the extent on the sheet, so w and h are not swapped here. For a
    // rotated sprite the far corner goes into u and v and the near one into u2 and v2: with x 10,
    // w 30 and a page 100 wide, u is 0.4 and u2 is 0.1.
    if (sprite.rotated) {
      region->u = (x + sprite.w) / pw;
      region->v = (y + sprite.h) / ph;
      region->u2 = x / pw;
      region->v2 = y / ph;
    } else {
      region->u = x / pw;
      region->v = y / ph;
      region->u2 = (x + sprite.w) / pw;
      region->v2 = (y + sprite.h) / ph;
    }
    *_regionTail = region;
    _regionTail = &region->next;
  }

 private:
  spAtlas* _atlas;
  std::string _fullPath;
  spAtlasPage* _page = nullptr;
  // Both tails start at the atlas's list heads, so _atlas must stay declared before them: members
  // are initialised in declaration order.
  spAtlasPage** _pageTail = &_atlas->pages;
  spAtlasRegion** _regionTail = &_atlas->regions;
};

}  // namespace

spAtlas* CCSpineAtlas::parseAtlasFromXml(const std::string& fullPath) {
  // The parentheses zero the struct, so both lists start out null and an atlas without pages or
  // sprites is still valid to walk.
  auto* atlas = new spAtlas();
  XmlAtlasBuilder builder(atlas, fullPath);
  SpriteSheetParser_SimpleXml::ParserCallbacks callbacks;
  callbacks.onTexture = [&builder](const SpriteSheetParser_SimpleXml::TextureData& data) { builder.onTexture(data); };
  callbacks.onSprite = [&builder](const SpriteSheetParser_SimpleXml::SpriteData& data) { builder.onSprite(data); };
  // Parsing runs the callbacks as it goes, so a failed parse may leave pages and regions already
  // linked. Disposing the atlas frees those too. The suffix flag leaves ".png" in the names for
  // regionName to strip.
  if (!SpriteSheetParser_SimpleXml::parse(fullPath, callbacks, SpriteSheetParser_SimpleXml::kFlagKeepPngSuffix)) {
    spAtlas_dispose(atlas);
    return nullptr;
  }
  return atlas;
}

}  // namespace spine
