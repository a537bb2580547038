#include "SceneFrames.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/Director.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/Renderer.h"

namespace benchsupport {

void measureSceneFrames(benchmark::State& state, const std::function<void()>& stepOneFrame) {
  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  renderer->setDryRun(true);
  auto* view = dynamic_cast<cocos2d::GLViewSDL*>(cocos2d::Director::getInstance()->getOpenGLView());
  if (view != nullptr) view->setKeepLastFrame(false);
  uint64_t drawCalls = 0;
  int frames = 0;
  for (auto _ : state) {
    renderer->resetStats();
    stepOneFrame();
    drawCalls += renderer->getDrawCalls();
    ++frames;
  }
  renderer->setDryRun(false);
  // The test stages keep every frame for their captures; they get that back.
  if (view != nullptr) view->setKeepLastFrame(true);
  state.counters["drawCalls"] = frames ? static_cast<double>(drawCalls) / frames : 0.0;
}

}  // namespace benchsupport
