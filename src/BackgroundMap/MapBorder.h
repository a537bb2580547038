#pragma once

#include <array>

#include "base/Types.h"
#include "gameobjects/GameObject.h"
#include "renderer/CustomCommand.h"

// The game's flat-coloured vertex record.
using ccV2F_C4B = cocos2d::V2F_C4B;

// Darkens the world beyond the map: black rectangles outside the map's rectangle and four bands,
// 40 points wide, fading from its edges inwards. Built once with the map and never changed.
class MapBorder : public GameObject {
 public:
  static constexpr int kBandVertices = 6;
  static constexpr float kBandWidth = 40.0f;
  static constexpr float kOuterMargin = 200.0f;
  enum Band { BAND_BOTTOM, BAND_LEFT, BAND_TOP, BAND_RIGHT, BAND_COUNT };

  // Autoreleased, or null when the game object cannot be initialised.
  static MapBorder* createWithContext(Context* context);

  bool initWithContext(Context* context) override;
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  void drawCommand();
  void drawGradiant(const ccV2F_C4B* vertices, int count);

  const std::array<ccV2F_C4B, kBandVertices>& getBand(int band) const { return bands_[static_cast<size_t>(band)]; }
  int getBandVertexCount(int band) const { return counts_[static_cast<size_t>(band)]; }
  // The map's rectangle: x from 0 to width, y from -extra to height - extra.
  float getMapPixelWidth() const { return mapWidth_; }
  float getMapPixelHeight() const { return mapHeight_; }

 protected:
  MapBorder() = default;

 private:
  void fillBands(float wp, float hp, float e);

  std::array<std::array<ccV2F_C4B, kBandVertices>, BAND_COUNT> bands_{};
  std::array<int, BAND_COUNT> counts_{};
  cocos2d::CustomCommand renderCommand_;
  float mapWidth_ = 0;
  float mapHeight_ = 0;
};
