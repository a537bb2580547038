/*
 * Reports the window's size and pixel ratio, trying the test override first, then the SDL window,
 * then a fallback. sizeInPoints falls back to the engine view's frame and scale to 1. The override
 * is shared state that stays in force until setForTesting gets a width that is not positive.
 */
#include "wrapper/ScreenFacts.h"

#include <SDL.h>

#include "base/Director.h"
#include "platform/GLView.h"

namespace dfplatform {

namespace {

struct Override {
  ScreenFacts::Size points;
  float scale = 1.0f;
};

Override& override() {
  static Override fixed;
  return fixed;
}

// The current GL window is asked for only once SDL video is up; otherwise null sends callers to
// their fallback.
SDL_Window* window() { return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr; }

}  // namespace

ScreenFacts::Size ScreenFacts::sizeInPoints() {
  if (override().points.width > 0.0f) return override().points;
  Size size;
  if (SDL_Window* shown = window()) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(shown, &width, &height);
    size.width = static_cast<float>(width);
    size.height = static_cast<float>(height);
  } else if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView()) {
    size.width = view->getFrameSize().width;
    size.height = view->getFrameSize().height;
  }
  return size;
}

float ScreenFacts::scale() {
  if (override().points.width > 0.0f) return override().scale;
  if (SDL_Window* shown = window()) {
    int width = 0;
    int height = 0;
    int pixels = 0;
    SDL_GetWindowSize(shown, &width, &height);
    SDL_GL_GetDrawableSize(shown, &pixels, &height);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2. The width check also
    // prevents a division by zero.
    if (width > 0 && pixels > 0) return static_cast<float>(pixels) / static_cast<float>(width);
  }
  return 1.0f;
}

void ScreenFacts::setForTesting(Size points, float scale) {
  override().points = points;
  override().scale = scale;
}

}  // namespace dfplatform
