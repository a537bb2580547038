/*
 * Frames the map with solid black layers around it and gradient bands along the inside of its
 * edge. Setup measures the current map, adds the layers as child nodes and stores the band
 * vertices; after that, draw queues a command whose callback draws the stored vertices.
 * HexMap::currentMap must be set before a border is created, or creation fails.
 */
#include "BackgroundMap/MapBorder.h"

#include <cmath>

#include "2d/LayerColor.h"
#include "BackgroundMap/ColorStrip.h"
#include "BackgroundMap/HexMap.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"

namespace {

const cocos2d::Color4B kOut(0, 0, 0, 205);
const cocos2d::Color4B kIn(0, 0, 0, 0);

}  // namespace

MapBorder* MapBorder::createWithContext(Context* context) {
  auto* border = new MapBorder();
  if (!border->initWithContext(context)) {
    // Not autoreleased yet, so a failed border is deleted directly.
    delete border;
    return nullptr;
  }
  border->autorelease();
  return border;
}

bool MapBorder::initWithContext(Context* context) {
  if (!GameObject::initWithContext(context)) return false;
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) {
    cocos2d::log("MapBorder: there is no map to border");
    return false;
  }
  const int w = map->getMapWidth();
  const int h = map->getMapHeight();
  // For 10 columns of 64-point tiles this gives 9 * 64 + 32 = 608.
  const float wp = std::ceil(static_cast<float>(w - 1) * map->getTileWidth() + map->getTileWidth() / 2.0f);
  const float hp = std::ceil(static_cast<float>(h - 1) * map->getRowHeight() + 2.0f * map->getExtraTileHeight());
  const float e = map->getExtraTileHeight();
  mapWidth_ = wp;
  mapHeight_ = hp;

  const float m = kOuterMargin;
  struct Rect {
    float x, y, width, height;
  };
  const Rect rects[BAND_COUNT] = {
      {-m, -m, wp + 2 * m, m},
      {-m, -e - m, m, hp + 2 * m},
      {-m, hp - e, wp + 2 * m, m},
      {wp, -e - kBandWidth, m, hp + 2 * m},
  };
  const int z = 17 * w * h - 16;
  for (const Rect& r : rects) {
    cocos2d::LayerColor* black = cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255), r.width, r.height);
    black->setPosition(cocos2d::Vec2(r.x, r.y));
    addChild(black, z);
  }
  fillBands(wp, hp, e);
  setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR));
  // The callback holds a bare this, so the border must outlive a command it has queued.
  renderCommand_.func = [this] { drawCommand(); };
  return true;
}

// Each band is a trapezoid whose slanted ends run from a corner of the map to the point b further
// in on both axes, so neighbouring bands meet without overlapping and no corner is darkened twice.
// The six vertices form two triangles. Vertices 2 and 3 coincide, so in a strip the triangles
// between those two have no area.
void MapBorder::fillBands(float wp, float hp, float e) {
  const float b = kBandWidth;
  auto set = [this](Band band, std::array<ccV2F_C4B, kBandVertices> vertices) {
    bands_[band] = vertices;
    counts_[band] = kBandVertices;
  };
  using V = ccV2F_C4B;
  using P = cocos2d::Vec2;
  set(BAND_BOTTOM, {V{P(b, b - e), kIn}, V{P(wp - b, b - e), kIn}, V{P(0, -e), kOut}, V{P(0, -e), kOut},
                    V{P(wp - b, b - e), kIn}, V{P(wp, -e), kOut}});
  set(BAND_LEFT, {V{P(0, -e), kOut}, V{P(0, hp - e), kOut}, V{P(b, b - e), kIn}, V{P(b, b - e), kIn},
                  V{P(0, hp - e), kOut}, V{P(b, hp - e - b), kIn}});
  set(BAND_TOP, {V{P(b, hp - e - b), kIn}, V{P(0, hp - e), kOut}, V{P(wp, hp - e), kOut}, V{P(wp, hp - e), kOut},
                 V{P(wp - b, hp - e - b), kIn}, V{P(b, hp - e - b), kIn}});
  set(BAND_RIGHT, {V{P(wp, hp - e), kOut}, V{P(wp, -e), kOut}, V{P(wp - b, hp - e - b), kIn},
                   V{P(wp - b, hp - e - b), kIn}, V{P(wp - b, b - e), kIn}, V{P(wp, -e), kOut}});
}

void MapBorder::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (renderer == nullptr) return;
  renderCommand_.init(getGlobalZOrder(), transform, flags);
  renderer->addCommand(&renderCommand_);
}

void MapBorder::drawCommand() {
  for (int band = 0; band < BAND_COUNT; ++band) {
    drawGradiant(bands_[static_cast<size_t>(band)].data(), counts_[static_cast<size_t>(band)]);
  }
}

void MapBorder::drawGradiant(const ccV2F_C4B* vertices, int count) {
  drawColorStrip(getGLProgram(), getModelViewTransform(), vertices, count);
}
