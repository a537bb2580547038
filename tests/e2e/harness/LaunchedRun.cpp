/*
 * Starts the real program inside the test's process and then drives it a frame at a time. The
 * constructor sets process-wide state first (folders, seeds, start request, application hooks) and
 * then launches; the launch callback builds the driver that the stepping and input methods use.
 * Taps narrow from a node or tile to a world point, then to a frame pixel, then to the driver.
 * finish() gives the driver away, so no step or input may follow it.
 */
#include "LaunchedRun.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "app/LifecycleRoute.h"
#include "app/RunSession.h"
#include "app/Seeds.h"
#include "base/Director.h"
#include "controller/AppController.h"
#include "headless/HeadlessDriver.h"
#include "platform/Application.h"
#include "platform/FileUtilsLinux.h"
#include "platform/sdl/GLViewSDL.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "scenes/SplashScene.h"
#include "sound/SoundSystem.h"
#include "wrapper/WrapperHooks.h"

namespace e2e {

LaunchedRun::LaunchedRun(const LaunchOptions& options) : launch_(options) {
  options_.width = options.width;
  options_.height = options.height;
  options_.seed = options.seed;
  options_.recordPath = options.recordPath;
  options_.replayPath = options.replayPath;
  std::string data = options.dataDir;
  // File names are appended to this string directly, so "run/data" has to become "run/data/" to
  // give "run/data/pending_purchases.txt".
  if (!data.empty() && data.back() != '/') data += '/';
  ::mkdir(data.c_str(), 0700);
  const char* res = std::getenv("DF_RES_DIR");
  cocos2d::FileUtilsLinux::setWritableRoot(data);
  cocos2d::FileUtilsLinux::setResourceRoot(std::string(res != nullptr ? res : "res") + "/");
  dunefront::seedGenerators(options.seed);
  if (options.level) {
    SplashScene::setStartRequest(SplashScene::StartRequest{*options.level, false, {}});
  } else {
    SplashScene::setStartRequest(std::nullopt);
  }
  dfplatform::AppController::Hooks hooks;
  hooks.pause = [] { qzinternal::Platform::onPauseApplication(); };
  hooks.resume = [] { qzinternal::Platform::onResumeApplication(); };
  controller_ = std::make_unique<dfplatform::AppController>(hooks, data + "pending_purchases.txt");
  cocos2d::Application::setStartupHook(&qzutil::Framework::startup);
  // The executable's loop runs every frame from here; the test takes over after the first.
  cocos2d::Application::setLoopRunner([this] { driver_->step(1); });
  launched_ = controller_->didFinishLaunching(nullptr, [this](const cocos2d::GLContextAttrs&) -> cocos2d::GLView* {
    if (launch_.gl) {
      view_ = cocos2d::GLViewSDL::create("Dunefront", launch_.width, launch_.height,
                                         cocos2d::GLViewSDL::Mode::OFFSCREEN);
      // Leaving here keeps driver_ null, so launched() is false whatever didFinishLaunching
      // returns.
      if (view_ == nullptr) return nullptr;
      driver_ = std::make_unique<cocos2d::HeadlessDriver>(view_, kStep, false);
    } else {
      driver_ = std::make_unique<cocos2d::HeadlessDriver>(static_cast<float>(launch_.width),
                                                          static_cast<float>(launch_.height), kStep, false);
    }
    dunefront::routeLifecycleToController(driver_->view(), controller_.get());
    // The session takes its director and view from the driver, so it can only be made once one of
    // the branches above has set driver_.
    session_ = std::make_unique<dunefront::RunSession>(options_, driver_->director(), driver_->view());
    return session_->start() ? driver_->view() : nullptr;
  });
}

LaunchedRun::~LaunchedRun() { finish(); }

void LaunchedRun::finish() {
  // A test may call this itself and the destructor calls it again; the flag makes the second call
  // do nothing.
  if (finished_) return;
  finished_ = true;
  if (session_) session_->stop();
  velmora::SoundSystem::purgeInstance();
  dfplatform::WrapperHooks::setMainQueue(nullptr);
  SplashScene::stopServices();
  cocos2d::Application::resetHooks();
  // The director and a GL context end with the process, as the executable's do.
  static std::vector<std::unique_ptr<cocos2d::HeadlessDriver>> kept;
  // The static list keeps the driver alive after this object is gone, and the move leaves driver_
  // null, so launched() is false from here on.
  if (driver_) kept.push_back(std::move(driver_));
}

uint64_t LaunchedRun::frames() const { return cocos2d::Director::getInstance()->getTotalFrames(); }

void LaunchedRun::step(int frames) { driver_->step(frames); }

// Rounds to the nearest frame: 0.5 s gives 30 frames, while anything under half a step, about
// 0.008 s, gives none.
void LaunchedRun::seconds(float s) { driver_->step(static_cast<int>(s / kStep + 0.5f)); }

bool LaunchedRun::stepUntil(const std::function<bool()>& done, int limit) { return driver_->runUntil(done, limit); }

cocos2d::Vec2 LaunchedRun::frameOf(const cocos2d::Vec2& world) const {
  const float height = cocos2d::Director::getInstance()->getWinSize().height;
  // World y runs up and view y runs down: with a window height of 320, world y 300 becomes view y
  // 20 before the scaling to frame pixels.
  return driver_->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
}

void LaunchedRun::tapWorld(const cocos2d::Vec2& world) {
  const cocos2d::Vec2 at = frameOf(world);
  driver_->tap(at.x, at.y);
  driver_->step(1);
}

void LaunchedRun::tap(const cocos2d::Node* node) {
  if (node == nullptr) return;
  const cocos2d::Size size = node->getContentSize();
  // The middle is given in the node's own space, (20, 10) for a 40 by 20 node, so the conversion
  // accounts for where its parents place it.
  tapWorld(node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2)));
}

void LaunchedRun::tapTile(int x, int y) {
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) return;
  tapWorld(map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y))));
  // With the frame tapWorld() steps, a tile tap takes 31 frames; without a map it takes none.
  seconds(0.5f);
}

bool LaunchedRun::tileOnScreen(int x, int y) const {
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) return false;
  const cocos2d::Vec2 at =
      frameOf(map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y))));
  // One margin, taken from the height, serves both axes: at 480 by 320 it is 16 pixels, so x must
  // lie in 16 to below 464 and y in 16 to below 304.
  const float margin = 0.05f * static_cast<float>(launch_.height);
  return at.x >= margin && at.y >= margin && at.x < static_cast<float>(launch_.width) - margin &&
         at.y < static_cast<float>(launch_.height) - margin;
}

void LaunchedRun::key(cocos2d::EventKeyboard::KeyCode code) {
  driver_->keyPress(code);
  driver_->step(1);
}

// view_ is set only when the launch asked for GL.
bool LaunchedRun::capture(const std::string& path) const { return view_ != nullptr && view_->saveLastFrame(path); }

}  // namespace e2e
