/*
 * Collects vertices in CPU arrays and draws them with OpenGL, from vertex buffers when it has them
 * and straight from the arrays otherwise. Callers write a vertex's colour, normal and texture
 * coordinates first and call vertex last, because vertex is what advances the write index. update
 * uploads the arrays, remembers how many vertices were written and rewinds the index for the next
 * batch. render calls update itself when a write has left the mesh dirty.
 */
#include "plindor/cocos/Mesh.h"

#include <algorithm>
#include <new>

#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace plindor {

bool Mesh::globalVBO = true;

namespace {

void generate(GLuint& buffer, bool present) {
  if (present) glGenBuffers(1, &buffer);
}

void deleteBuffer(GLuint& buffer) {
  // GL names are deleted once: the variable goes back to kNoBuffer, so a second call does nothing.
  if (buffer != Mesh::kNoBuffer) glDeleteBuffers(1, &buffer);
  buffer = Mesh::kNoBuffer;
}

void upload(GLuint buffer, const float* data, int floats) {
  if (!data || buffer == Mesh::kNoBuffer) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats) * static_cast<GLsizeiptr>(sizeof(float)), data,
               GL_DYNAMIC_DRAW);
}

void point(GLuint attribute, GLint size, GLboolean normalized, GLuint buffer, const float* data) {
  if (Mesh::globalVBO && buffer != Mesh::kNoBuffer) {
    // With a buffer bound, the last argument of glVertexAttribPointer is an offset into it, so
    // null means its start. In the other branch buffer 0 must be bound for data to be read as a
    // client memory address.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(attribute, size, GL_FLOAT, normalized, 0, nullptr);
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(attribute, size, GL_FLOAT, normalized, 0, data);
  }
}

}  // namespace

Mesh* Mesh::createWithData(int capacity, bool colors, bool texCoords, bool normals) {
  auto* mesh = new (std::nothrow) Mesh();
  if (!mesh) return nullptr;
  if (!mesh->initWithData(capacity, colors, texCoords, normals)) {
    delete mesh;
    return nullptr;
  }
  mesh->autorelease();
  return mesh;
}

Mesh::~Mesh() {
  // Without a GL context no GL call may be made, so the buffer names are simply dropped.
  if (_ownsBuffers && cocos2d::GLContext::isAvailable()) {
    deleteBuffer(_positionBuffer);
    deleteBuffer(_colorBuffer);
    deleteBuffer(_texCoordBuffer);
    deleteBuffer(_normalBuffer);
  }
}

bool Mesh::initWithData(int capacity, bool colors, bool texCoords, bool normals) {
  // Checked before the cast, since a negative capacity would turn into a huge size_t.
  if (capacity < 0) return false;
  const auto n = static_cast<size_t>(capacity);
  _capacity = capacity;
  // The trailing parentheses zero the arrays. An optional array that was not asked for stays null,
  // and later code reads that null as "attribute absent".
  _positions.reset(new float[n * 3]());
  if (colors) _colors.reset(new float[n * 4]());
  if (texCoords) _texCoords.reset(new float[n * 2]());
  if (normals) _normals.reset(new float[n * 3]());
  if (globalVBO && cocos2d::GLContext::isAvailable()) {
    generate(_positionBuffer, true);
    generate(_colorBuffer, colors);
    generate(_texCoordBuffer, texCoords);
    generate(_normalBuffer, normals);
    _ownsBuffers = true;
  }
  return true;
}

void Mesh::vertex(float x, float y, float z) {
  const int i = slot();
  // A negative slot drops the write and leaves the index where it is.
  if (i >= 0) {
    float* p = &_positions[static_cast<size_t>(i) * 3];
    p[0] = x;
    p[1] = y;
    p[2] = z;
    ++_index;
  }
  _dirty = true;
}

void Mesh::color(float r, float g, float b, float a) {
  const int i = slot();
  if (i >= 0 && _colors) {
    float* c = &_colors[static_cast<size_t>(i) * 4];
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
  }
  _dirty = true;
}

void Mesh::normal(float x, float y, float z) {
  const int i = slot();
  if (i >= 0 && _normals) {
    float* n = &_normals[static_cast<size_t>(i) * 3];
    n[0] = x;
    n[1] = y;
    n[2] = z;
  }
  _dirty = true;
}

void Mesh::texCoord(float u, float v) {
  const int i = slot();
  if (i >= 0 && _texCoords) {
    float* t = &_texCoords[static_cast<size_t>(i) * 2];
    t[0] = u;
    t[1] = v;
  }
  _dirty = true;
}

void Mesh::setColor(float r, float g, float b, float a) {
  // Fills the whole capacity, not just the vertices written so far, and does not touch the write
  // index.
  if (!_colors) return;
  for (int i = 0; i < _capacity; ++i) {
    float* c = &_colors[static_cast<size_t>(i) * 4];
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
  }
  _dirty = true;
}

void Mesh::update() {
  if (globalVBO && _ownsBuffers && cocos2d::GLContext::isAvailable()) {
    // Whole arrays are uploaded whatever the index: a capacity of 10 sends 30 position floats even
    // if 6 vertices were written.
    upload(_positionBuffer, _positions.get(), _capacity * 3);
    upload(_colorBuffer, _colors.get(), _capacity * 4);
    upload(_normalBuffer, _normals.get(), _capacity * 3);
    upload(_texCoordBuffer, _texCoords.get(), _capacity * 2);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  }
  // The count is kept for render before the rewind, so the next vertex overwrites the first one.
  _drawnCount = _index;
  _index = 0;
  _dirty = false;
}

void Mesh::render(GLenum mode, int first, int /*unused*/) {
  // Comes before the context check, so the count and index move on even when nothing can be drawn.
  if (_dirty) update();
  if (!cocos2d::GLContext::isAvailable()) return;
  uint32_t attributes = cocos2d::GL::VERTEX_ATTRIB_FLAG_POSITION;
  if (_colors) attributes |= cocos2d::GL::VERTEX_ATTRIB_FLAG_COLOR;
  if (_texCoords) attributes |= cocos2d::GL::VERTEX_ATTRIB_FLAG_TEX_COORD;
  cocos2d::GL::enableVertexAttribs(attributes);
  const bool buffers = _ownsBuffers;
  point(cocos2d::GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FALSE, buffers ? _positionBuffer : kNoBuffer,
        _positions.get());
  if (_colors) {
    point(cocos2d::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_TRUE, buffers ? _colorBuffer : kNoBuffer, _colors.get());
  }
  if (_texCoords) {
    point(cocos2d::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FALSE, buffers ? _texCoordBuffer : kNoBuffer,
          _texCoords.get());
  }
  // Never past the arrays, whatever first the caller gives.
  const int count = first < 0 ? 0 : std::min(_drawnCount, _capacity - first);
  // With 6 vertices written, capacity 10 and first 8, count is min(6, 2) = 2. A first beyond the
  // capacity gives a negative count and draws nothing.
  if (count > 0) {
    glDrawArrays(mode, first, count);
    cocos2d::Renderer::countExternalDraw(static_cast<uint64_t>(count));
  }
  // Leaves no buffer bound, so later code that passes client arrays is not read as giving offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace plindor
