/*
 * Gives the lists of sheets for the loading stages and fetches single textures through the cache.
 * The int argument changes none of the lists, and the combined ones are joined from the plain
 * ones, so they follow a change made there.
 */
#include "platforms/mobile/util/ImagesLoader.h"

#include "renderer/TextureCache.h"

namespace {

using Format = cocos2d::Texture2D::PixelFormat;

ImagesLoader::List listOf(std::initializer_list<const char*> names, Format format) {
  ImagesLoader::List list;
  for (const char* name : names) list.emplace_back(name, format);
  return list;
}

// Keeps duplicates, so the lists joined should have no name in common.
ImagesLoader::List joined(ImagesLoader::List first, const ImagesLoader::List& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

// The barriers, Destroyed and hud_Game sheets are in getGameImages() too, so releasing this whole
// list would also take sheets a match draws from.
ImagesLoader::List ImagesLoader::getTilesetImages(int) {
  return listOf({"gfx/tileset", "gfx/barriers", "gfx/mapobjects", "gfx/Destroyed", "gfx/hud_Game"}, Format::RGBA8888);
}

ImagesLoader::List ImagesLoader::getGameImages(int) {
  return listOf({"gfx/barriers", "gfx/Destroyed", "gfx/X_Units", "gfx/L_Units", "gfx/explosions", "gfx/explosions2",
                 "gfx/hud_Game", "gfx/marker"},
                Format::RGBA8888);
}

ImagesLoader::List ImagesLoader::getMenuImages(int) {
  return listOf({"gfx/factions", "gfx/hud_Menu", "gfx/playMore"}, Format::RGBA8888);
}

ImagesLoader::List ImagesLoader::getMissionImages(int) {
  return listOf({"gfx/missionsL", "gfx/missionsX", "gfx/missionsN"}, Format::RGBA8888);
}

ImagesLoader::List ImagesLoader::getGlobalImages(int) {
  return listOf({"gfx/hud_Global", "gfx/LoadingScreen"}, Format::RGBA8888);
}

ImagesLoader::List ImagesLoader::getMenuAndGlobalImages(int set) {
  return joined(getMenuImages(set), getGlobalImages(set));
}

ImagesLoader::List ImagesLoader::getAllImages(int set) { return joined(getMenuImages(set), getGameImages(set)); }

// 16 bits per pixel instead of 32: a 2048 by 2048 sheet takes 8 MB, not 16.
ImagesLoader::List ImagesLoader::getUnitImages(int) {
  return listOf({"gfx/units-JP", "gfx/units-US"}, Format::RGBA4444);
}

// Uses the name as given and adds no extension.
cocos2d::Texture2D* ImagesLoader::getTexture(const char* fileName) {
  if (fileName == nullptr) return nullptr;
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  if (cocos2d::Texture2D* texture = cache->getTextureForKey(fileName)) return texture;
  return cache->addImage(fileName);
}
