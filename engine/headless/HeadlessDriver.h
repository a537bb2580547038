#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventKeyboard.h"
#include "math/Vec2.h"
#include "platform/InputEvent.h"

namespace cocos2d {

class Director;
class GLView;

// Runs the engine without a window: a view of the given frame size with no GL context, a
// fixed dt per frame, and input that is queued now and delivered at the next frame's
// pollEvents, exactly where a window's input would arrive.
//
//   HeadlessDriver driver(960, 640);
//   Director::getInstance()->runWithScene(scene);
//   driver.tap(480, 320);                     // frame pixels, y down
//   driver.step(30);
//   driver.runUntil([&] { return done; }, 600);
//
// The driver owns the director's lifetime: its destructor tears the director (and the texture
// cache) down, so every driver starts from a fresh engine. Only one driver may live at a time.
// Stop a TraceHash, InputRecorder or InputReplayer before its driver goes.
class HeadlessDriver {
 public:
  static constexpr float DEFAULT_DT = 1.0f / 60.0f;

  // With captureLog, log lines are kept by the driver instead of going to standard error.
  explicit HeadlessDriver(float frameWidth = 480.0f, float frameHeight = 320.0f, float dt = DEFAULT_DT,
                          bool captureLog = true);
  // Steps another view the same way, e.g. the offscreen SDL view for pixel tests. The
  // driver retains it; null falls back to a 480x320 view with no GL context.
  explicit HeadlessDriver(GLView* view, float dt = DEFAULT_DT, bool captureLog = true);
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  Director* director() const;
  GLView* view() const { return _view; }

  void setDeltaTime(float dt) { _dt = dt; }
  float getDeltaTime() const { return _dt; }

  // One mainLoop per frame with the fixed dt.
  void step(int frames = 1);
  // Steps until the predicate holds (checked before each frame); false when maxFrames ran
  // out first.
  bool runUntil(const std::function<bool()>& predicate, int maxFrames);
  // The executable's loop without a window: steps until the director ends, the view is
  // asked to close (a quit event) or maxFrames ran (negative: no limit). Returns the frames run.
  //   Application::setLoopRunner([&] { driver.runUntilClosed(frameLimit); });
  int runUntilClosed(int maxFrames = -1);

  // Input, in frame pixels with y down.
  void inject(const InputEvent& event);
  void touchBegan(int id, float x, float y);
  void touchMoved(int id, float x, float y);
  void touchEnded(int id, float x, float y);
  void touchCancelled(int id, float x, float y);
  // Began and ended in the same frame.
  void tap(float x, float y, int id = 0);
  void mouseDown(int button, float x, float y);
  void mouseUp(int button, float x, float y);
  void mouseMove(float x, float y);
  void scroll(float stepsX, float stepsY);
  void keyDown(EventKeyboard::KeyCode key);
  void keyUp(EventKeyboard::KeyCode key);
  // Down and up in the same frame.
  void keyPress(EventKeyboard::KeyCode key);
  void text(const std::string& utf8);
  void enterBackground();
  void enterForeground();
  void resize(int width, int height);
  void quit();

  // The frame pixel under a design point given in view orientation (y down), for tests
  // that think in points.
  Vec2 viewToFrame(const Vec2& point) const;

  // Log lines since the driver started (or since clearLog).
  const std::vector<std::string>& logLines() const { return _log; }
  bool logContains(const std::string& fragment) const;
  void clearLog() { _log.clear(); }

 private:
  void attach(GLView* view);

  GLView* _view = nullptr;
  float _dt;
  bool _capturesLog;
  std::vector<std::string> _log;
};

}  // namespace cocos2d
