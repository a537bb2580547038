#include "platform/sdl/GLViewSDL.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FrameCapture.h"
#include "renderer/GLStateCache.h"

namespace cocos2d {

namespace {
// Longest wait for an event while nothing is drawn; short enough to notice a
// quit or a restart promptly.
constexpr int kIdleWaitMs = 100;
}  // namespace

GLViewSDL* GLViewSDL::create(const std::string& title, int width, int height, Mode mode) {
  return create(title, width, height, mode, Placement());
}

GLViewSDL* GLViewSDL::create(const std::string& title, int width, int height, Mode mode,
                             const Placement& placement) {
  auto* view = new GLViewSDL();
  if (view->init(title, width, height, mode, placement)) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool GLViewSDL::init(const std::string& title, int width, int height, Mode mode, const Placement& placement) {
  if (width <= 0 || height <= 0) {
    log("GLViewSDL: refusing a %dx%d window", width, height);
    return false;
  }
  _mode = mode;
  _title = title;
  if (mode == Mode::OFFSCREEN) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    log("GLViewSDL: SDL_Init failed: %s", SDL_GetError());
    return false;
  }

  const GLContextAttrs attrs = getGLContextAttrs();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  // SDL's default minor version of 1 asks GLX for ES 2.1, which does not exist.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (attrs.multisamplingCount > 0) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);
  }

  // A view made while another's context is current shares its textures and programs, so one
  // process may draw through several views of different sizes.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, SDL_GL_GetCurrentContext() != nullptr ? 1 : 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::WINDOW) flags |= SDL_WINDOW_RESIZABLE;
  const bool placed = mode == Mode::WINDOW;
  _window = SDL_CreateWindow(title.c_str(), placed ? placement.x : SDL_WINDOWPOS_CENTERED,
                             placed ? placement.y : SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!_window) {
    log("GLViewSDL: SDL_CreateWindow failed: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    log("GLViewSDL: cannot create an OpenGL ES 2.0 context: %s", SDL_GetError());
    SDL_DestroyWindow(_window);
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return false;
  }
  SDL_GL_MakeCurrent(_window, _context);
  _vsync = SDL_GL_SetSwapInterval(1) == 0;
  GLContext::setAvailable(true);
  // Every draw leaves these as the engine expects them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  // SDL starts with text input on; it belongs on only while a text field has the keyboard.
  SDL_StopTextInput();
  if (placed && placement.fullscreen) setFullscreen(true);
  setFrameSize(static_cast<float>(getDrawableWidth()), static_cast<float>(getDrawableHeight()));
  // One point per pixel until the application chooses its design size.
  setDesignResolutionSize(getFrameSize().width, getFrameSize().height, ResolutionPolicy::FIXED_HEIGHT);
  return true;
}

bool GLViewSDL::makeCurrent() {
  if (!_window || !_context) return false;
  if (SDL_GL_GetCurrentContext() == _context) return true;
  if (SDL_GL_MakeCurrent(_window, _context) != 0) {
    log("GLViewSDL: cannot make the view's context current: %s", SDL_GetError());
    return false;
  }
  // The state cache remembers the other context's bindings.
  GL::invalidateStateCache();
  return true;
}

GLViewSDL::~GLViewSDL() {
  if (_context) {
    GLContext::setAvailable(false);
    SDL_GL_DeleteContext(_context);
  }
  if (_window) SDL_DestroyWindow(_window);
  if (_window || _context) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

int GLViewSDL::getDrawableWidth() const {
  int w = 0;
  int h = 0;
  if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
  return w;
}

int GLViewSDL::getDrawableHeight() const {
  int w = 0;
  int h = 0;
  if (_window) SDL_GL_GetDrawableSize(_window, &w, &h);
  return h;
}

SdlInput::Geometry GLViewSDL::geometry() const {
  SdlInput::Geometry g;
  if (!_window) return g;
  SDL_GetWindowSize(_window, &g.windowWidth, &g.windowHeight);
  SDL_GL_GetDrawableSize(_window, &g.drawableWidth, &g.drawableHeight);
  return g;
}

void GLViewSDL::swapBuffers() {
  if (!_window) return;
  if (_keepLastFrame || _keepNextFrame) {
    _keepNextFrame = false;
    _lastFrameWidth = getDrawableWidth();
    _lastFrameHeight = getDrawableHeight();
    if (!FrameCapture::readPixels(0, 0, _lastFrameWidth, _lastFrameHeight, &_lastFrame)) _lastFrame.clear();
  }
  // Swapping a pixel buffer does nothing, so without this the driver would queue frame after
  // frame of commands it never runs: memory would grow with every frame and a frame's timing
  // would leave the rasterising out. A window's swap ends the frame itself.
  if (_mode == Mode::OFFSCREEN && _context) glFinish();
  SDL_GL_SwapWindow(_window);
  ++_swapCount;
}

bool GLViewSDL::saveLastFrame(const std::string& path) const {
  if (!_lastFrame.empty()) return FrameCapture::writePNG(path, _lastFrame, _lastFrameWidth, _lastFrameHeight);
  if (_mode == Mode::OFFSCREEN && _context && _swapCount > 0) {
    std::vector<uint8_t> pixels;
    const int width = getDrawableWidth();
    const int height = getDrawableHeight();
    return FrameCapture::readPixels(0, 0, width, height, &pixels) &&
           FrameCapture::writePNG(path, pixels, width, height);
  }
  log("GLViewSDL: no frame kept to save as %s", path.c_str());
  return false;
}

void GLViewSDL::setFrameSize(float width, float height) {
  if (_mode == Mode::OFFSCREEN && _window && _context) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if ((w != getDrawableWidth() || h != getDrawableHeight()) && !resizeOffscreenSurface(w, h)) {
      // The surface keeps its size, and so does the frame, so what is drawn still fits it.
      GLView::setFrameSize(static_cast<float>(getDrawableWidth()), static_cast<float>(getDrawableHeight()));
      return;
    }
  }
  GLView::setFrameSize(width, height);
}

bool GLViewSDL::resizeOffscreenSurface(int width, int height) {
  // The offscreen driver's surface is fixed at the window's creation, so a new window brings a
  // surface of the new size; the context (and every texture in it) moves over to it.
  SDL_Window* resized = SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!resized) {
    log("GLViewSDL: cannot resize the offscreen surface to %dx%d: %s", width, height, SDL_GetError());
    return false;
  }
  if (SDL_GL_MakeCurrent(resized, _context) != 0) {
    log("GLViewSDL: cannot move the context to a %dx%d offscreen surface: %s", width, height, SDL_GetError());
    SDL_DestroyWindow(resized);
    SDL_GL_MakeCurrent(_window, _context);
    return false;
  }
  SDL_DestroyWindow(_window);
  _window = resized;
  _lastFrame.clear();
  return true;
}

bool GLViewSDL::isFullscreen() const { return _window && _fullscreen; }

// A borderless window over the whole display rather than SDL's desktop full screen: that one
// asks the window manager, and where there is none (a bare X server) SDL reports the display's
// size while the window keeps its own, so the frame is laid out for a screen nobody sees.
bool GLViewSDL::setFullscreen(bool fullscreen) {
  if (_mode != Mode::WINDOW || !_window) return false;
  if (fullscreen == _fullscreen) return true;
  if (fullscreen) {
    SDL_Rect display{0, 0, 0, 0};
    const int index = SDL_GetWindowDisplayIndex(_window);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0 || display.w <= 0 || display.h <= 0) {
      log("GLViewSDL: cannot enter full screen: %s", SDL_GetError());
      return false;
    }
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
    SDL_SetWindowResizable(_window, SDL_FALSE);
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
  } else {
    SDL_SetWindowBordered(_window, SDL_TRUE);
    SDL_SetWindowResizable(_window, SDL_TRUE);
    SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
    SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
  }
  _fullscreen = fullscreen;
  return true;
}

void GLViewSDL::getWindowedBounds(int* x, int* y, int* width, int* height) const {
  SDL_Rect bounds{0, 0, 0, 0};
  if (isFullscreen()) {
    bounds = _windowed;
  } else if (_window) {
    SDL_GetWindowPosition(_window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(_window, &bounds.w, &bounds.h);
  }
  if (x) *x = bounds.x;
  if (y) *y = bounds.y;
  if (width) *width = bounds.w;
  if (height) *height = bounds.h;
}

bool GLViewSDL::takeWindowKey(const SDL_Event& event) {
  if (_mode != Mode::WINDOW || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)) return false;
  const SDL_Scancode scancode = event.key.keysym.scancode;
  if (event.type == SDL_KEYUP) {
    // A key whose press switched the screen, released after Alt or not, stays the window's.
    auto taken = std::find(_takenKeys.begin(), _takenKeys.end(), scancode);
    if (taken == _takenKeys.end()) return false;
    _takenKeys.erase(taken);
    return true;
  }
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  const bool toggles = scancode == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
  if (!toggles) return false;
  if (std::find(_takenKeys.begin(), _takenKeys.end(), scancode) == _takenKeys.end()) _takenKeys.push_back(scancode);
  if (!event.key.repeat) setFullscreen(!isFullscreen());
  return true;
}

void GLViewSDL::setIMEKeyboardState(bool open) {
  if (open)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void GLViewSDL::handleSDLEvent(const SDL_Event& event) {
  if (takeWindowKey(event)) return;
  // A controller sends nothing until it is opened.
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
    if (!controller) log("GLViewSDL: cannot open game controller %d: %s", event.cdevice.which, SDL_GetError());
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which))
      SDL_GameControllerClose(controller);
  }
  std::vector<InputEvent> events;
  if (!_input.translate(event, geometry(), &events)) return;
  for (const InputEvent& e : events) queueDeviceEvent(e);
}

void GLViewSDL::pumpDeviceEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleSDLEvent(event);
}

void GLViewSDL::waitForNextFrame(double animationInterval) {
  const bool idle = _input.isInBackground() || !Director::getInstance()->isAnimating();
  if (idle) {
    // Nothing is drawn: sleep until something happens instead of spinning.
    SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    _nextDeadline = 0;
    return;
  }
  if (_vsync && _mode == Mode::WINDOW) return;
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t now = SDL_GetPerformanceCounter();
  const uint64_t interval = static_cast<uint64_t>(animationInterval * static_cast<double>(frequency));
  // A late frame restarts the schedule rather than rushing to catch up.
  if (_nextDeadline == 0 || now > _nextDeadline + interval) _nextDeadline = now;
  _nextDeadline += interval;
  if (_nextDeadline > now) {
    const uint64_t waitMs = (_nextDeadline - now) * 1000 / frequency;
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
  }
}

bool GLViewSDL::isScissorEnabled() const { return _context && glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

void GLViewSDL::applyViewport(const Rect& pixels) {
  if (!_context) return;
  glViewport(static_cast<GLint>(pixels.origin.x), static_cast<GLint>(pixels.origin.y),
             static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

void GLViewSDL::applyScissor(const Rect& pixels) {
  if (!_context) return;
  glScissor(static_cast<GLint>(pixels.origin.x), static_cast<GLint>(pixels.origin.y),
            static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

}  // namespace cocos2d
