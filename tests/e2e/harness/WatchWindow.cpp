#include "WatchWindow.h"

#include "platform/sdl/GLViewSDL.h"

namespace e2e {

cocos2d::GLViewSDL* openWatchWindow(const std::string& title, bool hd) {
  cocos2d::GLViewSDL* window =
      cocos2d::GLViewSDL::create(title, hd ? 960 : 480, hd ? 640 : 320, cocos2d::GLViewSDL::Mode::WINDOW);
  // A window's swap leaves nothing to read back.
  if (window != nullptr) window->setKeepLastFrame(true);
  return window;
}

}  // namespace e2e
