#pragma once

#include "base/Types.h"
#include "renderer/RenderCommand.h"

namespace cocos2d {

class GLProgram;
class TextureAtlas;

// Draws every quad of a TextureAtlas with one program and blend function,
// in queue order (it is not merged with other commands).
class BatchCommand : public RenderCommand {
 public:
  BatchCommand() : RenderCommand(Type::BATCH) {}

  void init(float globalOrder, GLProgram* program, const BlendFunc& blend, TextureAtlas* atlas, const Mat4& modelView,
            uint32_t flags);

  void execute() override;

  TextureAtlas* getTextureAtlas() const { return _atlas; }

 private:
  GLProgram* _program = nullptr;
  BlendFunc _blend{};
  TextureAtlas* _atlas = nullptr;
};

}  // namespace cocos2d
