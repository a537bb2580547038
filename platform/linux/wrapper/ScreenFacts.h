#pragma once

namespace dfplatform {

// The screen as the banner's size rule sees it: the window's size in points and its
// pixels-per-point ratio (the drawable size over the window size). Headless, the engine
// view's frame at ratio 1. Main thread only.
class ScreenFacts {
 public:
  struct Size {
    float width = 0.0f;
    float height = 0.0f;
  };
  static Size sizeInPoints();
  static float scale();

  // A fixed screen for tests; a zero width puts the real one back.
  static void setForTesting(Size points, float scale);
};

}  // namespace dfplatform
