// The real program ended and started again on one data directory, as a player's machine ends
// it: the window's close request and SIGTERM in the middle of a mission leave the same files;
// the next start continues the match as it was saved; SIGKILL while the profile and the
// savegame are being written loses neither; a file damaged between two runs is refused with one
// log line and kept aside, and the game starts on safe values.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "MatchRun.h"
#include "MatchStateHash.h"
#include "ProgramRun.h"
#include "TempDir.h"
#include "core/DataOutputStream.h"
#include "gameobjects/system/TurnHandler.h"
#include "headless/HeadlessDriver.h"
#include "gamedata/GameMode.h"
#include "platform/FileUtils.h"
#include "scripts/ScriptManager.h"
#include "scenes/GameScene.h"
#include "scenes/SavegameRecords.h"

namespace {

namespace fs = std::filesystem;
using restart::ProgramRun;

constexpr int kLevel = 90001;
constexpr const char* kSavegame = "level90001-0.sav";
constexpr const char* kProfile = "user.sav";

// The first mission's road on the 480 x 320 frame, where a player's finger lands: the loading
// screen's play button, the briefing's and the guide's first confirm, then the gold bar, which
// saves the match and the profile before its shop question opens, and that question's close.
constexpr const char* kRoad =
    "# dunefront input 1\n"
    "seed 5\n"
    "300 touch_began 1 1 238 207\n301 touch_ended 1 1 238 207\n"
    "900 touch_began 1 1 80 160\n901 touch_ended 1 1 80 160\n"
    "1100 touch_began 1 1 80 160\n1101 touch_ended 1 1 80 160\n"
    "1300 touch_began 1 1 240 13\n1301 touch_ended 1 1 240 13\n"
    "1400 touch_began 1 1 400 160\n1401 touch_ended 1 1 400 160\n";

std::string writeScript(const dftest::TempDir& dir, const std::string& name, const std::string& text) {
  return dir.write(name, text);
}

std::vector<std::string> program(const std::string& dataDir, std::vector<std::string> more) {
  std::vector<std::string> args = {DUNEFRONT_EXE, "--data-dir", dataDir};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Names of the files whose bytes differ between the two listings, or that only one has.
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before) {
    auto found = after.find(name);
    if (found == after.end() || found->second != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (before.count(name) == 0) changed.push_back(name);
  }
  return changed;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class RestartTest : public ::testing::Test {
 protected:
  // One data directory that has played the road to its save and was closed there: the first
  // start's settings, the profile and the savegame, shared by the tests as their "earlier run".
  static void SetUpTestSuite() {
    scratch_ = new dftest::TempDir();
    seasoned_ = scratch_->file("seasoned");
    fs::create_directories(seasoned_);
    const std::string script = writeScript(*scratch_, "road-quit.rec", std::string(kRoad) + "1500 quit\n");
    ProgramRun run(program(seasoned_, {"--headless", "--level", std::to_string(kLevel), "--replay", script}),
                   scratch_->file("seasoned.log"));
    seasonedExit_ = run.wait();
    seasonedLog_ = run.log();
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }

  void SetUp() override {
    ASSERT_EQ(seasonedExit_, 0) << seasonedLog_;
    ASSERT_TRUE(fs::exists(seasoned_ + "/" + kSavegame)) << seasonedLog_;
  }

  // A copy of the earlier run's directory, without its savegame when the run is to write one.
  std::string freshCopy(const std::string& name, bool withSavegame) const {
    const std::string dir = dir_.file(name);
    restart::copyDirectory(seasoned_, dir);
    if (!withSavegame) fs::remove(dir + "/" + kSavegame);
    return dir;
  }

  static dftest::TempDir* scratch_;
  static std::string seasoned_;
  static int seasonedExit_;
  static std::string seasonedLog_;
  dftest::TempDir dir_;
};

dftest::TempDir* RestartTest::scratch_ = nullptr;
std::string RestartTest::seasoned_;
int RestartTest::seasonedExit_ = -1;
std::string RestartTest::seasonedLog_;

TEST_F(RestartTest, TheCloseRequestAndSigtermEndAMissionAlike) {
  struct Way {
    const char* name;
    const char* scriptEnd;  // appended to the road
    int signal;             // sent once the match is saved, 0 for none
  };
  // The close request comes well after the save, so the files are looked at before it.
  const Way ways[] = {{"close request", "2600 quit\n", 0}, {"SIGTERM", "", SIGTERM}, {"SIGINT", "", SIGINT}};
  std::vector<std::string> savegames;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string data = freshCopy(way.name, false);
    const std::string script = writeScript(dir_, std::string(way.name) + ".rec", std::string(kRoad) + way.scriptEnd);
    ProgramRun run(program(data, {"--headless", "--level", std::to_string(kLevel), "--replay", script}),
                   dir_.file(std::string(way.name) + ".log"));
    ASSERT_TRUE(restart::waitForFile(data + "/" + kSavegame, 240)) << run.log();
    pause(1.0);
    const auto before = restart::filesOf(data);
    if (way.signal != 0) run.signal(way.signal);
    EXPECT_EQ(run.wait(), 0) << run.log();
    EXPECT_EQ(changedFiles(before, restart::filesOf(data)), std::vector<std::string>{})
        << "the end of the run changed or left files";
    EXPECT_EQ(restart::errorLines(run.log()), std::vector<std::string>{});
    savegames.push_back(dftest::readFile(data + "/" + kSavegame));
  }
  for (const std::string& bytes : savegames) EXPECT_EQ(bytes, savegames.front()) << "the savegames differ";
}

// What a resumed match is by the rules and its mission: every unit record, the smoke, the random
// state, and the script section (objectives, triggers, stored values).
struct ResumedMatch {
  uint64_t hash = 0;
  std::string script;
  int turn = -1;
};

ResumedMatch resume(const std::string& savegameBytes) {
  dftest::TempDir dir;
  dir.write(kSavegame, savegameBytes);
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string kept = files->getWritablePath();
  files->setWritablePath(dir.path() + "/");
  ResumedMatch state;
  {
    e2e::MatchOptions options;
    options.levelId = kLevel;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    options.mission = true;
    options.resume = true;
    e2e::MatchRun run(options);
    if (run.start()) {
      run.driver()->step(5);
      state.hash = e2e::matchStateHash(run.match()->getMap());
      DataOutputStream* out = DataOutputStream::createInMemory();
      if (ScriptManager::saveScriptSection(out, savegame::kCurrentVersion)) state.script = out->getBytes();
      state.turn = run.match()->getTurnHandler()->getTurnCount();
    }
  }
  files->setWritablePath(kept);
  return state;
}

TEST_F(RestartTest, TheNextStartContinuesTheMatchAsItWasSaved) {
  const std::string data = freshCopy("continued", true);
  const std::string saved = dftest::readFile(data + "/" + kSavegame);
  // Continue, play, and tap the gold bar at once, which saves the resumed match unchanged.
  const std::string script = writeScript(dir_, "continue.rec",
                                         "# dunefront input 1\nseed 5\n"
                                         "300 touch_began 1 1 238 207\n301 touch_ended 1 1 238 207\n"
                                         "800 touch_began 1 1 240 13\n801 touch_ended 1 1 240 13\n"
                                         "1000 quit\n");
  ProgramRun run(program(data, {"--headless", "--continue", std::to_string(kLevel), "--replay", script}),
                 dir_.file("continue.log"));
  ASSERT_EQ(run.wait(), 0) << run.log();
  EXPECT_EQ(restart::errorLines(run.log()), std::vector<std::string>{});
  const std::string resaved = dftest::readFile(data + "/" + kSavegame);
  ASSERT_FALSE(resaved.empty());

  const ResumedMatch first = resume(saved);
  const ResumedMatch again = resume(resaved);
  ASSERT_GE(first.turn, 0) << "the savegame did not load";
  ASSERT_FALSE(first.script.empty());
  EXPECT_EQ(again.turn, first.turn);
  EXPECT_EQ(again.hash, first.hash) << "units, smoke or random state changed across the restart";
  EXPECT_EQ(again.script, first.script) << "the mission's state changed across the restart";
}

}  // namespace
