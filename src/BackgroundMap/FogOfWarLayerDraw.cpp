// The overlay's GPU side: noise textures, its program, the drifting shift and the one draw per frame.
#include <cmath>

#include "BackgroundMap/FogOfWarLayer.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "util/ResourceManager.h"

const char* const FogOfWarLayer::FOG_LAYER_SHADER_UNIFORM_SHIFT = "u_shift";
const char* const FogOfWarLayer::FOG_LAYER_SHADER_UNIFORM_SCALE = "u_scale";
const char* const FogOfWarLayer::FOG_LAYER_SHADER_UNIFORM_COLOR1 = "u_color1";
const char* const FogOfWarLayer::FOG_LAYER_SHADER_UNIFORM_COLOR2 = "u_color2";

namespace {

// Shift per second of the fastest components: x goes once round the 0 to 1 range in about 17
// seconds, while y, at 0.4 of the speed, needs about 42.
constexpr float kShiftSpeed = 0.06f;
constexpr float kNoiseScale = 0.3f;

// Nearest and repeat: the noise is tiled across the whole map.
cocos2d::Texture2D* loadNoise(const char* path) {
  cocos2d::Texture2D* texture = cocos2d::TextureCache::getInstance()->addImage(path);
  if (texture == nullptr) {
    cocos2d::log("FogOfWarLayer: noise texture '%s' is missing; the layer draws without it", path);
    return nullptr;
  }
  // The layer holds its own reference, so the texture outlives a purge of the cache;
  // releaseDrawing() gives it back.
  texture->retain();
  // OpenGL ES 2 repeats only textures whose sides are powers of two, so a replacement image has to
  // keep to that.
  texture->setTexParameters({GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT});
  return texture;
}

// Keeps the fractional part, for negative values too: 1.25 becomes 0.25 and -0.25 becomes 0.75.
float wrapped(float value) { return value - std::floor(value); }

}  // namespace

void FogOfWarLayer::initDrawing() {
  using cocos2d::Texture2D;
  // An engine-wide setting read when an image is turned into a texture, so it has to come before
  // the loads.
  Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
  noiseTexture_ = loadNoise("gfx/noise.png");
  if (isSandstormLayer()) sandstormNoiseTexture_ = loadNoise("gfx/sandstormNoise.png");
  Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);

  const char* name = isSandstormLayer() ? "sandstorm" : "fog_of_war";
  cocos2d::GLProgram* program = velmora::ResourceManager::sharedInstance()->findShader(name);
  cocos2d::Texture2D* noise = isSandstormLayer() ? sandstormNoiseTexture_ : noiseTexture_;
  if (program == nullptr) {
    cocos2d::log("FogOfWarLayer: no shader program '%s'; drawing with ShaderPositionColor", name);
  } else if (noise == nullptr) {
    // The program would sample an unbound unit; the plain colours are the honest picture.
    cocos2d::log("FogOfWarLayer: '%s' draws with ShaderPositionColor for want of its noise", name);
    program = nullptr;
  }
  // program_ is set only when the layer's own shader is usable, and drawCommand() takes it as the
  // sign that uniforms and noise coordinates apply.
  if (program != nullptr) {
    program->retain();
    program_ = program;
    shiftLocation_ = program->getUniformLocation(FOG_LAYER_SHADER_UNIFORM_SHIFT);
    scaleLocation_ = program->getUniformLocation(FOG_LAYER_SHADER_UNIFORM_SCALE);
    color1Location_ = program->getUniformLocation(FOG_LAYER_SHADER_UNIFORM_COLOR1);
    color2Location_ = program->getUniformLocation(FOG_LAYER_SHADER_UNIFORM_COLOR2);
    setGLProgram(program);
  } else {
    setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR));
  }
  // The callback captures this, which is why releaseDrawing() clears it.
  renderCommand_.func = [this] { drawCommand(); };
}

// Resets every handle it frees, so a second call does nothing. Buffers are deleted only while a GL
// context exists, because the call needs one.
void FogOfWarLayer::releaseDrawing() {
  if ((vertexBuffer_ != 0 || indexBuffer_ != 0) && cocos2d::GLContext::isAvailable()) {
    const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
  }
  vertexBuffer_ = indexBuffer_ = 0;
  renderCommand_.func = nullptr;
  for (cocos2d::Texture2D** texture : {&noiseTexture_, &sandstormNoiseTexture_}) {
    if (*texture != nullptr) (*texture)->release();
    *texture = nullptr;
  }
  if (program_ != nullptr) program_->release();
  program_ = nullptr;
}

// From the starting (0, 0, 0, 0.5), a step of half a second gives a = 0.03 and a shift of (0.03,
// 0.012, 0.988, 0.47). Wrapping holds the values below 1, so float precision does not fade as the
// layer runs on.
void FogOfWarLayer::advanceShift(float dt) {
  const float a = kShiftSpeed * dt;
  shift_.x = wrapped(shift_.x + a);
  shift_.y = wrapped(shift_.y + 0.4f * a);
  shift_.z = wrapped(shift_.z - 0.4f * a);
  shift_.w = wrapped(shift_.w - a);
  // floor() of a tiny negative value plus itself can round up to exactly 1.
  for (float* c : {&shift_.x, &shift_.y, &shift_.z, &shift_.w}) {
    if (*c >= 1.0f) *c = 0.0f;
  }
}

// Only queues the command. The renderer keeps a pointer to renderCommand_ and calls drawCommand()
// later in the frame, so the layer must live until then.
void FogOfWarLayer::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (renderer == nullptr) return;
  renderCommand_.init(getGlobalZOrder(), transform, flags);
  renderer->addCommand(&renderCommand_);
}

void FogOfWarLayer::drawCommand() {
  cocos2d::GLProgram* program = getGLProgram();
  // Leaving here keeps verticesDirty_ as it was, so pending changes go up with the next draw that
  // does happen.
  if (program == nullptr || vertices_.empty() || !cocos2d::GLContext::isAvailable()) return;
  program->use();
  program->setUniformsForBuiltins(getModelViewTransform());
  // The stored uniform locations belong to program_ alone; if another program has been set on the
  // node, they must not be used with it.
  if (program_ != nullptr && program == program_) {
    program->setUniformLocationWith4f(shiftLocation_, shift_.x, shift_.y, shift_.z, shift_.w);
    program->setUniformLocationWith1f(scaleLocation_, kNoiseScale);
    // Uniform values stay with a GL program, so the fixed colours are sent once while the shift
    // goes up at each draw. Bytes are scaled to 0 to 1.
    if (colorUniformsDirty_) {
      colorUniformsDirty_ = false;
      program->setUniformLocationWith4f(color1Location_, color1_.r / 255.0f, color1_.g / 255.0f, color1_.b / 255.0f,
                                        color1_.a / 255.0f);
      program->setUniformLocationWith4f(color2Location_, color2_.r / 255.0f, color2_.g / 255.0f, color2_.b / 255.0f,
                                        color2_.a / 255.0f);
    }
    cocos2d::Texture2D* noise = isSandstormLayer() ? sandstormNoiseTexture_ : noiseTexture_;
    cocos2d::GL::bindTexture2D(noise != nullptr ? noise->getName() : 0);
    cocos2d::GL::enableVertexAttribs(cocos2d::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  } else {
    cocos2d::GL::enableVertexAttribs(cocos2d::GL::VERTEX_ATTRIB_FLAG_POSITION | cocos2d::GL::VERTEX_ATTRIB_FLAG_COLOR);
  }
  // The vertex colours are not premultiplied by their alpha, hence the source alpha factor.
  cocos2d::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Buffers are made at the first draw, when a context is known to exist. The triangles never
  // change, so the indices are uploaded just once; marking the vertices dirty fills the new, still
  // empty vertex buffer.
  if (vertexBuffer_ == 0) {
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STATIC_DRAW);
    verticesDirty_ = true;
  } else {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // One changed vertex is enough to send the whole array again; frames without a change reuse what
  // the buffer holds.
  if (verticesDirty_) {
    verticesDirty_ = false;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(cocos2d::V2F_C4B_T2F)),
                 vertices_.data(), GL_DYNAMIC_DRAW);
  }

  constexpr GLsizei kStride = sizeof(cocos2d::V2F_C4B_T2F);
  // Two position floats fill bytes 0 to 7, four colour bytes 8 to 11 and two coordinate floats 12
  // to 19. The offsets below depend on this layout.
  static_assert(kStride == 20, "position, colour and noise coordinate, packed");
  glVertexAttribPointer(cocos2d::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const GLvoid*>(0));
  // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
  glVertexAttribPointer(cocos2d::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<const GLvoid*>(8));
  if (program_ != nullptr && program == program_) {
    glVertexAttribPointer(cocos2d::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const GLvoid*>(12));
  }
  // With an element buffer bound, the last argument is a byte offset into it, not an address.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const GLvoid*>(0));
  // Left bound, these buffers would make later client-side vertex pointers be read as offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  // Puts back the blending for premultiplied colours for whatever is drawn next.
  cocos2d::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  cocos2d::Renderer::countExternalDraw(vertices_.size());
}
