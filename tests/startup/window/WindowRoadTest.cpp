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

#include "ExeRuns.h"
#include "LaunchedRun.h"
#include "MatchReadiness.h"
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

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

using windowtest::Picture;
using windowtest::differingShare;
using windowtest::keepForLooking;
using windowtest::run;

PausePopup* pausePopup() { return dynamic_cast<PausePopup*>(NotificationManager::sharedInstance()->getTopPopup()); }

using e2e::matchState;
using e2e::playerMayAct;

TEST(WindowRoadTest, TheRoadTheTwinRecordedReplaysInAWindowAsItDoesOffscreen) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is missing: scripts/setup installs it";
  dftest::TempDir dir;
  e2e::LaunchOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.seed = kSeed;
  options.dataDir = dir.file("twin-data");
  options.recordPath = dir.file("road.rec");
  options.gl = true;
  e2e::LaunchedRun twin(options);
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
  dftest::MenuHands hands{[&](const cocos2d::Node* node) { twin.tap(node); },
                          [&](const std::function<bool()>& done, int frames) { return twin.stepUntil(done, frames); }};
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
  const std::string recorded = dftest::readFile(dir.file("road.rec"));
  ASSERT_NE(recorded.find("touch_began"), std::string::npos) << recorded;
  ASSERT_NE(recorded.find("key_down 6"), std::string::npos) << recorded;

  // The same road by the real program, offscreen and in a real window at the same fixed step.
  const std::string recording = dir.file("road.rec");
  ASSERT_EQ(run(windowtest::replayCommand("", "--headless", recording, frames, dir.file("headless-data"),
                                          dir.file("headless"))),
            0)
      << dftest::readFile(dir.file("headless.log"));
  ASSERT_EQ(run(windowtest::replayCommand(windowtest::kInWindow, std::string("--dt ") + e2e::LaunchedRun::kStepText,
                                          recording, frames, dir.file("window-data"), dir.file("window"))),
            0)
      << dftest::readFile(dir.file("window.log"));
  keepForLooking(dir.file("window-end.png"), "window-back.png");

  const std::string headlessTrace = dftest::readFile(dir.file("headless-trace.txt"));
  const std::string windowTrace = dftest::readFile(dir.file("window-trace.txt"));
  ASSERT_EQ(std::count(headlessTrace.begin(), headlessTrace.end(), '\n'), static_cast<std::ptrdiff_t>(frames));
  const std::string parted = windowtest::firstDifference(headlessTrace, windowTrace);
  EXPECT_TRUE(parted.empty()) << "the window left the offscreen run's road at " << parted << "\n"
                              << dftest::readFile(dir.file("window.log"));
  Picture twinEnd, windowEnd;
  ASSERT_TRUE(twinEnd.load(stops.back().path));
  ASSERT_TRUE(windowEnd.load(dir.file("window-end.png")));
  ASSERT_EQ(windowEnd.image->getWidth(), twinEnd.image->getWidth());
  ASSERT_EQ(windowEnd.image->getHeight(), twinEnd.image->getHeight());
  EXPECT_LT(differingShare(windowEnd, twinEnd), 0.02) << "the window ends on the twin's menu";
}

}  // namespace
