#include "app/GameMain.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <random>

#include "app/LifecycleRoute.h"
#include "app/RunSession.h"
#include "app/Seeds.h"
#include "app/TerminationRequest.h"
#include "app/WindowKeeper.h"
#include "gamedata/Utility.h"
#include "base/CrashHandler.h"
#include "base/Director.h"
#include "base/Log.h"
#include "controller/AppController.h"
#include "headless/HeadlessDriver.h"
#include "headless/InputReplayer.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"
#include "platform/WholeFile.h"
#include "platform/sdl/GLViewSDL.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "renderer/FrameStats.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"
#include "ui/achievements/AchievementsScene.h"
#include "wrapper/WrapperHooks.h"
#include "sound/SoundSystem.h"

namespace dunefront {
namespace {

constexpr float kDefaultStep = 1.0f / 60.0f;

// The last run's view and director, kept reachable until the process ends. Volatile: a store
// the optimiser sees no read of would go, and the driver would then be lost rather than kept.
cocos2d::HeadlessDriver* volatile g_endsWithTheProcess = nullptr;

std::string defaultResourceRoot() {
  char* base = SDL_GetBasePath();
  std::string root = base ? std::string(base) + "../res/" : std::string("res/");
  SDL_free(base);
  return root;
}

void configureFiles(const CommandLine& options) {
  cocos2d::FileUtilsLinux::setWritableRoot(options.dataDir);
  cocos2d::FileUtilsLinux::setResourceRoot(options.resourcesDir.empty() ? defaultResourceRoot() : options.resourcesDir);
}

// The file the launch reads first; a tree without it is not the game's.
constexpr const char* kResourceMarker = "l10n/en.strings";

bool resourceTreeUsable() {
  const std::string root = cocos2d::FileUtilsLinux::getResourceRoot();
  struct stat info {};
  if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    cocos2d::log("Error: the resource directory %s does not exist (give the built tree with --resources)",
                 root.c_str());
    return false;
  }
  if (::stat((root + kResourceMarker).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    cocos2d::log("Error: the resource directory %s is not the game's: it lacks %s", root.c_str(), kResourceMarker);
    return false;
  }
  return true;
}

// The game may run without a usable data directory, but the player must hear, once, that
// nothing will be kept.
void reportUnusableDataDirectory(const std::string& dataDir) {
  struct stat info {};
  const char* problem = nullptr;
  if (::stat(dataDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    problem = "is not a directory";
  } else {
    std::string probe = dataDir + ".write-check-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
      problem = "is not writable";
    } else {
      ::close(fd);
      ::unlink(probe.c_str());
    }
  }
  if (problem)
    cocos2d::log("Warning: the data directory %s %s; settings and progress will not be saved", dataDir.c_str(),
                 problem);
}

// A replay file is read and checked before anything starts, so a refused one is the run's only
// error; the seed it stored is the run's unless the command line gives one.
bool readReplay(const std::string& path, std::optional<uint64_t>* seed) {
  std::string bytes;
  if (cocos2d::WholeFile::read(path, &bytes) != cocos2d::WholeFile::Result::Read) {
    cocos2d::log("Error: cannot read the replay file %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  cocos2d::InputReplayer recording;
  if (!recording.parse(bytes)) {
    cocos2d::log("Error: the replay file %s is not a recording this game can play", path.c_str());
    return false;
  }
  if (!*seed) *seed = recording.seed();
  return true;
}

// A recording must replay without being told its seed, so a run that records has one even when
// the command line gives none.
uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^ static_cast<uint64_t>(std::time(nullptr));
}

// A player's window picks its own size and place; a replay's touches are frame pixels of the
// size it was recorded at, so it keeps the command line's as an offscreen run does.
bool keepsItsWindow(const CommandLine& options) {
  return !options.noGl && !options.headless && !options.sizeGiven && options.replayPath.empty();
}

cocos2d::GLView* createView(const CommandLine& options) {
  if (options.noGl) return nullptr;  // the driver makes a view without any GL context
  const auto mode = options.headless ? cocos2d::GLViewSDL::Mode::OFFSCREEN : cocos2d::GLViewSDL::Mode::WINDOW;
  int width = options.width;
  int height = options.height;
  cocos2d::GLViewSDL::Placement place;
  if (keepsItsWindow(options)) {
    const window_size::Placement chosen = WindowKeeper::choose();
    width = chosen.width;
    height = chosen.height;
    if (chosen.x && chosen.y) {
      place.x = *chosen.x;
      place.y = *chosen.y;
    }
    place.fullscreen = chosen.fullscreen;
  }
  cocos2d::GLViewSDL* view = cocos2d::GLViewSDL::create("Dunefront", width, height, mode, place);
  // An offscreen surface still holds the last frame when the run ends, and a window with a
  // frame limit is asked for its last frame only; a window without one must keep every frame.
  if (view && !options.capturePath.empty() && !options.headless && !options.frames) view->setKeepLastFrame(true);
  return view;
}

bool writeStats(const std::string& path) {
  const std::string json = cocos2d::frame_stats::toJson(cocos2d::frame_stats::last()) + "\n";
  return cocos2d::AtomicFile::write(path, json.data(), json.size());
}

}  // namespace

int runGame(const CommandLine& options, const char* /*argv0*/) {
  if (options.headless || options.noGl) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // No sound card either: OpenAL Soft mixes into nothing instead of probing ALSA.
  if (options.headless || options.noGl) ::setenv("ALSOFT_DRIVERS", "null", 0);
  configureFiles(options);
  if (!resourceTreeUsable()) return 2;
  CommandLine run = options;
  if (!run.replayPath.empty() && !readReplay(run.replayPath, &run.seed)) return 2;
  if (!run.recordPath.empty() && !run.seed) run.seed = freshSeed();
  const std::string dataDir = cocos2d::FileUtils::getInstance()->getWritablePath();
  if (dataDir.empty()) {
    cocos2d::log("Error: no writable data directory");
    return 1;
  }
  reportUnusableDataDirectory(dataDir);
  cocos2d::AtomicFile::removeStaleTemporaries(dataDir);
  cocos2d::installCrashHandler(dataDir);
  installTerminationHandlers();
  if (run.seed) seedGenerators(*run.seed);
  if (options.open == "achievements") {
    SplashScene::StartRequest request;
    request.makeScene = [] {
      AchievementsScene* scene = AchievementsScene::create();
      if (scene != nullptr) scene->setBackground(nullptr, true);
      return scene;
    };
    SplashScene::setStartRequest(request);
  } else if (options.continueLevel) {
    SplashScene::setStartRequest(SplashScene::StartRequest{*options.continueLevel, true, {}});
  } else if (options.level) {
    SplashScene::setStartRequest(SplashScene::StartRequest{*options.level, false, {}});
  } else {
    SplashScene::setStartRequest(std::nullopt);
  }

  const bool fixedStep = options.noGl || options.headless || options.dt.has_value();
  const float dt = static_cast<float>(options.dt.value_or(kDefaultStep));
  const int64_t limit = options.frames.value_or(-1);
  std::unique_ptr<cocos2d::HeadlessDriver> driver;
  std::unique_ptr<RunSession> session;
  bool sessionFailed = false;
  WindowKeeper keeper;

  dfplatform::AppController::Hooks hooks;
  hooks.pause = [] { qzinternal::Platform::onPauseApplication(); };
  hooks.resume = [] { qzinternal::Platform::onResumeApplication(); };
  dfplatform::AppController controller(hooks, dataDir + "pending_purchases.txt");

  // The view is made only once the application has said which context it wants.
  auto makeView = [&](const cocos2d::GLContextAttrs&) -> cocos2d::GLView* {
    cocos2d::GLView* view = createView(options);
    if (!options.noGl && !view) {
      cocos2d::log("Error: could not open the game window");
      return nullptr;
    }
    driver = view ? std::make_unique<cocos2d::HeadlessDriver>(view, dt, false)
                  : std::make_unique<cocos2d::HeadlessDriver>(static_cast<float>(options.width),
                                                              static_cast<float>(options.height), dt, false);
    routeLifecycleToController(driver->view(), &controller);
    if (keepsItsWindow(options)) keeper.attach(dynamic_cast<cocos2d::GLViewSDL*>(view));
    session = std::make_unique<RunSession>(run, driver->director(), driver->view());
    if (!session->start()) {
      sessionFailed = true;
      return nullptr;
    }
    return driver->view();
  };

  cocos2d::Application::setStartupHook(&qzutil::Framework::startup);
  cocos2d::Application::setLoopRunner([&] {
    cocos2d::Director* director = driver->director();
    auto* sdlView = dynamic_cast<cocos2d::GLViewSDL*>(driver->view());
    // A window's last frame is gone after its swap, so it is read just before.
    const bool keepLast =
        sdlView && sdlView->getMode() == cocos2d::GLViewSDL::Mode::WINDOW && !options.capturePath.empty() && limit > 0;
    // Frame by frame, so a termination request ends the run between two frames.
    auto runFixed = [&](int64_t frames) {
      int64_t done = 0;
      while ((frames < 0 || done < frames) && !terminationRequested() && driver->runUntilClosed(1) == 1) {
        keeper.tick(SDL_GetTicks());
        ++done;
      }
      return done;
    };
    if (fixedStep) {
      if (!keepLast) {
        runFixed(limit);
        return;
      }
      if (runFixed(limit - 1) == limit - 1) {
        sdlView->keepNextFrame();
        runFixed(1);
      }
      return;
    }
    for (int64_t frame = 0; limit < 0 || frame < limit; ++frame) {
      if (director->isTerminated() || driver->view()->windowShouldClose() || terminationRequested()) break;
      if (keepLast && frame == limit - 1) sdlView->keepNextFrame();
      director->mainLoop();
      keeper.tick(SDL_GetTicks());
      driver->view()->waitForNextFrame(director->getAnimationInterval());
    }
  });
  const bool launched = controller.didFinishLaunching(nullptr, makeView);
  keeper.finish();
  if (terminationRequested()) cocos2d::log("Asked to end: the run ends as when the window is closed");
  // Closing the window leaves a match as the pause menu's exit does, so continuing it later
  // resumes where the person stopped; a run that used up its frames leaves the files alone.
  const bool closed = terminationRequested() || (driver && driver->view() && driver->view()->windowShouldClose());
  if (launched && closed) {
    if (auto* game = dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene())) {
      game->saveBeforeQuit();
    }
  }
  // The loop is over: players stop and the audio devices close while everything they report
  // to still exists.
  velmora::SoundSystem::purgeInstance();
  // A player stopped just now, or one that ended in the last frame, reports its end through the
  // main-thread queue, which holds a reference to it until the report runs; no frame follows, so
  // the queue runs once here.
  qzutil::Framework::processFrameworkUpdates();
  // No frame follows to run what the platform modules leave for the main thread: their disposal
  // runs at once, which breaks the cycles between a module and its helpers.
  dfplatform::WrapperHooks::setMainQueue(nullptr);
  SplashScene::stopServices();
  if (!launched || sessionFailed || !driver) {
    if (session) session->stop();
    cocos2d::Application::resetHooks();
    return 1;
  }

  int exitCode = 0;
  if (!options.capturePath.empty()) {
    auto* sdlView = dynamic_cast<cocos2d::GLViewSDL*>(driver->view());
    if (!sdlView || !sdlView->saveLastFrame(options.capturePath)) {
      cocos2d::log("Error: could not write the captured frame to %s", options.capturePath.c_str());
      exitCode = 1;
    }
  }
  if (!options.statsPath.empty() && !writeStats(options.statsPath)) {
    cocos2d::log("Error: could not write frame statistics to %s", options.statsPath.c_str());
    exitCode = 1;
  }
  session->stop();
  session.reset();
  // The window and its GL context end with the process, as they do on the phone: tearing the
  // context down after it has drawn leaks inside the system's GL driver.
  g_endsWithTheProcess = driver.release();
  return exitCode;
}

}  // namespace dunefront
