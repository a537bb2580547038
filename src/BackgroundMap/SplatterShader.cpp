/*
 * Draws one quad with two sets of texture coordinates: the sprite's own for the weight map, and a
 * second set that repeats the ground textures across the map. The factory checks the textures,
 * then sizes the sprite, computes the second set and connects both to the shader, in that order.
 * At draw time a queued command applies the program state and issues the GL calls itself. The
 * texture vector is borrowed and read again at each draw.
 */
#include "BackgroundMap/SplatterShader.h"

#include <string>

#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

SplatterShader* SplatterShader::create() {
  auto* sprite = new SplatterShader();
  if (!sprite->Sprite::init()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

SplatterShader* SplatterShader::createSplatterWithTextureSet(std::vector<cocos2d::Texture2D*>* textures, float x,
                                                             float y, uint16_t mapWidth, uint16_t mapHeight,
                                                             int tileWidth, int tileHeight) {
  // A missing image would reach the sprite as a null texture and the scales as a zero size.
  if (textures == nullptr || textures->size() < 2) {
    cocos2d::log("SplatterShader: a ground needs a weight map and a base texture, got %zu textures",
                 textures == nullptr ? size_t{0} : textures->size());
    return nullptr;
  }
  for (size_t i = 0; i < textures->size(); ++i) {
    const cocos2d::Texture2D* texture = (*textures)[i];
    if (texture == nullptr || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
      cocos2d::log("SplatterShader: ground texture %zu is missing or empty", i);
      return nullptr;
    }
  }
  SplatterShader* sprite = create();
  if (sprite == nullptr) return nullptr;
  // Must come first, since the three setup steps below read textures_.
  sprite->textures_ = textures;
  // Gives the sprite the weight map's size, which setMapPos divides by.
  sprite->setupOpenGL(0, 0);
  sprite->setMapPos(x, y, mapWidth, mapHeight, tileWidth, tileHeight);
  sprite->setupShader();
  return sprite;
}

void SplatterShader::setupOpenGL(int, int) { initWithTexture((*textures_)[0]); }

void SplatterShader::setMapPos(float x, float y, uint16_t mapWidth, uint16_t mapHeight, int tileWidth, int tileHeight) {
  const cocos2d::Texture2D* weights = (*textures_)[0];
  const cocos2d::Texture2D* base = (*textures_)[1];
  const cocos2d::Size c = getContentSize();
  // Avoids a division by zero; the second coordinates then keep their previous values, zero in a
  // new sprite.
  if (c.width <= 0 || c.height <= 0) return;
  const float w0 = static_cast<float>(weights->getPixelsWide());
  const float h0 = static_cast<float>(weights->getPixelsHigh());
  const float w1 = static_cast<float>(base->getPixelsWide());
  const float h1 = static_cast<float>(base->getPixelsHigh());
  const float tw = static_cast<float>(tileWidth);
  const float th = static_cast<float>(tileHeight);
  // How often the base texture repeats across the quad. With a 512-pixel weight map, a 256-pixel
  // base, a content width of 512 and 10 columns of 64, this is 2 * 672 / 512 = 2.625.
  const float su = (w0 / w1) * (static_cast<float>(mapWidth) * tw + tw / 2.0f) / c.width;
  // Rows overlap, so each adds three quarters of a tile height: 10 rows of 64 cover 480 - 16 =
  // 464.
  const float sv = (h0 / h1) * (0.75f * static_cast<float>(mapHeight) * th - 0.25f * th) / c.height;
  // Turns y around, because texture rows are counted from the top: with a mapHeight of 10, y = 0
  // becomes row 9.
  const float row = static_cast<float>(mapHeight) - 1.0f - y;
  secondQuad_.tl.texCoords = cocos2d::Tex2F(su * x, sv * row);
  secondQuad_.bl.texCoords = cocos2d::Tex2F(su * x, sv * (row + 1));
  secondQuad_.tr.texCoords = cocos2d::Tex2F(su * (x + 1), sv * row);
  secondQuad_.br.texCoords = cocos2d::Tex2F(su * (x + 1), sv * (row + 1));
}

void SplatterShader::setupShader() {
  cocos2d::GLProgramState* state =
      cocos2d::GLProgramState::getOrCreateWithShaders("shaders/map_Splatting.vert", "shaders/map_Splatting.frag", "");
  if (state == nullptr) {
    // The sprite is still returned in this case; drawCommand sees the null programState_ and draws
    // nothing.
    cocos2d::log("SplatterShader: the splatting program is not available; the ground is not drawn");
    return;
  }
  constexpr GLsizei kStride = sizeof(cocos2d::V3F_C4B_T2F);
  // The state is given addresses inside this sprite, not copies, so the quads must stay where they
  // are while it is in use. The stride steps from one corner to the next within a quad.
  state->setVertexAttribPointer(cocos2d::GLProgram::ATTRIBUTE_NAME_POSITION, 3, GL_FLOAT, GL_FALSE, kStride,
                                &_quad.tl.vertices);
  state->setVertexAttribPointer(cocos2d::GLProgram::ATTRIBUTE_NAME_TEX_COORD, 2, GL_FLOAT, GL_FALSE, kStride,
                                &_quad.tl.texCoords);
  state->setVertexAttribPointer("a_texCoord2", 2, GL_FLOAT, GL_FALSE, kStride, &secondQuad_.tl.texCoords);
  // The base ground takes unit 1 first, so the layers that follow never share its unit.
  state->setUniformTexture("CC_Texture1", (*textures_)[1]);
  for (size_t i = 2; i < textures_->size(); ++i) {
    // Texture 2 becomes "layer1Texture", texture 3 "layer2Texture"; the names must match the
    // shader's uniforms.
    state->setUniformTexture("layer" + std::to_string(i - 1) + "Texture", (*textures_)[i]);
  }
  programState_ = state;
  setGLProgramState(state);
  renderCommand_.func = nullptr;
}

void SplatterShader::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (renderer == nullptr) return;
  renderCommand_.init(getGlobalZOrder(), transform, flags);
  // The command runs after draw has returned, when the referenced matrix may be gone, so the
  // callback keeps its own copy.
  const cocos2d::Mat4 copy = transform;
  renderCommand_.func = [this, copy] { drawCommand(copy); };
  renderer->addCommand(&renderCommand_);
}

void SplatterShader::drawCommand(const cocos2d::Mat4& transform) {
  if (programState_ == nullptr || textures_ == nullptr || !cocos2d::GLContext::isAvailable()) return;
  programState_->apply(transform);
  cocos2d::GL::bindTexture2DN(0, (*textures_)[0]->getName());
  cocos2d::GL::bindTexture2DN(1, (*textures_)[1]->getName());
  // Blends as premultiplied alpha: the source colour is added without being multiplied by its
  // alpha again.
  cocos2d::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // The four corners are taken in the order they lie in the quad structure.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  programState_->disableAttributes();
  cocos2d::GL::bindTexture2DN(0, 0);
  cocos2d::Renderer::countExternalDraw(4);
}
