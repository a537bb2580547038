#pragma once

#include <cstdint>

#include "math/Mat4.h"

namespace cocos2d {

// Base of everything the renderer queues. Commands are owned by the node that
// issues them and must stay alive until the renderer's next render() or clean().
class RenderCommand {
 public:
  enum class Type { UNKNOWN, TRIANGLES, CUSTOM, GROUP, BATCH };

  virtual ~RenderCommand() = default;

  // Called by the renderer for command types that draw themselves.
  virtual void execute() {}

  Type getType() const { return _type; }
  float getGlobalOrder() const { return _globalOrder; }
  const Mat4& getModelView() const { return _mv; }
  uint32_t getFlags() const { return _flags; }

  // Skipping the window-rectangle test matters for render textures, whose
  // content may lie anywhere relative to the screen.
  bool isSkipCulling() const { return _skipCulling; }
  void setSkipCulling(bool skip) { _skipCulling = skip; }

 protected:
  explicit RenderCommand(Type type) : _type(type) {}
  void initBase(float globalOrder, const Mat4& mv, uint32_t flags) {
    _globalOrder = globalOrder;
    _mv = mv;
    _flags = flags;
  }

  Type _type;
  float _globalOrder = 0.0f;
  Mat4 _mv;
  uint32_t _flags = 0;
  bool _skipCulling = false;
};

}  // namespace cocos2d
