/*
 * Holds what one atlas draw needs between init() and execute(), which draws nothing without a
 * program, an atlas or a GL context.
 */
#include "renderer/BatchCommand.h"

#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/TextureAtlas.h"

namespace cocos2d {

void BatchCommand::init(float globalOrder, GLProgram* program, const BlendFunc& blend, TextureAtlas* atlas,
                        const Mat4& modelView, uint32_t flags) {
  initBase(globalOrder, modelView, flags);
  _program = program;
  _blend = blend;
  _atlas = atlas;
}

void BatchCommand::execute() {
  if (!_program || !_atlas || !GLContext::isAvailable()) return;
  // setUniformsForBuiltins() writes to the current program without selecting its own, so use()
  // comes first.
  _program->use();
  _program->setUniformsForBuiltins(_mv);
  GL::blendFunc(_blend.src, _blend.dst);
  _atlas->drawQuads();
}

}  // namespace cocos2d
