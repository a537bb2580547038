#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Texture2D;

// A growable array of quads that all use one texture, drawn in one go by a
// BatchCommand. Quads keep their own (node-space) coordinates.
class TextureAtlas : public Ref {
 public:
  // Null when the file cannot be loaded.
  static TextureAtlas* create(const std::string& file, ssize_t capacity);
  static TextureAtlas* createWithTexture(Texture2D* texture, ssize_t capacity);

  TextureAtlas() = default;
  ~TextureAtlas() override;

  bool initWithFile(const std::string& file, ssize_t capacity);
  bool initWithTexture(Texture2D* texture, ssize_t capacity);

  // index may be the current count (appends); beyond that is refused.
  void updateQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index);
  void insertQuad(const V3F_C4B_T2F_Quad& quad, ssize_t index);
  void removeQuadAtIndex(ssize_t index);
  void removeAllQuads();
  // Never below the current quad count; false (with a log line) when refused.
  bool resizeCapacity(ssize_t capacity);

  ssize_t getTotalQuads() const { return static_cast<ssize_t>(_quads.size()); }
  ssize_t getCapacity() const { return _capacity; }
  Texture2D* getTexture() const { return _texture; }
  void setTexture(Texture2D* texture);
  const V3F_C4B_T2F_Quad* getQuads() const { return _quads.data(); }
  V3F_C4B_T2F_Quad* getQuads() { return _quads.data(); }

  // Draws with whatever program, texture and blend function are current.
  void drawQuads();
  void drawNumberOfQuads(ssize_t count, ssize_t start = 0);

 private:
  Texture2D* _texture = nullptr;
  std::vector<V3F_C4B_T2F_Quad> _quads;
  ssize_t _capacity = 0;
};

}  // namespace cocos2d
