#pragma once

#include <functional>

namespace benchmark {
class State;
}

namespace cocos2d {
class GLViewSDL;
}

namespace benchsupport {

// The test stages read every drawn frame back for their captures; a player's frames are only
// shown. For as long as this lives the view keeps no read-back, then it keeps its frames again.
class FrameReadBackOff {
 public:
  FrameReadBackOff();
  ~FrameReadBackOff();
  FrameReadBackOff(const FrameReadBackOff&) = delete;
  FrameReadBackOff& operator=(const FrameReadBackOff&) = delete;

 private:
  cocos2d::GLViewSDL* view_;
};

// Times one frame of the running scene per iteration: its update and the submission of its
// draws, counted in "drawCalls". The renderer runs dry and the view keeps no read-back, so the
// software rasteriser's work and a test stage's per-frame capture stay out of the figure; the view
// keeps its frames again afterwards.
void measureSceneFrames(benchmark::State& state, const std::function<void()>& stepOneFrame);

}  // namespace benchsupport
