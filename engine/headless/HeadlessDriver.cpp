/*
 * Runs the director frame by frame against a view that the driver retains. The input helpers build
 * an InputEvent and hand it through inject to the view's queue, where it waits until step runs the
 * director's mainLoop with _dt. The run loops are built on step and differ only in when they stop.
 * The director, log sink and application hooks are global, so the destructor takes them down in a
 * fixed order.
 */
#include "headless/HeadlessDriver.h"

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"
#include "platform/HeadlessGLView.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

HeadlessDriver::HeadlessDriver(float frameWidth, float frameHeight, float dt, bool captureLog)
    : _dt(dt), _capturesLog(captureLog) {
  if (_capturesLog) {
    // Installed before the view is created, so lines logged during that setup are kept too. The
    // lambda captures this, so the sink must not outlive the driver.
    setLogSink([this](const std::string& line) { _log.push_back(line); });
  }
  attach(HeadlessGLView::create(frameWidth, frameHeight));
}

HeadlessDriver::HeadlessDriver(GLView* view, float dt, bool captureLog) : _dt(dt), _capturesLog(captureLog) {
  if (_capturesLog) {
    setLogSink([this](const std::string& line) { _log.push_back(line); });
  }
  attach(view);
}

void HeadlessDriver::attach(GLView* view) {
  _view = view ? view : HeadlessGLView::create(480.0f, 320.0f);
  // The driver's own reference keeps _view valid until the director has been torn down.
  _view->retain();
  Director::getInstance()->setOpenGLView(_view);
}

HeadlessDriver::~HeadlessDriver() {
  // The texture cache keeps a timer on the director's scheduler, so it goes first.
  TextureCache::destroyInstance();
  Director::destroyInstance();
  // No further frame runs here, so whatever still waits in the current autorelease pool is let go
  // by hand.
  PoolManager::getInstance()->getCurrentPool()->clear();
  _view->release();
  Application::resetHooks();
  // Removed last, so lines logged during the teardown still reach _log.
  if (_capturesLog) {
    resetLogSink();
  }
}

Director* HeadlessDriver::director() const { return Director::getInstance(); }

// Zero or negative counts run nothing. Unlike runUntilClosed, this does not check whether the
// director has ended.
void HeadlessDriver::step(int frames) {
  Director* director = Director::getInstance();
  for (int i = 0; i < frames; ++i) {
    director->mainLoop(_dt);
  }
}

// The predicate is also asked once after the last frame: maxFrames 3 means up to three frames and
// four checks, and 0 means a single check.
bool HeadlessDriver::runUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) {
      return true;
    }
    step(1);
  }
  return predicate();
}

int HeadlessDriver::runUntilClosed(int maxFrames) {
  Director* director = Director::getInstance();
  int frames = 0;
  // Tested before each frame, so a director that has already ended gives 0. A queued quit still
  // needs one frame to be delivered, and that frame is counted.
  while ((maxFrames < 0 || frames < maxFrames) && !director->isTerminated() && !_view->windowShouldClose()) {
    step(1);
    ++frames;
  }
  return frames;
}

void HeadlessDriver::inject(const InputEvent& event) { _view->queueEvent(event); }

void HeadlessDriver::touchBegan(int id, float x, float y) {
  inject(InputEvent::touch(InputEvent::Kind::TOUCH_BEGAN, id, x, y));
}

void HeadlessDriver::touchMoved(int id, float x, float y) {
  inject(InputEvent::touch(InputEvent::Kind::TOUCH_MOVED, id, x, y));
}

void HeadlessDriver::touchEnded(int id, float x, float y) {
  inject(InputEvent::touch(InputEvent::Kind::TOUCH_ENDED, id, x, y));
}

void HeadlessDriver::touchCancelled(int id, float x, float y) {
  inject(InputEvent::touch(InputEvent::Kind::TOUCH_CANCELLED, id, x, y));
}

void HeadlessDriver::tap(float x, float y, int id) {
  touchBegan(id, x, y);
  touchEnded(id, x, y);
}

void HeadlessDriver::mouseDown(int button, float x, float y) {
  inject(InputEvent::mouse(InputEvent::Kind::MOUSE_DOWN, button, x, y));
}

void HeadlessDriver::mouseUp(int button, float x, float y) {
  inject(InputEvent::mouse(InputEvent::Kind::MOUSE_UP, button, x, y));
}

// A move has no button; 0 only fills the argument.
void HeadlessDriver::mouseMove(float x, float y) { inject(InputEvent::mouse(InputEvent::Kind::MOUSE_MOVE, 0, x, y)); }

void HeadlessDriver::scroll(float stepsX, float stepsY) { inject(InputEvent::scroll(stepsX, stepsY)); }

void HeadlessDriver::keyDown(EventKeyboard::KeyCode key) {
  inject(InputEvent::key(InputEvent::Kind::KEY_DOWN, static_cast<int>(key)));
}

void HeadlessDriver::keyUp(EventKeyboard::KeyCode key) {
  inject(InputEvent::key(InputEvent::Kind::KEY_UP, static_cast<int>(key)));
}

void HeadlessDriver::keyPress(EventKeyboard::KeyCode key) {
  keyDown(key);
  keyUp(key);
}

void HeadlessDriver::text(const std::string& utf8) { inject(InputEvent::textInput(utf8)); }

void HeadlessDriver::enterBackground() { inject(InputEvent::lifecycle(InputEvent::Kind::ENTER_BACKGROUND)); }

void HeadlessDriver::enterForeground() { inject(InputEvent::lifecycle(InputEvent::Kind::ENTER_FOREGROUND)); }

void HeadlessDriver::resize(int width, int height) { inject(InputEvent::resize(width, height)); }

void HeadlessDriver::quit() { inject(InputEvent::lifecycle(InputEvent::Kind::QUIT)); }

// Scales first, then adds the viewport offset, which is already in frame pixels. With scale 2 and
// origin (0, 40), point (100, 50) becomes (200, 140).
Vec2 HeadlessDriver::viewToFrame(const Vec2& point) const {
  const Rect& viewport = _view->getViewPortRect();
  return Vec2(point.x * _view->getScaleX() + viewport.origin.x, point.y * _view->getScaleY() + viewport.origin.y);
}

// Each line is searched by itself, so a fragment spanning two lines is not found. Without
// captureLog the list stays empty and the answer is false.
bool HeadlessDriver::logContains(const std::string& fragment) const {
  for (const std::string& line : _log) {
    if (line.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace cocos2d
