/*
 * Turns a level id into a grid of sprites in groundSprites_, each holding one rectangle of the
 * finished map picture. doBackgroundTextureLoading runs the whole job: it measures a hex tile,
 * loads the images, scales one splat node to the map and asks getGroundTextureSize how to cut the
 * result. For each rectangle it shifts that node and the layer sprites by the same offset, draws
 * both into a render texture and flushes the renderer before moving on. The source images leave
 * the caches at the end, so just the baked pieces stay.
 */
#include <GLES2/gl2.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/SplatterShader.h"
#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/LevelData.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingSceneGame.h"

// The level's desert, splatted from its weight map and ground images with the level's tile and
// sprite layers over it, baked in one frame into a few render-texture pieces that the map shows
// behind everything else.

using dunefront::LevelData;
using dunefront::LevelLayer;
using dunefront::SpriteObject;

namespace {

constexpr int kFallbackRenderbufferSize = 512;

// Sprites drawn into one piece and dropped right after.
void drawLayers(const LevelData& level, int mapWidth, int mapHeight, float columnStep, float rowStep, float shiftX,
                float shiftY) {
  // Layers draw in list order, so a later one covers an earlier one. Positions are map pixels
  // minus the piece's shift: with a shift of 833, a sprite at x 900 lands at 67.
  cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
  for (const std::unique_ptr<LevelLayer>& layer : level.getLayerData()) {
    if (const auto* columns = layer->getTileData()) {
      // Bounded by the map size and by what is stored, so short or ragged columns end early
      // instead of being read past their end.
      for (int i = 0; i < mapWidth && i < static_cast<int>(columns->size()); ++i) {
        const std::vector<std::string>& column = (*columns)[static_cast<size_t>(i)];
        for (int j = 0; j < mapHeight && j < static_cast<int>(column.size()); ++j) {
          const std::string& name = column[static_cast<size_t>(j)];
          // A one-character name ("0") is an empty cell.
          if (name.size() < 2) continue;
          cocos2d::SpriteFrame* frame = frames->getSpriteFrameByName(name);
          if (frame == nullptr) continue;
          cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
          // Odd rows sit half a step to the right, as hexes do: with a column step of 100, column
          // 2 is at x 200 in row 2 and at 250 in row 3.
          const float odd = (j % 2 == 1) ? 0.5f * columnStep : 0.0f;
          sprite->setPosition(cocos2d::Vec2(static_cast<float>(i) * columnStep + odd - shiftX,
                                            static_cast<float>(j) * rowStep - shiftY));
          sprite->visit();
        }
      }
    } else if (const auto* objects = layer->getSpriteData()) {
      for (const SpriteObject& object : *objects) {
        cocos2d::SpriteFrame* frame = frames->getSpriteFrameByName(object.frame);
        if (frame == nullptr) continue;
        cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(cocos2d::Vec2(static_cast<float>(object.x + object.offsetX) - shiftX,
                                          static_cast<float>(object.y + object.offsetY) - shiftY));
        sprite->setRotation(static_cast<float>(object.rotation));
        sprite->visit();
      }
    }
  }
}


}  // namespace

int LoadingSceneGame::queryRenderbufferLimit() {
  GLint limit = 0;
  // Without a context the limit stays 0 and the fallback applies, which makes pieces of at most
  // 128 pixels a side.
  if (cocos2d::GLContext::isAvailable()) glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
  return limit > 0 ? limit : kFallbackRenderbufferSize;
}

// Rounds the piece count up, then divides the ground evenly. With a limit of 4096 a side may be
// 1024, so a width of 2500 gives 3 pieces of 833. The count is at least 1, so a zero width divides
// cleanly and returns 0, which the caller checks for.
cocos2d::Vec2 LoadingSceneGame::getGroundTextureSize(int widthPx, int heightPx) {
  const int max = queryRenderbufferLimit() / 4;
  const int tilesX = std::max(1, (widthPx + max - 1) / max);
  const int tilesY = std::max(1, (heightPx + max - 1) / max);
  // Sizes for whoever tunes the ground; a player's log stays free of them.
  CCLOG("GroundTextureTileSet size in tiles: %i/%i", tilesX, tilesY);
  CCLOG("GroundTextureTileSet size in PX: %i/%i", widthPx, heightPx);
  CCLOG("GroundTexturePartSize in PX: %i/%i", widthPx / tilesX, heightPx / tilesY);
  CCLOG("maxSize: %ix%i", max, max);
  return cocos2d::Vec2(static_cast<float>(widthPx / tilesX), static_cast<float>(heightPx / tilesY));
}

void LoadingSceneGame::doBackgroundTextureLoading(int levelId) {
  // Pieces of an earlier bake go before any check, so an early return does not leave another
  // level's ground behind.
  releaseGroundSprites();
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (level == nullptr) {
    cocos2d::log("LoadingSceneGame: level %d is not loaded; no ground", levelId);
    return;
  }
  if (!cocos2d::GLContext::isAvailable()) {
    cocos2d::log("LoadingSceneGame: no GL context; the ground of level %d is not baked", levelId);
    return;
  }
  const int mw = level->getMapWidth();
  const int mh = level->getMapHeight();
  cocos2d::SpriteFrame* tileFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("TileSelection");
  if (tileFrame == nullptr) {
    cocos2d::log("LoadingSceneGame: sprite frame 'TileSelection' is missing; no ground");
    return;
  }
  const float tw = tileFrame->getOriginalSize().width;
  const float th = tileFrame->getOriginalSize().height;
  // Must come before the bake loop, which hands columnStep_ and rowStep_ to drawLayers.
  calculateTileDimensions(th / 2.0f, tw);
  const std::vector<std::string> files = {"gfx/alphaMap" + std::to_string(levelId) + ".PNG", "gfx/Sand.PNG",
                                          "gfx/Sandwaves.PNG", "gfx/Ground.PNG", "gfx/Grass.PNG"};
  cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
  std::vector<cocos2d::Texture2D*> textures;
  for (size_t i = 0; i < files.size(); ++i) {
    cocos2d::Texture2D* texture = cache->addImage(files[i]);
    if (texture == nullptr) cocos2d::log("LoadingSceneGame: ground image %s is missing", files[i].c_str());
    // The weight map at index 0 keeps its own parameters; the ground images repeat. OpenGL ES 2.0
    // guarantees repeat wrapping for power-of-two sizes only, which matters when replacing one of
    // these images.
    if (texture != nullptr && i > 0) texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    // Missing images are stored as null too, so that textures and files keep matching indices for
    // the cleanup below.
    textures.push_back(texture);
  }
  // Every return after this point has to call it. Frames are removed while the cache still holds
  // the texture, because they are looked up by its pointer.
  auto forget = [&] {
    cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);
    for (size_t i = 0; i < files.size(); ++i) {
      if (textures[i] == nullptr) continue;
      cocos2d::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(textures[i]);
      cache->removeTextureForKey(files[i]);
    }
  };

  SplatterShader* ground = SplatterShader::createSplatterWithTextureSet(&textures, 0, 0, static_cast<uint16_t>(mw),
                                                                        static_cast<uint16_t>(mh), static_cast<int>(tw),
                                                                        static_cast<int>(th));
  if (ground == nullptr) {
    cocos2d::log("LoadingSceneGame: the ground of level %d is left out", levelId);
    forget();
    return;
  }
  // Held across all pieces; each exit below pairs this with a release.
  ground->retain();
  ground->setAnchorPoint(cocos2d::Vec2::ZERO);
  // Cell (0, 0) is centred on the map's origin, so its left half reaches to -0.5 * tw.
  const cocos2d::Vec2 origin(-0.5f * tw, -0.25f * th);
  ground->setPosition(origin);
  const cocos2d::Size size = ground->getContentSize();
  // A ground without extent has no scale to draw at: nothing to bake.
  if (size.width <= 0 || size.height <= 0 || mw <= 0 || mh <= 0) {
    cocos2d::log("LoadingSceneGame: the ground of level %d has no size; nothing is baked", levelId);
    ground->release();
    forget();
    return;
  }
  // Half a tile is added for the shifted odd rows: 10 columns of 100 pixels make 1050. Rows
  // overlap by a quarter tile, so each adds 0.75 * th.
  const float scaleX = (tw * static_cast<float>(mw) + 0.5f * tw) / size.width;
  const float scaleY = (0.75f * th * static_cast<float>(mh) - 0.25f * th) / size.height;
  ground->setScaleX(scaleX);
  ground->setScaleY(scaleY);
  cocos2d::Texture2D::setDefaultAlphaPixelFormat(cocos2d::Texture2D::PixelFormat::RGBA8888);

  const cocos2d::Vec2 part =
      getGroundTextureSize(static_cast<int>(scaleX * size.width), static_cast<int>(scaleY * size.height));
  const float pw = part.x;
  const float ph = part.y;
  if (pw <= 0 || ph <= 0) {
    cocos2d::log("LoadingSceneGame: the ground of level %d has no size; nothing is baked", levelId);
    ground->release();
    forget();
    return;
  }
  // Truncated to whole pieces: 2500 / 833 gives 3.
  const int columns = static_cast<int>(scaleX * size.width / pw);
  const int rows = static_cast<int>(scaleY * size.height / ph);
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  for (int n = 0; n < columns; ++n) {
    for (int m = 0; m < rows; ++m) {
      // One pixel larger than the step between pieces, so neighbours overlap instead of showing a
      // seam.
      cocos2d::RenderTexture* target = cocos2d::RenderTexture::create(
          static_cast<int>(pw + 1), static_cast<int>(ph + 1), cocos2d::Texture2D::PixelFormat::RGBA8888);
      // A failed target leaves a gap but moves nothing, since positions come from n and m. The
      // index in groundSprites_ therefore need not match the grid.
      if (target == nullptr) continue;
      ground->setPosition(cocos2d::Vec2(origin.x - static_cast<float>(n) * pw, origin.y - static_cast<float>(m) * ph));
      target->beginWithClear(0, 0, 0, 0);
      ground->visit();
      drawLayers(*level, mw, mh, columnStep_, rowStep_, static_cast<float>(n) * pw, static_cast<float>(m) * ph);
      target->end();
      // visit() only queues commands. They have to run now, before the next round moves the shared
      // ground node and while the temporary sprites are still alive.
      renderer->render();
      cocos2d::Sprite* piece = cocos2d::Sprite::createWithTexture(target->getTexture());
      piece->setTag(kGroundPieceTag);
      // The render texture is stored upside down.
      piece->setScaleY(-1);
      piece->setPosition(cocos2d::Vec2(pw * (static_cast<float>(n) + 0.5f), ph * (static_cast<float>(m) + 0.5f)));
      // This reference belongs to groundSprites_ and keeps the piece alive beyond the current
      // frame.
      piece->retain();
      groundSprites_.push_back(piece);
    }
  }
  ground->release();
  forget();
}
