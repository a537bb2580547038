// A person's clicks on the real program in an X window: the loading screen's play button, then a
// unit of their own. A headless twin, in a child process of its own (one launch per process),
// finds where both are on screen and from which frame; xdotool then clicks those window pixels
// while the program records what SDL gave it. The recorded points must land on the targets in
// design space, and the recording, replayed in this process, must select that unit.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LaunchedRun.h"
#include "MatchReadiness.h"
#include "TempDir.h"
#include "base/Director.h"
#include "platform/AtomicFile.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/popups/Popup.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

constexpr int kLevel = 90002;
constexpr uint64_t kSeed = 31;
constexpr int kWidth = 480;
constexpr int kHeight = 320;

cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

using e2e::matchState;
using e2e::playerMayAct;

Unit* activeSelection() {
  return dynamic_cast<Unit*>(dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
}

// One click of the person's: its target in design space (y down, as the frame's) and in window
// pixels, and the frames to wait before it, from the start for the first, from the click before
// for the others.
struct Click {
  std::string name;
  float x = 0, y = 0, pixelX = 0, pixelY = 0;
  uint64_t wait = 0;
};

// What the twin found: the clicks, the unit's tile, and the view's design-to-frame map.
struct Targets {
  std::vector<Click> clicks;
  int tileX = -1, tileY = -1;
  // frame = offset + scale * design.
  float offsetX = 0, scaleX = 1, offsetY = 0, scaleY = 1;

  bool write(const std::string& path) const {
    std::ofstream out(path);
    out << tileX << ' ' << tileY << ' ' << offsetX << ' ' << scaleX << ' ' << offsetY << ' ' << scaleY << '\n';
    for (const Click& c : clicks) {
      out << c.name << ' ' << c.x << ' ' << c.y << ' ' << c.pixelX << ' ' << c.pixelY << ' ' << c.wait << '\n';
    }
    return static_cast<bool>(out);
  }
  bool read(const std::string& path) {
    std::ifstream in(path);
    if (!(in >> tileX >> tileY >> offsetX >> scaleX >> offsetY >> scaleY)) return false;
    Click c;
    while (in >> c.name >> c.x >> c.y >> c.pixelX >> c.pixelY >> c.wait) clicks.push_back(c);
    return !clicks.empty();
  }
  cocos2d::Vec2 design(float frameX, float frameY) const {
    return cocos2d::Vec2((frameX - offsetX) / scaleX, (frameY - offsetY) / scaleY);
  }
};

e2e::LaunchOptions launchOptions(const std::string& dataDir) {
  e2e::LaunchOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.seed = kSeed;
  options.level = kLevel;
  options.dataDir = dataDir;
  return options;
}

// The twin's road, as the person will take it: the loading screen's play button, each message
// the match opens with confirmed, then the unit of the player's nearest the middle of the
// screen, which the twin taps too, to check that a tap there selects it. Returns an empty string
// or what went wrong.
std::string findTargets(const std::string& dataDir, Targets& t) {
  e2e::LaunchedRun twin(launchOptions(dataDir));
  if (!twin.launched()) return "the twin did not launch";
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Vec2 origin = twin.frameOf(cocos2d::Vec2(0, win.height));
  const cocos2d::Vec2 corner = twin.frameOf(cocos2d::Vec2(win.width, 0));
  t.offsetX = origin.x;
  t.offsetY = origin.y;
  t.scaleX = (corner.x - origin.x) / win.width;
  t.scaleY = (corner.y - origin.y) / win.height;
  uint64_t last = 0;
  auto click = [&](const std::string& name, const cocos2d::Vec2& world) {
    const cocos2d::Vec2 pixel = twin.frameOf(world);
    t.clicks.push_back({name, world.x, win.height - world.y, pixel.x, pixel.y, twin.frames() - last});
    twin.tapWorld(world);
    last = twin.frames();
  };
  auto middle = [](const cocos2d::Node* node) {
    const cocos2d::Size size = node->getContentSize();
    return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
  };

  auto waiting = [] {
    auto* loading = dynamic_cast<LoadingSceneGame*>(running());
    return loading != nullptr && loading->getState() == LoadingSceneGame::kStateWaitForPlay &&
           loading->isButtonActive();
  };
  if (!twin.stepUntil(waiting, 1500)) return "the loading screen's play button never became active";
  click("play", middle(dynamic_cast<LoadingSceneGame*>(running())->getMainButton()));
  auto message = [] {
    Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
    return popup != nullptr && !popup->getLeftButtons().empty() && popup->getLeftButtons().front()->isVisible();
  };
  for (int confirmed = 0; !playerMayAct(); ++confirmed) {
    if (confirmed > 4 || !twin.stepUntil([&] { return message() || playerMayAct(); }, 1500)) {
      return "the match never let the player act: " + matchState();
    }
    if (!message()) break;
    twin.step(30);
    click("message", middle(NotificationManager::sharedInstance()->getTopPopup()->getLeftButtons().front()));
    twin.step(40);
  }
  twin.step(60);

  HexMap* map = HexMap::currentMap;
  Player* me = dynamic_cast<GameScene*>(running())->getProfilePlayer();
  Unit* chosen = nullptr;
  cocos2d::Vec2 at;
  float best = 0;
  for (int x = 0; x < map->getMapWidth(); ++x) {
    for (int y = 0; y < map->getMapHeight(); ++y) {
      for (Unit* unit : map->getTile(x, y)->getUnits()) {
        if (unit->getPlayer() != me || !twin.tileOnScreen(x, y)) continue;
        const cocos2d::Vec2 world =
            map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
        const float d = world.distance(cocos2d::Vec2(win.width / 2, win.height / 2));
        if (chosen == nullptr || d < best) {
          chosen = unit;
          best = d;
          at = world;
          t.tileX = x;
          t.tileY = y;
        }
      }
    }
  }
  if (chosen == nullptr) return "no unit of the player's on screen";
  click("unit", at);
  twin.step(30);
  if (activeSelection() != chosen) return "a tap on the unit's middle does not select it";
  twin.finish();
  return "";
}

// The points at which a finger went down, in the recording's frame pixels: the window's mouse
// button reaches the game as a touch, recorded next to the button itself.
std::vector<cocos2d::Vec2> pressesIn(const std::string& recording, uint64_t& lastFrame) {
  std::vector<cocos2d::Vec2> presses;
  std::istringstream lines(recording);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    uint64_t frame = 0;
    std::string kind;
    if (!(fields >> frame >> kind)) continue;
    lastFrame = std::max(lastFrame, frame);
    long long skip = 0;
    float x = 0, y = 0;
    // "touch_began count id x y", the first finger only.
    if (kind == "touch_began" && fields >> skip >> skip >> x >> y) presses.emplace_back(x, y);
  }
  return presses;
}

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The twin's targets, found in a child process of its own (one launch per process).
bool twinTargets(const dftest::TempDir& dir, Targets& t) {
  const std::string targetsPath = dir.file("targets.txt");
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    Targets found;
    const std::string error = findTargets(dir.file("twin-data"), found);
    if (!error.empty()) std::fprintf(stderr, "twin: %s\n", error.c_str());
    _exit(error.empty() && found.write(targetsPath) ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  return t.read(targetsPath);
}

// The program in a window under Xvfb, clicked at the twin's targets, then ended by SIGTERM or,
// with closeKeys, by those keys pressed in its window; its data in window-data. Its exit status.
int playInWindow(const dftest::TempDir& dir, const Targets& t, const std::string& closeKeys = "") {
  const char* res = std::getenv("DF_RES_DIR");
  std::ostringstream command;
  command << "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_VIDEODRIVER=x11 CLICKS_CLOSE_KEYS='" << closeKeys
          << "' sh '" << CLICKS_SCRIPT << "' '" << dir.file("trace.txt") << "'";
  for (const Click& c : t.clicks) {
    command << ' ' << std::lround(c.pixelX) << ' ' << std::lround(c.pixelY) << ' ' << c.wait;
  }
  command << " -- '" << DUNEFRONT_EXE << "' --size " << kWidth << 'x' << kHeight << " --level " << kLevel << " --seed "
          << kSeed << " --dt " << e2e::LaunchedRun::kStepText << " --record '" << dir.file("clicks.rec")
          << "' --trace-hash '" << dir.file("trace.txt") << "' --data-dir '" << dir.file("window-data")
          << "' --resources '" << (res != nullptr ? res : "res") << "' > '" << dir.file("window.log") << "' 2>&1";
  return run(command.str());
}

TEST(XdotoolWindowTest, RealClicksOnPlayAndAUnitLandOnTheTwinsTargetsAndSelectTheUnit) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run or xdotool is missing: scripts/setup installs both";
  dftest::TempDir dir;
  Targets t;
  ASSERT_TRUE(twinTargets(dir, t)) << "the twin found no targets";
  ASSERT_EQ(playInWindow(dir, t), 0) << dftest::readFile(dir.file("window.log"));

  const std::string recording = dftest::readFile(dir.file("clicks.rec"));
  uint64_t lastFrame = 0;
  const std::vector<cocos2d::Vec2> presses = pressesIn(recording, lastFrame);
  ASSERT_EQ(presses.size(), t.clicks.size()) << recording;
  for (size_t i = 0; i < presses.size(); ++i) {
    const cocos2d::Vec2 landed = t.design(presses[i].x, presses[i].y);
    EXPECT_NEAR(landed.x, t.clicks[i].x, 1.0f) << t.clicks[i].name;
    EXPECT_NEAR(landed.y, t.clicks[i].y, 1.0f) << t.clicks[i].name;
  }

  e2e::LaunchOptions options = launchOptions(dir.file("replay-data"));
  options.replayPath = dir.file("clicks.rec");
  e2e::LaunchedRun replay(options);
  ASSERT_TRUE(replay.launched());
  replay.step(static_cast<int>(lastFrame) + 30);
  ASSERT_NE(HexMap::currentMap, nullptr) << "the replay never reached the match";
  Unit* selected = activeSelection();
  ASSERT_NE(selected, nullptr) << "the replayed clicks selected nothing";
  const auto& onTile = HexMap::currentMap->getTile(t.tileX, t.tileY)->getUnits();
  EXPECT_NE(std::find(onTile.begin(), onTile.end(), selected), onTile.end())
      << "the replay selected a unit away from tile " << t.tileX << "," << t.tileY;
  replay.finish();
}

// Alt+F4 mid-turn closes the window as its close button does: the program ends cleanly, having
// saved the match as the pause menu's exit saves it, and the level continues from that file.
TEST(XdotoolWindowTest, AltF4MidTurnQuitsSavingTheMatchAndTheLevelContinues) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run or xdotool is missing: scripts/setup installs both";
  dftest::TempDir dir;
  Targets t;
  ASSERT_TRUE(twinTargets(dir, t)) << "the twin found no targets";
  ASSERT_EQ(playInWindow(dir, t, "alt+F4"), 0) << dftest::readFile(dir.file("window.log"));
  const std::string savegame = dir.file("window-data/" + dunefront::Utility::getSavegameName(kLevel, 0));
  ASSERT_FALSE(dftest::readFile(savegame).empty()) << "closing mid-turn saved no match";

  // Continued as a person does: Enter on the loading screen's play button once it is up.
  const std::string play = dir.file("play.rec");
  ASSERT_TRUE(cocos2d::AtomicFile::write(
      play, "# dunefront input 1\nseed " + std::to_string(kSeed) + "\n400 key_down 164\n400 key_up 164\n"));
  const char* res = std::getenv("DF_RES_DIR");
  const std::string continued = "'" + std::string(DUNEFRONT_EXE) + "' --no-gl --continue " + std::to_string(kLevel) +
                                " --seed " + std::to_string(kSeed) + " --dt " + e2e::LaunchedRun::kStepText +
                                " --frames 900 --replay '" + play + "' --data-dir '" + dir.file("window-data") +
                                "' --resources '" + (res != nullptr ? res : "res") + "' > '" +
                                dir.file("continue.log") + "' 2>&1";
  ASSERT_EQ(run(continued), 0) << dftest::readFile(dir.file("continue.log"));
  const std::string log = dftest::readFile(dir.file("continue.log"));
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

}  // namespace
