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
#include "WritableDir.h"
#include "core/DataOutputStream.h"
#include "gameobjects/system/TurnHandler.h"
#include "headless/HeadlessDriver.h"
#include "gamedata/GameMode.h"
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
// screen's play button, the briefing's confirm, the guide's first confirm (its popup stands below
// the tank it names), then the gold bar, which saves the match and the profile before its shop
// question opens, and that question's close.
constexpr const char* kRoad =
    "# dunefront input 1\n"
    "seed 5\n"
    "300 touch_began 1 1 238 207\n301 touch_ended 1 1 238 207\n"
    "900 touch_began 1 1 80 160\n901 touch_ended 1 1 80 160\n"
    "1100 touch_began 1 1 80 237\n1101 touch_ended 1 1 80 237\n"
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
  // The side whose turn the continued match starts with.
  int side = -1;
};

ResumedMatch resume(const std::string& savegameBytes) {
  const dftest::WritableDir dir;
  dir.write(kSavegame, savegameBytes);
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
      state.side = run.match()->getTurnHandler()->getCurrentIndex();
      run.driver()->step(5);
      state.hash = e2e::matchStateHash(run.match()->getMap());
      DataOutputStream* out = DataOutputStream::createInMemory();
      if (ScriptManager::saveScriptSection(out, savegame::kCurrentVersion)) state.script = out->getBytes();
      state.turn = run.match()->getTurnHandler()->getTurnCount();
    }
  }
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
  EXPECT_TRUE(again.script == first.script) << "the mission's state changed across the restart: " << first.script.size()
                                            << " bytes of script section then, " << again.script.size() << " now";
}

// The turn ended by its button (the guide's first popup declined where it stands, below the
// tank), then the program ended while the
// computer plays: the savegame the turn's end wrote continues with the computer's turn, not with
// a second turn of fresh action points for the player.
TEST_F(RestartTest, AMatchLeftDuringTheComputersTurnContinuesWithThatTurn) {
  const std::string data = freshCopy("computer-turn", false);
  const std::string script = writeScript(dir_, "end-turn.rec",
                                         "# dunefront input 1\nseed 5\n"
                                         "300 touch_began 1 1 238 207\n301 touch_ended 1 1 238 207\n"
                                         "900 touch_began 1 1 80 160\n901 touch_ended 1 1 80 160\n"
                                         "1100 touch_began 1 1 400 237\n1101 touch_ended 1 1 400 237\n"
                                         "1300 touch_began 1 1 455 30\n1301 touch_ended 1 1 455 30\n"
                                         "1340 quit\n");
  ProgramRun run(program(data, {"--headless", "--level", std::to_string(kLevel), "--replay", script}),
                 dir_.file("end-turn.log"));
  ASSERT_EQ(run.wait(), 0) << run.log();
  EXPECT_EQ(restart::errorLines(run.log()), std::vector<std::string>{});
  const std::string saved = dftest::readFile(data + "/" + kSavegame);
  ASSERT_FALSE(saved.empty()) << "the turn's end saved nothing: " << run.log();
  const ResumedMatch continued = resume(saved);
  ASSERT_GE(continued.turn, 0) << "the savegame did not load";
  EXPECT_EQ(continued.side, 1) << "the continued match gives the player's side the turn it had just ended";
  EXPECT_EQ(continued.turn, 1);
}

// The road, then the gold bar and its question's close again and again, so the profile and the
// savegame are written many times a second.
std::string roadSavingOverAndOver() {
  std::ostringstream script;
  script << kRoad;
  for (int frame = 1500; frame < 1500 + 24 * 150; frame += 24) {
    script << frame << " touch_began 1 1 240 13\n" << frame + 1 << " touch_ended 1 1 240 13\n";
    script << frame + 12 << " touch_began 1 1 400 160\n" << frame + 13 << " touch_ended 1 1 400 160\n";
  }
  return script.str();
}

TEST_F(RestartTest, SigkillWhileTheProfileAndSavegameAreWrittenLosesNeither) {
  const std::string script = writeScript(dir_, "saving.rec", roadSavingOverAndOver());
  const std::string expected = dftest::readFile(seasoned_ + "/" + kSavegame);
  // Kill moments spread over the first second and a half of saving, the same in every run.
  const double delays[] = {0.05, 0.31, 0.62, 0.93, 1.27};
  for (double delay : delays) {
    SCOPED_TRACE("killed " + std::to_string(delay) + " s into the saves");
    const std::string data = freshCopy("killed-" + std::to_string(delay), false);
    {
      ProgramRun run(program(data, {"--headless", "--level", std::to_string(kLevel), "--replay", script}),
                     dir_.file("killed.log"));
      ASSERT_TRUE(restart::waitForFile(data + "/" + kSavegame, 240)) << run.log();
      pause(delay);
      run.signal(SIGKILL);
      EXPECT_EQ(run.wait(), 128 + SIGKILL);
    }
    EXPECT_EQ(dftest::readFile(data + "/" + kSavegame), expected) << "the savegame is not a whole one";
    // The next start reads the profile without refusing it and clears what the kill left.
    ProgramRun next(program(data, {"--no-gl", "--frames", "5"}), dir_.file("next.log"));
    EXPECT_EQ(next.wait(), 0) << next.log();
    EXPECT_EQ(next.log().find("Profile:"), std::string::npos) << next.log();
    for (const auto& [name, bytes] : restart::filesOf(data)) {
      EXPECT_EQ(name.find(".tmp."), std::string::npos) << name << " was left behind";
      EXPECT_EQ(name.find(".bad"), std::string::npos) << name << " was refused";
    }
    EXPECT_FALSE(dftest::readFile(data + "/" + kProfile).empty());
  }
}

enum class Damage { Truncated, FlippedLength, Directory };

// flipAt: a byte of a count or length near the file's start, which then asks for more than the
// file holds (the profile's name length, the savegame's version).
void damage(const std::string& path, Damage how, size_t flipAt = 5) {
  std::string bytes = dftest::readFile(path);
  fs::remove_all(path);
  if (how == Damage::Directory) {
    fs::create_directories(path + "/inside");
    return;
  }
  if (how == Damage::Truncated) bytes.resize(bytes.size() / 2);
  if (how == Damage::FlippedLength && flipAt < bytes.size()) bytes[flipAt] = static_cast<char>(bytes[flipAt] ^ 0xf0);
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(RestartTest, AFileDamagedBetweenRunsIsRefusedOnceAndKeptAside) {
  struct Case {
    const char* file;
    Damage how;
    const char* keptAs;  // where the damaged bytes must be found after the run
    int lines;           // naming the file: the refusal (and for a plist the parser's reason)
  };
  const std::string keymap = "qzinternal_remote_keymap.xml";
  const Case cases[] = {
      {kProfile, Damage::Truncated, "user.sav.bad", 1},
      {kProfile, Damage::FlippedLength, "user.sav.bad", 1},
      {kProfile, Damage::Directory, "user.sav", 1},
      {"onlinecfg.sav", Damage::Truncated, "onlinecfg.sav.bad", 1},
      {"userdefaults.plist", Damage::Truncated, "userdefaults.plist.bak", 2},
      {"framework.plist", Damage::Truncated, "framework.plist.bak", 2},
      {"qzinternal_remote_keymap.xml", Damage::Truncated, "qzinternal_remote_keymap.xml", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " damaged as " + std::to_string(static_cast<int>(c.how)));
    const std::string data = freshCopy("damaged", true);
    if (c.file == keymap) {
      // A key map this machine was given once; the game reads it at every start.
      std::ofstream(data + "/" + keymap) << "<keyMaps><keyMap vendorId=\"1\" productId=\"2\" name=\"pad\">"
                                            "<button scanCode=\"1\" keyCode=\"KEY_ENTER\"/></keyMap></keyMaps>\n";
    }
    const std::string path = data + "/" + c.file;
    damage(path, c.how);
    const std::string damaged = dftest::readFile(path);
    {
      ProgramRun run(program(data, {"--no-gl", "--frames", "60"}), dir_.file("damaged.log"));
      EXPECT_EQ(run.wait(), 0) << run.log();
      int naming = 0;
      std::istringstream lines(run.log());
      for (std::string line; std::getline(lines, line);) naming += line.find(c.file) != std::string::npos ? 1 : 0;
      EXPECT_EQ(naming, c.lines) << run.log();
    }
    if (c.how == Damage::Directory) {
      EXPECT_TRUE(fs::is_directory(data + "/" + c.keptAs + "/inside")) << "the directory was replaced";
    } else {
      EXPECT_EQ(dftest::readFile(data + "/" + c.keptAs), damaged) << "the damaged bytes are lost";
    }
    fs::remove_all(data);
  }
}

TEST_F(RestartTest, ADamagedSavegameIsRefusedAtContinueAndStaysAsItIs) {
  for (Damage how : {Damage::Truncated, Damage::FlippedLength, Damage::Directory}) {
    SCOPED_TRACE(static_cast<int>(how));
    const std::string data = freshCopy("damaged-save", true);
    const std::string path = data + "/" + kSavegame;
    damage(path, how, 3);
    const std::string damaged = dftest::readFile(path);
    ProgramRun run(program(data, {"--headless", "--frames", "400", "--continue", std::to_string(kLevel)}),
                   dir_.file("damaged-save.log"));
    EXPECT_EQ(run.wait(), 0) << run.log();
    const std::string log = run.log();
    EXPECT_TRUE(log.find("Savegame " + path + " refused") != std::string::npos ||
                log.find("no readable savegame " + path) != std::string::npos)
        << log;
    if (how == Damage::Directory) {
      EXPECT_TRUE(fs::is_directory(path + "/inside"));
    } else {
      EXPECT_EQ(dftest::readFile(path), damaged) << "the refused savegame was changed";
    }
    fs::remove_all(data);
  }
}

}  // namespace
