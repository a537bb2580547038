#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/HexTile.h"
#include "base/Types.h"
#include "gameobjects/GameObject.h"
#include "math/Vec4.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {
class GLProgram;
class Texture2D;
}  // namespace cocos2d

class FogVertex;
class HexMap;

extern const cocos2d::Color4B SANDSTORM_COLOR;
extern const cocos2d::Color4B SANDSTORM_SHADOW_COLOR;

// An overlay mesh over the whole map, the fog of war (layer type 17) or the sandstorms (16):
// one coloured vertex at every corner, edge midpoint and centre of every grid cell, shared by the
// cells that meet there, each fading towards the colour its tiles' visibility gives it.
class FogOfWarLayer : public GameObject {
 public:
  static constexpr int LAYER_TYPE_SANDSTORM = 16;
  static constexpr int LAYER_TYPE_FOG = 17;
  static constexpr int kIndicesPerCell = 36;

  // Set by any cell whose visibility changed; the next visit recalculates both layers.
  static bool fogVisibilityDirty;

  // Autoreleased, or null when the mesh cannot be built for the map's size.
  static FogOfWarLayer* create(HexMap* map, const cocos2d::Color4B& color1, const cocos2d::Color4B& color2,
                               int layerType);

  // 6WH + 4W + 4H - 1: the distinct points of a W x H grid of hex cells.
  static long long vertexCountFor(int width, int height);

  ~FogOfWarLayer() override;

  bool initFogLayer();

  FogOfWarTile* getFogOfWarTile(int column, int row) const;
  cocos2d::Vec2 calculatePosition(int column, int row, int vertex) const;
  cocos2d::Color4B getColorForDistance(float factor) const;
  static cocos2d::Color4B getFogOfWarColor(FogOfWarState state);

  virtual void recalculateFogStates();
  virtual void skipFading();
  void update(float dt) override;
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  void onEnter() override;
  void onExit() override;
  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  void drawCommand();

  // Uniform names of the layer's own programs.
  static const char* const FOG_LAYER_SHADER_UNIFORM_SHIFT;
  static const char* const FOG_LAYER_SHADER_UNIFORM_SCALE;
  static const char* const FOG_LAYER_SHADER_UNIFORM_COLOR1;
  static const char* const FOG_LAYER_SHADER_UNIFORM_COLOR2;

  const cocos2d::Vec4& getShift() const { return shift_; }
  // Null while the layer draws with the engine's plain colour program.
  cocos2d::GLProgram* getOwnProgram() const { return program_; }
  cocos2d::Texture2D* getNoiseTexture() const { return noiseTexture_; }
  cocos2d::Texture2D* getSandstormNoiseTexture() const { return sandstormNoiseTexture_; }

  void addFogVertexContainer(FogVertex* vertex) { vertexList_.push_back(vertex); }
  // A point whose fade starts joins the points the next update steps; each joins once.
  void addFadingVertex(FogVertex* vertex) { fading_.push_back(vertex); }
  // A point made dirty, worked out again at the next recalculation.
  void queueRefresh(FogVertex* vertex) { queued_.push_back(vertex); }
  // A smoke or storm point, worked out at every recalculation while it is one; each joins once.
  void addLiveVertex(FogVertex* vertex) { live_.push_back(vertex); }

  HexMap* getMap() const { return map_; }
  int getLayerType() const { return layerType_; }
  bool isSandstormLayer() const { return layerType_ == LAYER_TYPE_SANDSTORM; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const cocos2d::Color4B& getColor1() const { return color1_; }
  const cocos2d::Color4B& getColor2() const { return color2_; }
  const std::vector<cocos2d::V2F_C4B_T2F>& getVertices() const { return vertices_; }
  const std::vector<uint16_t>& getIndices() const { return indices_; }
  const std::vector<FogVertex*>& getVertexList() const { return vertexList_; }
  bool getVerticesDirty() const { return verticesDirty_; }
  void setVerticesDirty(bool dirty) { verticesDirty_ = dirty; }
  FogVertex* getSmokeReferenceVertex() const { return smokeReferenceVertex_; }
  void setSmokeReferenceVertex(FogVertex* vertex) { smokeReferenceVertex_ = vertex; }

 protected:
  FogOfWarLayer(HexMap* map, const cocos2d::Color4B& color1, const cocos2d::Color4B& color2, int layerType);

 private:
  void buildCells();
  void buildVertices();
  void buildIndices();
  // Drawing side: textures, program and render command; and their release.
  void initDrawing();
  void releaseDrawing();
  void advanceShift(float dt);

  HexMap* map_;
  std::vector<cocos2d::V2F_C4B_T2F> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<std::unique_ptr<FogOfWarTile>> cells_;
  std::vector<FogVertex*> vertexList_;
  // The points in a fade, and the list being refilled while they step.
  std::vector<FogVertex*> fading_;
  std::vector<FogVertex*> stillFading_;
  // A recalculation works out only the points whose colour can have changed since the last one:
  // a whole map of them at rest frame after frame costs more than the rest of a computer turn.
  // The others would keep their colour and their rest. Those that can change: the points of cells
  // whose view distance changed, the points made dirty, the fading, the smoke and storm points,
  // and those whose fade ended off their target (a fade to it again). All of them after a skip,
  // and the first time.
  bool refreshAll_ = true;
  std::vector<FogVertex*> queued_;
  std::vector<FogVertex*> live_;
  std::vector<FogVertex*> offTarget_;
  FogVertex* smokeReferenceVertex_ = nullptr;
  float tileHeight_ = 0;
  float rowHeight_ = 0;
  float tileWidth_ = 0;
  float extraTileHeight_ = 0;
  bool verticesDirty_ = true;
  bool colorUniformsDirty_ = true;
  int width_ = 0;
  int height_ = 0;
  cocos2d::Color4B color1_;
  cocos2d::Color4B color2_;
  int layerType_;

  cocos2d::CustomCommand renderCommand_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  cocos2d::Texture2D* noiseTexture_ = nullptr;
  cocos2d::Texture2D* sandstormNoiseTexture_ = nullptr;
  cocos2d::GLProgram* program_ = nullptr;
  cocos2d::Vec4 shift_{0, 0, 0, 0.5f};
  int shiftLocation_ = -1;
  int scaleLocation_ = -1;
  int color1Location_ = -1;
  int color2Location_ = -1;
};
