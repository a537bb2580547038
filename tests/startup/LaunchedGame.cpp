/*
 * Starts the game once per process and records the order in which the start-up steps happen. The
 * controller's launch call gets a factory that builds the headless view, and the loop runner set
 * beforehand then draws one frame through that driver. Hooks, observer and loop runner all write
 * into the same object, which the tests read afterwards.
 */
#include "LaunchedGame.h"

#include <cstdlib>

#include "2d/Scene.h"
#include "base/Director.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"
#include "platform/GLView.h"
#include "qzutil/Framework.h"
#include "scenes/SplashScene.h"

namespace startuptest {

namespace {

// Tells that the handler ran by what it leaves behind: a first search path with "shared" in it and
// a design height of 320. The empty and null checks come first because front() and the view are
// used right after.
bool launchHandlerRan() {
  const auto& paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  return !paths.empty() && paths.front().find("shared") != std::string::npos && view &&
         view->getDesignResolutionSize().height == 320.0f;
}

}  // namespace

LaunchedGame& LaunchedGame::get() {
  // The object is never deleted, so the g held by the hooks stays valid until the process ends.
  // The lambdas use g because the static is not set until this initialiser returns.
  static LaunchedGame* game = [] {
    auto* g = new LaunchedGame();
    const char* data = std::getenv("DUNEFRONT_DATA_DIR");
    // Has to come before getWritablePath() below, which places the purchase file.
    cocos2d::FileUtilsLinux::setWritableRoot(data ? data : "");
    qzutil::Framework::setStartupObserver([g](const char* step) { g->steps.push_back(step); });
    dfplatform::AppController::Hooks hooks;
    hooks.pause = [g] { ++g->pauses; };
    hooks.resume = [g] { ++g->resumes; };
    g->controller = std::make_unique<dfplatform::AppController>(
        hooks, cocos2d::FileUtils::getInstance()->getWritablePath() + "purchases.txt");
    cocos2d::Application::setStartupHook(&qzutil::Framework::startup);
    cocos2d::Application::setLoopRunner([g] {
      if (launchHandlerRan()) g->steps.push_back("launch handler");
      g->steps.push_back("main loop");
      // Checked before the step, since the first frame is what brings up the splash.
      if (cocos2d::Director::getInstance()->getRunningScene() == nullptr) g->steps.push_back("no scene yet");
      g->driver->step(1);
      if (dynamic_cast<SplashScene*>(cocos2d::Director::getInstance()->getRunningScene())) {
        g->steps.push_back("first frame starts the splash");
      }
    });
    g->launched = g->controller->didFinishLaunching(nullptr, [g](const cocos2d::GLContextAttrs&) {
      g->driver = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, 1.0f / 60.0f, false);
      return g->driver->view();
    });
    qzutil::Framework::setStartupObserver(nullptr);
    return g;
  }();
  return *game;
}

}  // namespace startuptest
