#pragma once

#include <GLES2/gl2.h>

#include <memory>

#include "base/Ref.h"

namespace plindor {

// Vertices written in the style of immediate mode (attributes of the current vertex first, then
// its position, which moves on) and drawn with one glDrawArrays. The arrays are uploaded whole
// to vertex buffers when they changed, or drawn from client memory with globalVBO off.
// More vertices than the capacity between two updates are dropped.
class Mesh : public cocos2d::Ref {
 public:
  static constexpr GLuint kNoBuffer = ~0u;

  // Whether meshes use vertex buffers at all; read when a mesh is made and when it draws.
  static bool globalVBO;

  static Mesh* createWithData(int capacity, bool colors, bool texCoords, bool normals);

  ~Mesh() override;
  bool initWithData(int capacity, bool colors, bool texCoords, bool normals);

  void vertex(float x, float y, float z);
  void color(float r, float g, float b, float a);
  void normal(float x, float y, float z);
  void texCoord(float u, float v);
  // Every colour slot; a mesh without colours stays as it is.
  void setColor(float r, float g, float b, float a);

  void update();
  // The third argument is not used.
  void render(GLenum mode, int first, int unused);
  void render(GLenum mode) { render(mode, 0, 0); }

  int getCapacity() const { return _capacity; }
  int getCurrentIndex() const { return _index; }
  int getDrawnCount() const { return _drawnCount; }
  bool isDirty() const { return _dirty; }
  GLuint getPositionBuffer() const { return _positionBuffer; }
  GLuint getColorBuffer() const { return _colorBuffer; }
  GLuint getTexCoordBuffer() const { return _texCoordBuffer; }
  GLuint getNormalBuffer() const { return _normalBuffer; }

 private:
  // The slot of the current vertex, or -1 past the capacity.
  int slot() const { return _index < _capacity ? _index : -1; }

  std::unique_ptr<float[]> _positions;
  GLuint _positionBuffer = kNoBuffer;
  int _capacity = 0;
  std::unique_ptr<float[]> _colors;
  GLuint _colorBuffer = kNoBuffer;
  std::unique_ptr<float[]> _texCoords;
  GLuint _texCoordBuffer = kNoBuffer;
  std::unique_ptr<float[]> _normals;
  GLuint _normalBuffer = kNoBuffer;
  int _index = 0;
  int _drawnCount = 0;
  bool _dirty = true;
  // Whether this mesh generated its buffers (globalVBO may change later).
  bool _ownsBuffers = false;
};

}  // namespace plindor
