#pragma once

#include <functional>

#include "renderer/RenderCommand.h"

namespace cocos2d {

// Runs arbitrary GL code in queue order; used for scissor brackets and raw
// mesh drawing. The renderer flushes any pending batch before calling func.
class CustomCommand : public RenderCommand {
 public:
  CustomCommand() : RenderCommand(Type::CUSTOM) {}

  void init(float globalOrder) { initBase(globalOrder, Mat4(), 0); }
  void init(float globalOrder, const Mat4& mv, uint32_t flags) { initBase(globalOrder, mv, flags); }

  void execute() override {
    if (func) func();
  }

  std::function<void()> func;
};

}  // namespace cocos2d
