/*
 * Runs a caller's frame step under the benchmark loop with the renderer dry, and reports the
 * average draw calls per frame. The guard's scope spans just the loop, so read-back returns before
 * the dry run ends.
 */
#include "SceneFrames.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/Director.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/Renderer.h"

namespace benchsupport {

// With no view, or one of another type, the cast gives null and the guard does nothing.
FrameReadBackOff::FrameReadBackOff()
    : view_(dynamic_cast<cocos2d::GLViewSDL*>(cocos2d::Director::getInstance()->getOpenGLView())) {
  if (view_ != nullptr) view_->setKeepLastFrame(false);
}

FrameReadBackOff::~FrameReadBackOff() {
  if (view_ != nullptr) view_->setKeepLastFrame(true);
}

void measureSceneFrames(benchmark::State& state, const std::function<void()>& stepOneFrame) {
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  renderer->setDryRun(true);
  uint64_t drawCalls = 0;
  int frames = 0;
  {
    FrameReadBackOff shownOnly;
    for (auto _ : state) {
      renderer->resetStats();
      stepOneFrame();
      drawCalls += renderer->getDrawCalls();
      ++frames;
    }
  }
  renderer->setDryRun(false);
  state.counters["drawCalls"] = frames ? static_cast<double>(drawCalls) / frames : 0.0;
}

}  // namespace benchsupport
