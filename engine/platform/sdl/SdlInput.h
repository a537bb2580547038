#pragma once

#include <SDL.h>

#include <vector>

#include "platform/InputEvent.h"

namespace cocos2d {

// Turns SDL events into the engine's InputEvents (frame pixels, y down).
//
// Fingers keep their SDL finger id (the view assigns touch ids 0-4); the left
// mouse button is also a touch with its own id, so it becomes touch 0 when no
// finger is down. Keys are read by scancode (physical position), like a
// desktop build of a phone game expects.
class SdlInput {
 public:
  // The touch id the left mouse button uses.
  static constexpr int MOUSE_TOUCH_ID = 1 << 30;

  struct Geometry {
    int windowWidth = 0;  // SDL window coordinates
    int windowHeight = 0;
    int drawableWidth = 0;  // frame pixels
    int drawableHeight = 0;
  };

  // Engine key code (0 = none) for a physical key.
  static int keyCodeForScancode(SDL_Scancode scancode);

  // Appends what event becomes; returns false when it means nothing to the engine.
  bool translate(const SDL_Event& event, const Geometry& geometry, std::vector<InputEvent>* out);

  bool isInBackground() const { return _inBackground; }

 private:
  void lifecycle(InputEvent::Kind kind, std::vector<InputEvent>* out);

  bool _leftButtonDown = false;
  bool _inBackground = false;
};

}  // namespace cocos2d
