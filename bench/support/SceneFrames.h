#pragma once

#include <functional>

namespace benchmark {
class State;
}

namespace benchsupport {

// Times one frame of the running scene per iteration: its update and the submission of its
// draws, counted in "drawCalls". The renderer runs dry and the view keeps no read-back, so the
// software rasteriser's work and a test stage's per-frame capture stay out of the figure; the view
// keeps its frames again afterwards.
void measureSceneFrames(benchmark::State& state, const std::function<void()>& stepOneFrame);

}  // namespace benchsupport
