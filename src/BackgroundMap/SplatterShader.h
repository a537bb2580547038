#pragma once

#include <cstdint>
#include <vector>

#include "2d/Sprite.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {
class GLProgramState;
class Texture2D;
}  // namespace cocos2d

// The desert ground of a level painted by texture splatting: one quad that mixes repeating ground
// textures by a level's weight map. Only drawn while the loading bakes the ground.
class SplatterShader : public cocos2d::Sprite {
 public:
  // textures[0] is the weight map, [1] the base ground, [2..] the layers; the vector must outlive
  // the sprite. Null, with a log line, for fewer than two textures or a missing one.
  static SplatterShader* createSplatterWithTextureSet(std::vector<cocos2d::Texture2D*>* textures, float x, float y,
                                                      uint16_t mapWidth, uint16_t mapHeight, int tileWidth,
                                                      int tileHeight);
  static SplatterShader* create();

  void setupOpenGL(int, int);
  void setMapPos(float x, float y, uint16_t mapWidth, uint16_t mapHeight, int tileWidth, int tileHeight);
  void setupShader();

  void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
  void drawCommand(const cocos2d::Mat4& transform);

  const cocos2d::V3F_C4B_T2F_Quad& getSecondQuad() const { return secondQuad_; }
  cocos2d::GLProgramState* getSplatterProgramState() const { return programState_; }

 protected:
  SplatterShader() = default;

 private:
  std::vector<cocos2d::Texture2D*>* textures_ = nullptr;
  cocos2d::CustomCommand renderCommand_;
  cocos2d::GLProgramState* programState_ = nullptr;
  cocos2d::V3F_C4B_T2F_Quad secondQuad_{};
};
