/*
 * Remembers the GL state last set through these functions and skips calls that would only repeat
 * it. The copy in g_cache is right only while changes go through here, so a context change resets
 * it. With no context the setters return before touching GL or the cache.
 */
#include "renderer/GLStateCache.h"

#include "renderer/GLProgram.h"

namespace cocos2d {

namespace GLContext {
namespace {
bool g_available = false;
}
bool isAvailable() { return g_available; }
void setAvailable(bool available) {
  g_available = available;
  GL::invalidateStateCache();
}
}  // namespace GLContext

namespace GL {
namespace {
constexpr int kTextureUnits = 16;

// Zero program, unit and textures match a fresh context. Blending and attributes have a "known"
// flag instead, which forces the first call through.
struct Cache {
  GLuint program = 0;
  GLenum blendSrc = GL_ONE;
  GLenum blendDst = GL_ZERO;
  bool blendKnown = false;
  GLuint activeUnit = 0;
  GLuint textures[kTextureUnits] = {};
  uint32_t attribFlags = 0;
  bool attribsKnown = false;
};
Cache g_cache;
}  // namespace

void invalidateStateCache() { g_cache = Cache(); }

void useProgram(GLuint program) {
  if (!GLContext::isAvailable() || program == g_cache.program) return;
  g_cache.program = program;
  glUseProgram(program);
}

void deleteProgram(GLuint program) {
  if (!GLContext::isAvailable() || program == 0) return;
  // GL may hand the same id out again, and a stale entry would make useProgram() skip the new
  // program.
  if (program == g_cache.program) g_cache.program = 0;
  glDeleteProgram(program);
}

void blendFunc(GLenum sfactor, GLenum dfactor) {
  if (!GLContext::isAvailable()) return;
  if (g_cache.blendKnown && sfactor == g_cache.blendSrc && dfactor == g_cache.blendDst) return;
  g_cache.blendKnown = true;
  g_cache.blendSrc = sfactor;
  g_cache.blendDst = dfactor;
  // {ONE, ZERO} is "no blending": cheaper to switch blending off entirely.
  if (sfactor == GL_ONE && dfactor == GL_ZERO) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(sfactor, dfactor);
  }
}

void blendResetToCache() {
  if (!GLContext::isAvailable()) return;
  glBlendEquation(GL_FUNC_ADD);
  if (!g_cache.blendKnown) return;
  // Forgetting the state gets blendFunc() past its early return, so the same pair is sent again.
  g_cache.blendKnown = false;
  blendFunc(g_cache.blendSrc, g_cache.blendDst);
}

void bindTexture2DN(GLuint textureUnit, GLuint textureId) {
  if (!GLContext::isAvailable() || textureUnit >= kTextureUnits) return;
  // The active unit must match too: rebinding unit 0's texture while unit 2 is active still has to
  // make unit 0 active.
  if (g_cache.textures[textureUnit] == textureId && g_cache.activeUnit == textureUnit) return;
  if (g_cache.activeUnit != textureUnit) {
    g_cache.activeUnit = textureUnit;
    glActiveTexture(GL_TEXTURE0 + textureUnit);
  }
  g_cache.textures[textureUnit] = textureId;
  glBindTexture(GL_TEXTURE_2D, textureId);
}

void bindTexture2D(GLuint textureId) { bindTexture2DN(0, textureId); }

void deleteTexture(GLuint textureId) {
  if (!GLContext::isAvailable() || textureId == 0) return;
  for (GLuint& bound : g_cache.textures) {
    if (bound == textureId) bound = 0;
  }
  glDeleteTextures(1, &textureId);
}

void enableVertexAttribs(uint32_t flags) {
  if (!GLContext::isAvailable()) return;
  for (int attrib = 0; attrib < GLProgram::VERTEX_ATTRIB_MAX; ++attrib) {
    const uint32_t bit = 1u << attrib;
    const bool wanted = (flags & bit) != 0;
    const bool had = (g_cache.attribFlags & bit) != 0;
    // Going from flags 3 to 5 leaves attribute 0 alone, disables 1 and enables 2. Until the state
    // is known, all three are sent.
    if (g_cache.attribsKnown && wanted == had) continue;
    if (wanted)
      glEnableVertexAttribArray(attrib);
    else
      glDisableVertexAttribArray(attrib);
  }
  g_cache.attribFlags = flags;
  g_cache.attribsKnown = true;
}

}  // namespace GL
}  // namespace cocos2d
