#pragma once

#include "platform/GLView.h"

namespace cocos2d {

// A view with a frame size and no window and no GL context: the renderer stays in its null
// mode and input comes only from queueEvent.
class HeadlessGLView : public GLView {
 public:
  static HeadlessGLView* create(float frameWidth, float frameHeight);

  // How many frames were presented.
  unsigned long getSwapCount() const { return _swapCount; }
  void swapBuffers() override { ++_swapCount; }

 protected:
  HeadlessGLView() = default;

 private:
  unsigned long _swapCount = 0;
};

}  // namespace cocos2d
