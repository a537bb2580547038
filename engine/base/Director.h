#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "math/Mat4.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

enum class MATRIX_STACK_TYPE { MATRIX_STACK_MODELVIEW, MATRIX_STACK_PROJECTION, MATRIX_STACK_TEXTURE };

// Runs the frames: owns the scheduler, the action manager, the event dispatcher and the
// renderer, holds the scene stack and draws the running scene.
//
// One frame (drawScene), in this order:
//   1. compute dt; the view delivers its queued input (pollEvents)
//   2. unless paused: the framework hook, EVENT_BEFORE_UPDATE, Scheduler::update(dt),
//      EVENT_AFTER_UPDATE
//   3. clear, EVENT_BEFORE_DRAW, switch to the next scene if one is pending, visit the
//      running scene and then the notification node, render, EVENT_AFTER_DRAW, swap
// mainLoop() is one frame followed by draining the autorelease pool; while the animation is
// stopped it only lets the view deliver its input.
class Director : public Ref {
 public:
  static const char* EVENT_BEFORE_UPDATE;
  static const char* EVENT_AFTER_UPDATE;
  static const char* EVENT_BEFORE_DRAW;
  static const char* EVENT_AFTER_VISIT;
  static const char* EVENT_AFTER_DRAW;
  static const char* EVENT_PROJECTION_CHANGED;

  enum class Projection { _2D, CUSTOM, DEFAULT = _2D };

  using FrameHook = std::function<void()>;

  static Director* getInstance() { return s_instance != nullptr ? s_instance : createInstance(); }
  // Whether getInstance has a director to return without making one.
  static bool hasInstance();
  // Tears everything down (scenes, listeners, timers, actions); the next getInstance starts afresh.
  static void destroyInstance();

  Scheduler* getScheduler() const { return _scheduler; }
  ActionManager* getActionManager() const { return _actionManager; }
  EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
  Renderer* getRenderer() const { return _renderer.get(); }
  TextureCache* getTextureCache() const;

  GLView* getOpenGLView() const { return _openGLView; }
  void setOpenGLView(GLView* view);

  // During a transition this is the transition scene.
  Scene* getRunningScene() const { return _runningScene; }
  bool isSendCleanupToScene() const { return _sendCleanupToScene; }

  // Window size in points: the design size once a resolution policy is set.
  Size getWinSize() const;
  Size getWinSizeInPixels() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Between view orientation (y down) and GL orientation (y up), in points.
  Vec2 convertToGL(const Vec2& point) const;
  Vec2 convertToUI(const Vec2& point) const;

  float getContentScaleFactor() const { return _contentScaleFactor; }
  void setContentScaleFactor(float scaleFactor);

  void setProjection(Projection projection);
  Projection getProjection() const { return _projection; }
  void setAnimationInterval(double interval);
  double getAnimationInterval() const { return _animationInterval; }
  void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
  bool isDisplayStats() const { return _displayStats; }

  // Scenes. The switch happens in the next frame, after the scheduler step.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // The covered scene is exited without cleanup and entered again when popped.
  void pushScene(Scene* scene);
  void popScene();
  // Ends the run: at the next mainLoop every scene exits and is released and the view is
  // asked to close.
  void end();
  size_t getSceneCount() const { return _scenes.size(); }

  // Drawn after the running scene in every frame, also while paused, and kept across scene
  // changes. The director enters it and holds one reference; null exits, cleans up, releases.
  void setNotificationNode(Node* node);
  Node* getNotificationNode() const { return _notificationNode; }

  // Paused: frames still draw, but the framework hook and the scheduler do not run.
  void pause();
  void resume();
  bool isPaused() const { return _paused; }

  // Stopped: no frame runs at all. The first frame after a restart has dt 0.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return _animating; }

  // Also callable outside the loop (a layout pass runs a whole frame). Called from inside a
  // frame (an overlay that must show at once) it only draws.
  void drawScene();
  // One frame with the wall-clock dt, then the autorelease drain.
  void mainLoop();
  // One frame with a fixed dt (headless stepping and replays), then the autorelease drain.
  void mainLoop(float dt);
  void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
  float getDeltaTime() const { return _deltaTime; }
  // Whether the frame under way was given its dt (mainLoop(dt): headless stepping, replays, a
  // window run with a fixed step) rather than reading the wall clock. What would follow a device
  // in real time (a sound's end) follows the frames in such a run, so two runs of one input agree
  // frame by frame.
  bool isFrameTimeFixed() const { return _hasInjectedDelta; }
  // Completed frames; during a frame, the number of that frame counting from 0.
  uint64_t getTotalFrames() const { return _totalFrames; }
  // True once end() has run its course.
  bool isTerminated() const { return _terminated; }

  // Runs at step 2, before the scheduler; the framework registers its queue pass here.
  void setFrameworkUpdateHook(FrameHook hook) { _frameworkUpdateHook = std::move(hook); }
  // Runs once at the very end of every drawn frame, whatever the event dispatcher's state
  // (the determinism trace listens here). Hooks run in the order they were added; the id
  // removes one.
  int addFrameEndHook(FrameHook hook);
  void removeFrameEndHook(int id);

  void pushMatrix(MATRIX_STACK_TYPE type);
  void popMatrix(MATRIX_STACK_TYPE type);
  void loadIdentityMatrix(MATRIX_STACK_TYPE type);
  void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
  void resetMatrixStack();
  // pushMatrix plus loadMatrix on the model-view stack, and the matching popMatrix. Every
  // node's visit brackets its drawing with these, so they are inline and copy only once.
  void pushModelView(const Mat4& mat) { _modelViewStack.push_back(mat); }
  void popModelView() {
    if (_modelViewStack.size() > 1) {
      _modelViewStack.pop_back();
      return;
    }
    popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  }

 private:
  Director();
  ~Director() override;

  static Director* createInstance();
  static Director* s_instance;

  void calculateDeltaTime();
  void dispatchDirectorEvent(const std::string& name);
  void setNextScene();
  void drawFrame();
  void runFrame();
  void purge();
  std::vector<Mat4>& stack(MATRIX_STACK_TYPE type);
  const std::vector<Mat4>& stack(MATRIX_STACK_TYPE type) const;

  Scheduler* _scheduler = nullptr;
  ActionManager* _actionManager = nullptr;
  EventDispatcher* _eventDispatcher = nullptr;
  std::unique_ptr<Renderer> _renderer;
  GLView* _openGLView = nullptr;

  std::vector<Scene*> _scenes;
  Scene* _runningScene = nullptr;
  Scene* _nextScene = nullptr;
  Node* _notificationNode = nullptr;
  bool _sendCleanupToScene = false;
  bool _purgePending = false;
  bool _terminated = false;

  std::vector<Mat4> _modelViewStack;
  std::vector<Mat4> _projectionStack;
  std::vector<Mat4> _textureStack;

  Projection _projection = Projection::DEFAULT;
  double _animationInterval = 1.0 / 60.0;
  float _contentScaleFactor = 1.0f;
  bool _displayStats = false;
  bool _paused = false;
  bool _animating = true;

  float _deltaTime = 0.0f;
  bool _nextDeltaTimeZero = true;
  bool _hasInjectedDelta = false;
  float _injectedDelta = 0.0f;
  std::chrono::steady_clock::time_point _lastUpdate;
  uint64_t _totalFrames = 0;
  int _frameDepth = 0;
  bool _drawing = false;

  FrameHook _frameworkUpdateHook;
  std::vector<std::pair<int, FrameHook>> _frameEndHooks;
  int _nextFrameEndHookId = 1;
};

}  // namespace cocos2d
