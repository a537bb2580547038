/*
 * Drives the frame loop and the director's life from creation to teardown. mainLoop picks the
 * source of the frame time and calls runFrame, which either carries out a pending end, idles while
 * stopped, or runs drawScene and then drains the autorelease pool. drawScene updates the
 * scheduler, switches scenes and hands the drawing to drawFrame. _frameDepth and _drawing guard
 * against calls that come back in during a frame. Scene changes and end() requested in the middle
 * of a frame are kept in _nextScene and _purgePending until the loop reaches the point where it
 * handles them.
 */
#include "base/Director.h"

#include "2d/Node.h"
#include "2d/Scene.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/GLView.h"
#include "renderer/FrameStats.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

// These are set from literals before any dynamic initialization, so the std::string copies further
// down can be built from them at startup.
const char* Director::EVENT_BEFORE_UPDATE = "director_before_update";
const char* Director::EVENT_AFTER_UPDATE = "director_after_update";
const char* Director::EVENT_BEFORE_DRAW = "director_before_draw";
const char* Director::EVENT_AFTER_VISIT = "director_after_visit";
const char* Director::EVENT_AFTER_DRAW = "director_after_draw";
const char* Director::EVENT_PROJECTION_CHANGED = "director_projection_changed";

Director* Director::s_instance = nullptr;

Director* Director::createInstance() {
  if (!s_instance) {
    s_instance = new Director();
  }
  return s_instance;
}

bool Director::hasInstance() { return s_instance != nullptr; }

void Director::destroyInstance() {
  if (!s_instance) {
    return;
  }
  Director* director = s_instance;
  director->purge();
  // Nodes released above may have queued autoreleases that still need this director.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // Cleared only after the purge and the drain, so exit callbacks that call getInstance get this
  // director and don't create a second one.
  s_instance = nullptr;
  director->release();
}

// Each matrix stack starts with one entry and popMatrix refuses to remove the last, so back() on a
// stack is valid at any time.
Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()),
      _renderer(new Renderer()),
      _modelViewStack(1),
      _projectionStack(1),
      _textureStack(1) {
  // Actions are stepped from within Scheduler::update, so they stand still whenever drawScene
  // skips the scheduler.
  _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director() {
  if (_openGLView) {
    _openGLView->release();
  }
  _eventDispatcher->release();
  _actionManager->release();
  _scheduler->release();
}

void Director::purge() {
  setNotificationNode(nullptr);
  // A scene that was scheduled but never entered gets no exit calls, just cleanup. _nextScene
  // holds no reference of its own; the one in _scenes is released below.
  if (_nextScene && _nextScene != _runningScene && !_nextScene->isRunning()) {
    _nextScene->cleanup();
  }
  _nextScene = nullptr;
  if (_runningScene) {
    _runningScene->onExitTransitionDidStart();
    _runningScene->onExit();
    _runningScene->cleanup();
    // Gives back the reference taken in setNextScene. The scene stack holds a separate one,
    // released in the loop below.
    _runningScene->release();
    _runningScene = nullptr;
  }
  for (Scene* scene : _scenes) {
    scene->release();
  }
  _scenes.clear();
  _scheduler->unscheduleAll();
  _actionManager->removeAllActions();
  _eventDispatcher->removeAllEventListeners();
  _eventDispatcher->setEnabled(true);
  _terminated = true;
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::setOpenGLView(GLView* view) {
  if (view == _openGLView) {
    return;
  }
  // The new view is retained before the old one is released, so the old view's teardown can't take
  // the new one with it.
  if (view) {
    view->retain();
  }
  if (_openGLView) {
    _openGLView->release();
  }
  _openGLView = view;
  if (!view) {
    return;
  }
  if (view->isOpenGLReady()) {
    _renderer->initGLView();
  }
  // The window size comes from the view, so the projection has to be rebuilt for the new one.
  setProjection(_projection);
}

Size Director::getWinSize() const { return _openGLView ? _openGLView->getDesignResolutionSize() : Size::ZERO; }

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const { return _openGLView ? _openGLView->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return _openGLView ? _openGLView->getVisibleOrigin() : Vec2::ZERO; }

// The flip is its own inverse, which is why convertToUI has the same formula: at height 320, y 20
// becomes 300, and 300 becomes 20 again.
Vec2 Director::convertToGL(const Vec2& point) const { return Vec2(point.x, getWinSize().height - point.y); }

Vec2 Director::convertToUI(const Vec2& point) const { return Vec2(point.x, getWinSize().height - point.y); }

void Director::setContentScaleFactor(float scaleFactor) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(scaleFactor > 0.0f)) {
    log("Director: refused content scale factor %g", scaleFactor);
    return;
  }
  _contentScaleFactor = scaleFactor;
}

void Director::setProjection(Projection projection) {
  _projection = projection;
  // CUSTOM leaves the matrices and the viewport as they are and just sends the event, whose
  // listeners can load their own. The 2D case resets both stacks to a single entry, dropping
  // whatever was pushed.
  if (projection == Projection::_2D) {
    const Size size = getWinSize();
    Mat4 orthographic;
    Mat4::createOrthographicOffCenter(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f, &orthographic);
    _projectionStack.assign(1, orthographic);
    _modelViewStack.assign(1, Mat4::IDENTITY);
    if (_openGLView) {
      _openGLView->setViewPortInPoints(0.0f, 0.0f, size.width, size.height);
    }
  }
  _eventDispatcher->dispatchCustomEvent(EVENT_PROJECTION_CHANGED, this);
}

void Director::setAnimationInterval(double interval) {
  if (!(interval > 0.0)) {
    log("Director: refused animation interval %g", interval);
    return;
  }
  _animationInterval = interval;
}

// Ids count up from 1, so 0 can stand for a refused empty hook; passing it to removeFrameEndHook
// does nothing.
int Director::addFrameEndHook(FrameHook hook) {
  if (!hook) {
    return 0;
  }
  const int id = _nextFrameEndHookId++;
  _frameEndHooks.emplace_back(id, std::move(hook));
  return id;
}

void Director::removeFrameEndHook(int id) {
  for (auto it = _frameEndHooks.begin(); it != _frameEndHooks.end(); ++it) {
    if (it->first == id) {
      _frameEndHooks.erase(it);
      return;
    }
  }
}

void Director::pause() { _paused = true; }

void Director::resume() {
  if (!_paused) {
    return;
  }
  _paused = false;
  _nextDeltaTimeZero = true;
}

void Director::stopAnimation() { _animating = false; }

void Director::startAnimation() {
  if (_animating) {
    return;
  }
  _animating = true;
  // _lastUpdate is stale after a stop: without this, a 10 second stop would give the scheduler one
  // step of 10 seconds.
  _nextDeltaTimeZero = true;
}

void Director::calculateDeltaTime() {
  const auto now = std::chrono::steady_clock::now();
  // Takes precedence over an injected time, so a first mainLoop(0.5f) still steps by 0. It starts
  // out true, which keeps the unset _lastUpdate from being measured against.
  if (_nextDeltaTimeZero) {
    _deltaTime = 0.0f;
    _nextDeltaTimeZero = false;
  } else if (_hasInjectedDelta) {
    _deltaTime = _injectedDelta;
  } else {
    const float elapsed = std::chrono::duration<float>(now - _lastUpdate).count();
    _deltaTime = elapsed < 0.0f ? 0.0f : elapsed;
  }
  // Updated in the injected case too, so a later wall-clock frame measures from the frame just
  // before it.
  _lastUpdate = now;
}

namespace {

// Made once: every frame dispatches these, and a name built from its literal at each dispatch
// would be a fresh allocation.
const std::string kBeforeUpdate = Director::EVENT_BEFORE_UPDATE;
const std::string kAfterUpdate = Director::EVENT_AFTER_UPDATE;
const std::string kBeforeDraw = Director::EVENT_BEFORE_DRAW;
const std::string kAfterVisit = Director::EVENT_AFTER_VISIT;
const std::string kAfterDraw = Director::EVENT_AFTER_DRAW;

}  // namespace

void Director::dispatchDirectorEvent(const std::string& name) { _eventDispatcher->dispatchCustomEvent(name, this); }

void Director::drawScene() {
  // Called again from inside a frame (an overlay that draws at once): only draw, so nothing
  // of the outer frame's update or scene switch runs twice.
  if (_frameDepth > 0) {
    // A call during the update draws at once, while one made during drawing is ignored, as it
    // would visit the scene from within its own visit.
    if (!_drawing) {
      drawFrame();
    }
    return;
  }
  ++_frameDepth;
  // The scenes and the notification node must survive whatever the frame's callbacks do.
  retain();
  _renderer->resetStats();
  calculateDeltaTime();
  if (_openGLView) {
    _openGLView->pollEvents();
  }
  if (!_paused) {
    if (_frameworkUpdateHook) {
      _frameworkUpdateHook();
    }
    dispatchDirectorEvent(kBeforeUpdate);
    _scheduler->update(_deltaTime);
    dispatchDirectorEvent(kAfterUpdate);
  }
  _renderer->clear();
  dispatchDirectorEvent(kBeforeDraw);
  // Runs after the update, so a scene requested by a timer in this frame is already the one drawn
  // below.
  if (_nextScene) {
    setNextScene();
  }
  drawFrame();
  // A hook may remove itself or add another; this frame runs the ones present at its end.
  const auto hooks = _frameEndHooks;
  for (const auto& [id, hook] : hooks) {
    hook();
  }
  // Counted after the hooks, so they still see this frame's own number.
  ++_totalFrames;
  --_frameDepth;
  // Must stay last: it may drop the final reference and delete the director.
  release();
}

void Director::drawFrame() {
  _drawing = true;
  pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  if (_runningScene) {
    _runningScene->visit();
    dispatchDirectorEvent(kAfterVisit);
  }
  if (_notificationNode) {
    _notificationNode->visit();
  }
  _renderer->render();
  popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  dispatchDirectorEvent(kAfterDraw);
  if (_openGLView) {
    _openGLView->swapBuffers();
  }
  _drawing = false;
}

void Director::mainLoop() {
  _hasInjectedDelta = false;
  runFrame();
}

void Director::mainLoop(float dt) {
  // NaN fails this comparison too and becomes 0, while 0 itself is accepted.
  if (!(dt >= 0.0f)) {
    log("Director: refused frame time %g, using 0", dt);
    dt = 0.0f;
  }
  _hasInjectedDelta = true;
  _injectedDelta = dt;
  runFrame();
}

void Director::runFrame() {
  // Handled between frames, so a frame in which end() is called still finishes with its scene. It
  // comes before the _animating test, so a stopped director can end as well.
  if (_purgePending) {
    _purgePending = false;
    purge();
    if (_openGLView) {
      _openGLView->end();
    }
    return;
  }
  if (!_animating) {
    // Stopped: no frame, but the window still delivers input, so a return to the
    // foreground can restart the animation.
    if (_openGLView) {
      _openGLView->pollEvents();
    }
    return;
  }
  drawScene();
  AutoreleasePool* pool = PoolManager::getInstance()->getCurrentPool();
  // Read before the clear, which would empty the pool.
  frame_stats::notePoolSize(pool->getObjectCount());
  pool->clear();
  frame_stats::endFrame();
}

}  // namespace cocos2d
