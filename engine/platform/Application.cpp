/*
 * Starts and drives the program through one registered Application and a process-wide set of
 * optional hooks. run() calls the start-up and test hooks, then the launch handler, and hands
 * control to the loop runner or, when none is set, to the default loop. A hook takes effect only
 * if it is set before run() reaches it.
 */
#include "platform/Application.h"

#include "base/Director.h"
#include "base/Log.h"
#include "platform/GLView.h"

namespace cocos2d {

namespace {

Application* g_instance = nullptr;

struct Hooks {
  Application::Hook startup;
  Application::Hook testSuite;
  Application::OrientationHook orientation;
  Application::LoopRunner loop;
};

// A function-local static is built on first use, so hooks may be set even during static
// initialisation elsewhere.
Hooks& hooks() {
  static Hooks instance;
  return instance;
}

}  // namespace

Application::Application() {
  if (g_instance) {
    log("Application: a second instance replaces the first");
  }
  g_instance = this;
}

Application::~Application() {
  // An older instance destroyed after its replacement must not clear the newer pointer.
  if (g_instance == this) {
    g_instance = nullptr;
  }
}

Application* Application::getInstance() { return g_instance; }

void Application::applicationOrientationChanged(int orientation) {
  if (hooks().orientation) {
    hooks().orientation(orientation);
  }
}

int Application::run() {
  if (hooks().startup) {
    hooks().startup();
  }
  if (hooks().testSuite) {
    hooks().testSuite();
  }
  // A false launch result skips the loop, yet run() still returns 0.
  if (!applicationDidFinishLaunching()) {
    return 0;
  }
  if (hooks().loop) {
    hooks().loop();
  } else {
    runDefaultLoop();
  }
  return 0;
}

void Application::runDefaultLoop() {
  Director* director = Director::getInstance();
  while (!director->isTerminated()) {
    GLView* view = director->getOpenGLView();
    if (!view || view->windowShouldClose()) {
      break;
    }
    director->mainLoop();
    view->waitForNextFrame(director->getAnimationInterval());
  }
}

void Application::setStartupHook(Hook hook) { hooks().startup = std::move(hook); }

void Application::setTestSuiteHook(Hook hook) { hooks().testSuite = std::move(hook); }

void Application::setOrientationHook(OrientationHook hook) { hooks().orientation = std::move(hook); }

void Application::setLoopRunner(LoopRunner runner) { hooks().loop = std::move(runner); }

void Application::resetHooks() { hooks() = Hooks(); }

}  // namespace cocos2d
