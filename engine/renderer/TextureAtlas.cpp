/*
 * Keeps an array of textured quads with a fixed upper limit and draws ranges of it straight from
 * client memory. The edit methods keep the quads contiguous and refuse to exceed _capacity, which
 * only initialisation and resizeCapacity change. The atlas holds its own reference to the texture.
 * Drawing binds that texture, then splits the range into batches small enough for 16-bit indices.
 */
#include "renderer/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

// On success the caller gets an autoreleased object and must retain it to keep it. On failure
// nobody else holds the atlas, so it is deleted directly.
TextureAtlas* TextureAtlas::create(const std::string& file, ssize_t capacity) {
  auto* atlas = new TextureAtlas();
  if (atlas->initWithFile(file, capacity)) {
    atlas->autorelease();
    return atlas;
  }
  delete atlas;
  return nullptr;
}

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, ssize_t capacity) {
  auto* atlas = new TextureAtlas();
  if (atlas->initWithTexture(texture, capacity)) {
    atlas->autorelease();
    return atlas;
  }
  delete atlas;
  return nullptr;
}

TextureAtlas::~TextureAtlas() {
  if (_texture) _texture->release();
}

bool TextureAtlas::initWithFile(const std::string& file, ssize_t capacity) {
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
  if (!texture) {
    log("TextureAtlas: cannot load %s", file.c_str());
    return false;
  }
  return initWithTexture(texture, capacity);
}

// Reserving the full capacity up front means appends and inserts do not move the storage, so a
// pointer from getQuads survives them. A null texture is accepted.
bool TextureAtlas::initWithTexture(Texture2D* texture, ssize_t capacity) {
  if (capacity < 0) {
    log("TextureAtlas: negative capacity %zd", capacity);
    return false;
  }
  setTexture(texture);
  _capacity = capacity;
  _quads.clear();
  _quads.reserve(static_cast<size_t>(capacity));
  return true;
}

void TextureAtlas::setTexture(Texture2D* texture) {
  if (texture == _texture) return;
  // Retaining the new texture before releasing the old one keeps it alive even if the old one held
  // the last link to it.
  if (texture) texture->retain();
  if (_texture) _texture->release();
  _texture = texture;
}

// With 2 quads and capacity 4, index 1 overwrites, 2 appends and 3 is refused because it would
// leave a gap. When the atlas is full, the capacity test refuses the append.
void TextureAtlas::updateQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index) {
  if (index < 0 || index > getTotalQuads() || index >= _capacity) {
    log("TextureAtlas: quad index %zd outside 0..%zd", index, std::min(getTotalQuads(), _capacity - 1));
    return;
  }
  if (index == getTotalQuads())
    _quads.push_back(quad);
  else
    _quads[static_cast<size_t>(index)] = quad;
}

// Quads from index onward move up by one, so indices that callers remember for them must be
// adjusted.
void TextureAtlas::insertQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index) {
  if (index < 0 || index > getTotalQuads() || getTotalQuads() >= _capacity) {
    log("TextureAtlas: cannot insert a quad at %zd (%zd of %zd used)", index, getTotalQuads(), _capacity);
    return;
  }
  _quads.insert(_quads.begin() + index, quad);
}

// Later quads move down by one to close the gap; an index out of range is ignored silently.
void TextureAtlas::removeQuadAtIndex(ssize_t index) {
  if (index < 0 || index >= getTotalQuads()) return;
  _quads.erase(_quads.begin() + index);
}

void TextureAtlas::removeAllQuads() { _quads.clear(); }

// Negative values fail the first test as well, since the count is at least 0. Growing may move the
// quads and invalidate pointers from getQuads; shrinking lowers the limit but frees no memory.
bool TextureAtlas::resizeCapacity(ssize_t capacity) {
  if (capacity < getTotalQuads()) {
    log("TextureAtlas: capacity %zd is below the %zd quads held", capacity, getTotalQuads());
    return false;
  }
  _capacity = capacity;
  _quads.reserve(static_cast<size_t>(capacity));
  return true;
}

void TextureAtlas::drawQuads() { drawNumberOfQuads(getTotalQuads(), 0); }

void TextureAtlas::drawNumberOfQuads(ssize_t count, ssize_t start) {
  if (!GLContext::isAvailable() || count <= 0 || start < 0 || start >= getTotalQuads()) return;
  // With 10 quads, start 7 and count 5, this leaves 3.
  count = std::min(count, getTotalQuads() - start);
  // The atlas binds its own texture; the shader program and blend function must already be set.
  GL::bindTexture2D(_texture ? _texture->getName() : 0);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  // With no buffers bound, GL reads the pointers below as client memory addresses.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  const GLsizei stride = sizeof(V3F_C4B_T2F);
  // 16-bit indices reach a limited number of quads per draw.
  const ssize_t perDraw = QuadCommand::maxQuads();
  for (ssize_t done = 0; done < count; done += perDraw) {
    const ssize_t n = std::min(perDraw, count - done);
    // Each batch moves the vertex pointers instead of the indices, so the same index table,
    // starting from 0, serves every batch.
    const V3F_C4B_T2F* v = &_quads[static_cast<size_t>(start + done)].tl;
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride, &v->vertices);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &v->colors);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, &v->texCoords);
    // Six indices make the two triangles of a quad, while the draw count below adds its four
    // vertices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, QuadCommand::quadIndices());
    Renderer::countExternalDraw(static_cast<uint64_t>(n * 4));
  }
}

}  // namespace cocos2d
