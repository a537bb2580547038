// A player's first road through the real program: start-up, the splash, the menu, level 90001's
// loading screen, play, the mission's opening skipped and its first two messages confirmed,
// Escape, the pause menu's exit, the menu loading and the menu again. The headless twin plays it
// in this process, offscreen, tapping where the nodes are, and records what it sends. The real
// program then replays that recording offscreen and in an X window (Xvfb, SDL's x11 driver, so
// SDL's own window, event and swap paths run): the two runs must agree frame for frame, and the
// window must end on the twin's last screen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "MenuRoad.h"
#include "TempDir.h"
#include "app/CommandLine.h"
#include "app/LifecycleRoute.h"
#include "app/RunSession.h"
#include "app/Seeds.h"
#include "base/Director.h"
#include "controller/AppController.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "platform/Application.h"
#include "platform/FileUtilsLinux.h"
#include "platform/Image.h"
#include "platform/sdl/GLViewSDL.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/SplashScene.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scenes/MainMenu.h"
#include "sound/SoundSystem.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/PausePopup.h"
#include "wrapper/WrapperHooks.h"

namespace {

constexpr int kLevel = 90001;
constexpr uint64_t kSeed = 87;
constexpr int kWidth = 480;
constexpr int kHeight = 320;
// The executable's own step, written so that it reads back as the same float.
constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kStepText = "0.016666668";

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

// The real start-up as the executable's headless run makes it (controller, application, offscreen
// view, fixed step, seeded generators, input recording), stepped by the test.
class Twin {
 public:
  explicit Twin(const dftest::TempDir& dir) {
    options_.width = kWidth;
    options_.height = kHeight;
    options_.seed = kSeed;
    options_.recordPath = dir.file("road.rec");
    const std::string data = dir.file("twin-data") + "/";
    ::mkdir(data.c_str(), 0700);
    const char* res = std::getenv("DF_RES_DIR");
    cocos2d::FileUtilsLinux::setWritableRoot(data);
    cocos2d::FileUtilsLinux::setResourceRoot(std::string(res != nullptr ? res : "res") + "/");
    dunefront::seedGenerators(kSeed);
    SplashScene::setStartRequest(std::nullopt);
    dfplatform::AppController::Hooks hooks;
    hooks.pause = [] { qzinternal::Platform::onPauseApplication(); };
    hooks.resume = [] { qzinternal::Platform::onResumeApplication(); };
    controller_ = std::make_unique<dfplatform::AppController>(hooks, data + "pending_purchases.txt");
    cocos2d::Application::setStartupHook(&qzutil::Framework::startup);
    // The executable's loop runs every frame from here; the twin takes over after the first.
    cocos2d::Application::setLoopRunner([this] { driver_->step(1); });
    launched_ = controller_->didFinishLaunching(nullptr, [this](const cocos2d::GLContextAttrs&) -> cocos2d::GLView* {
      cocos2d::GLViewSDL* view =
          cocos2d::GLViewSDL::create("Dunefront", kWidth, kHeight, cocos2d::GLViewSDL::Mode::OFFSCREEN);
      if (view == nullptr) return nullptr;
      view_ = view;
      driver_ = std::make_unique<cocos2d::HeadlessDriver>(view, kStep, false);
      dunefront::routeLifecycleToController(driver_->view(), controller_.get());
      session_ = std::make_unique<dunefront::RunSession>(options_, driver_->director(), driver_->view());
      return session_->start() ? driver_->view() : nullptr;
    });
  }

  // As the executable ends its run: the recording is complete, the services stop; the view and
  // its context end with the process.
  void finish() {
    if (session_) session_->stop();
    velmora::SoundSystem::purgeInstance();
    dfplatform::WrapperHooks::setMainQueue(nullptr);
    SplashScene::stopServices();
    cocos2d::Application::resetHooks();
    static std::vector<std::unique_ptr<cocos2d::HeadlessDriver>> kept;
    kept.push_back(std::move(driver_));
  }

  bool launched() const { return launched_ && driver_ != nullptr; }
  cocos2d::HeadlessDriver& driver() { return *driver_; }
  uint64_t frames() const { return cocos2d::Director::getInstance()->getTotalFrames(); }

  // Frames stepped until the condition holds; false after limit frames.
  bool stepUntil(const std::function<bool()>& done, int limit) { return driver_->runUntil(done, limit); }

  // A tap on the middle of a node, in frame pixels, as a player's finger would land.
  void tap(const cocos2d::Node* node) {
    const cocos2d::Size size = node->getContentSize();
    const cocos2d::Vec2 world = node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 at = driver_->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver_->tap(at.x, at.y);
    driver_->step(1);
  }

  dftest::MenuHands hands() {
    return {[this](const cocos2d::Node* node) { tap(node); },
            [this](const std::function<bool()>& done, int frames) { return stepUntil(done, frames); }};
  }

  bool capture(const std::string& path) const { return view_->saveLastFrame(path); }

 private:
  dunefront::CommandLine options_;
  std::unique_ptr<dfplatform::AppController> controller_;
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  std::unique_ptr<dunefront::RunSession> session_;
  cocos2d::GLViewSDL* view_ = nullptr;
  bool launched_ = false;
};

struct Picture {
  cocos2d::Image* image = nullptr;
  ~Picture() {
    if (image != nullptr) image->release();
  }
  bool load(const std::string& path) {
    image = new cocos2d::Image();
    return image->initWithImageFile(path);
  }
  int brightness(int x, int y) const {
    const int bpp = image->getBitPerPixel() / 8;
    const unsigned char* p = image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * bpp;
    return (p[0] + p[1] + p[2]) / 3;
  }
};

// The share of pixels in which two pictures of one size differ clearly.
double differingShare(const Picture& a, const Picture& b) {
  int differing = 0;
  int all = 0;
  for (int y = 0; y < a.image->getHeight(); y += 2) {
    for (int x = 0; x < a.image->getWidth(); x += 2) {
      if (std::abs(a.brightness(x, y) - b.brightness(x, y)) > 40) ++differing;
      ++all;
    }
  }
  return all > 0 ? static_cast<double>(differing) / all : 1.0;
}

PausePopup* pausePopup() { return dynamic_cast<PausePopup*>(NotificationManager::sharedInstance()->getTopPopup()); }

// The player may act in the match: it is on screen, its HUD is in, nothing blocks the interface
// and no popup waits for an answer.
bool playerMayAct() {
  auto* match = dynamic_cast<GameScene*>(running());
  GlobalHud* hud = GameScene::getGlobalHud();
  return match != nullptr && hud != nullptr && hud->getPopupFinishedDisplaying() && !dunefront::Utility::isUIBlocked() &&
         NotificationManager::sharedInstance()->getTopPopup() == nullptr;
}

// What stands between the player and the match, for a failure message.
std::string matchState() {
  GlobalHud* hud = GameScene::getGlobalHud();
  Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
  return std::string("match scene ") + (dynamic_cast<GameScene*>(running()) != nullptr ? "running" : "not running") +
         ", hud " + (hud == nullptr ? "none" : hud->getPopupFinishedDisplaying() ? "in" : "coming in") +
         ", interface " + (dunefront::Utility::isUIBlocked() ? "blocked" : "free") + ", popup " +
         (popup == nullptr ? "none" : typeid(*popup).name());
}

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copies a capture where a person can look at it, when DF_WINDOW_CAPTURES names a directory.
void keepForLooking(const std::string& path, const std::string& name) {
  const char* dir = std::getenv("DF_WINDOW_CAPTURES");
  if (dir == nullptr || *dir == '\0') return;
  run("cp '" + path + "' '" + std::string(dir) + "/" + name + "'");
}

TEST(WindowRoadTest, TheRoadTheTwinRecordedReplaysInAWindowAsItDoesOffscreen) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is missing: scripts/setup installs it";
  dftest::TempDir dir;
  Twin twin(dir);
  ASSERT_TRUE(twin.launched());
  struct Stop {
    const char* name;
    std::string path;
  };
  std::vector<Stop> stops;
  auto stopHere = [&](const char* name) {
    const std::string path = dir.file(std::string("twin-") + name + ".png");
    ASSERT_TRUE(twin.capture(path)) << name;
    keepForLooking(path, std::string("twin-") + name + ".png");
    stops.push_back({name, path});
  };

  // The splash, its two seconds and its fade, then the menu and its intro.
  ASSERT_TRUE(twin.stepUntil([] { return dynamic_cast<MainMenu*>(running()) != nullptr; }, 600));
  auto* menu = dynamic_cast<MainMenu*>(running());
  dftest::MenuHands hands = twin.hands();
  ASSERT_TRUE(dftest::settleMainMenu(hands, menu));
  stopHere("menu");
  // A new player's way to the first level: the campaign, a name, the first side, its first level.
  LevelSelectionSceneSP* campaign = dftest::enterCampaign(hands, menu);
  ASSERT_NE(campaign, nullptr);
  ASSERT_TRUE(dftest::chooseFirstSide(hands, campaign));
  twin.driver().step(10);
  stopHere("campaign");
  ASSERT_NE(dftest::playFirstLevel(hands, campaign), nullptr);

  // Behind the loading screen the match is built; the play button waits.
  ASSERT_TRUE(twin.stepUntil([] { return dynamic_cast<LoadingSceneGame*>(running()) != nullptr; }, 120));
  auto* loading = dynamic_cast<LoadingSceneGame*>(running());
  ASSERT_TRUE(twin.stepUntil(
      [&] { return loading->getState() == LoadingSceneGame::kStateWaitForPlay && loading->isButtonActive(); }, 400))
      << "loading state " << loading->getState();
  EXPECT_EQ(loading->getLevelId(), kLevel);
  twin.driver().step(30);
  stopHere("loading");
  twin.tap(loading->getMainButton());

  // The mission opens with a camera run over the map, which the player skips, and a briefing,
  // which the player confirms.
  auto skipOffered = [] {
    GlobalHud* hud = GameScene::getGlobalHud();
    return dynamic_cast<GameScene*>(running()) != nullptr && hud != nullptr && hud->getPopupFinishedDisplaying() &&
           hud->isSkipCutsceneButtonEnabled() && hud->getSkipCutsceneButton() != nullptr &&
           hud->getSkipCutsceneButton()->isVisible();
  };
  ASSERT_TRUE(twin.stepUntil(skipOffered, 300)) << matchState();
  twin.driver().step(30);
  stopHere("intro");
  twin.tap(GameScene::getGlobalHud()->getSkipCutsceneButton());
  auto briefing = [] {
    Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
    return popup != nullptr && !popup->getLeftButtons().empty() && popup->getLeftButtons().front()->isVisible();
  };
  // The briefing, then the first lesson's instruction: each confirmed as it comes.
  for (int confirmed = 0; confirmed < 2; ++confirmed) {
    ASSERT_TRUE(twin.stepUntil(briefing, 300)) << matchState();
    twin.driver().step(30);
    stopHere(confirmed == 0 ? "briefing" : "lesson");
    twin.tap(NotificationManager::sharedInstance()->getTopPopup()->getLeftButtons().front());
    twin.driver().step(40);
  }
  ASSERT_TRUE(twin.stepUntil(playerMayAct, 600)) << matchState();
  twin.driver().step(30);
  stopHere("match");

  // Escape opens the pause menu; its exit asks once more, and the confirmation leaves.
  twin.driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
  ASSERT_TRUE(twin.stepUntil([] { return pausePopup() != nullptr; }, 60));
  twin.driver().step(40);
  stopHere("pause");
  ASSERT_FALSE(pausePopup()->getLeftButtons().empty());
  twin.tap(pausePopup()->getLeftButtons().front());
  twin.driver().step(40);
  ASSERT_NE(pausePopup(), nullptr);
  ASSERT_EQ(pausePopup()->getLeftButtons().size(), 1u) << "the exit confirmation";
  twin.tap(pausePopup()->getLeftButtons().front());
  ASSERT_TRUE(twin.stepUntil([] { return dynamic_cast<LoadingSceneMenu*>(running()) != nullptr; }, 120));
  ASSERT_TRUE(twin.stepUntil([] { return dynamic_cast<LevelSelectionSceneSP*>(running()) != nullptr; }, 300))
      << "a single-player match leaves for its level selection";
  twin.driver().step(30);
  stopHere("back");
  const uint64_t frames = twin.frames();
  twin.finish();
  const std::string recording = dftest::readFile(dir.file("road.rec"));
  ASSERT_NE(recording.find("touch_began"), std::string::npos) << recording;
  ASSERT_NE(recording.find("key_down 6"), std::string::npos) << recording;

  // The same road by the real program, offscreen and in a real window at the same fixed step.
  const char* res = std::getenv("DF_RES_DIR");
  auto replay = [&](const std::string& name, const std::string& prefix, const std::string& flags) {
    return prefix + "'" + DUNEFRONT_EXE + "' " + flags + " --frames " + std::to_string(frames) + " --replay '" +
           dir.file("road.rec") + "' --trace-hash '" + dir.file(name + "-trace.txt") + "' --capture '" +
           dir.file(name + "-end.png") + "' --data-dir '" + dir.file(name + "-data") + "' --resources '" +
           (res != nullptr ? res : "res") + "' > '" + dir.file(name + ".log") + "' 2>&1";
  };
  ASSERT_EQ(run(replay("headless", "", "--headless")), 0) << dftest::readFile(dir.file("headless.log"));
  ASSERT_EQ(run(replay("window", "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_VIDEODRIVER=x11 ",
                       std::string("--dt ") + kStepText)),
            0)
      << dftest::readFile(dir.file("window.log"));
  keepForLooking(dir.file("window-end.png"), "window-back.png");

  const std::string headlessTrace = dftest::readFile(dir.file("headless-trace.txt"));
  const std::string windowTrace = dftest::readFile(dir.file("window-trace.txt"));
  ASSERT_EQ(std::count(headlessTrace.begin(), headlessTrace.end(), '\n'), static_cast<std::ptrdiff_t>(frames));
  if (windowTrace != headlessTrace) {
    // The first frame that went another way, for the failure message.
    std::istringstream a(headlessTrace), b(windowTrace);
    std::string lineA, lineB;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) {
    }
    ADD_FAILURE() << "the window left the offscreen run's road at \"" << lineB << "\" (offscreen: \"" << lineA
                  << "\")\n"
                  << dftest::readFile(dir.file("window.log"));
  }
  Picture twinEnd, windowEnd;
  ASSERT_TRUE(twinEnd.load(stops.back().path));
  ASSERT_TRUE(windowEnd.load(dir.file("window-end.png")));
  ASSERT_EQ(windowEnd.image->getWidth(), twinEnd.image->getWidth());
  ASSERT_EQ(windowEnd.image->getHeight(), twinEnd.image->getHeight());
  EXPECT_LT(differingShare(windowEnd, twinEnd), 0.02) << "the window ends on the twin's menu";
}

}  // namespace
