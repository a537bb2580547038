// Where a match is saved, when it is not, and that a save that fails leaves the previous file
// whole and the match playing.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <set>
#include <string>

#include "LogCapture.h"
#include "MatchRun.h"
#include "SavegameSupport.h"
#include "SceneLevels.h"
#include "TempDir.h"
#include "gamedata/GameMode.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "scenes/GameScene.h"

namespace {

using Side = GameScene::Side;

// Tests build their match from this level number, and the same number shows up in the file name
// and in the second int32 of the saved header.
constexpr int kLevel12 = 12;
constexpr int kFirstContact = 90001;
constexpr int kInfantry = 4;
constexpr int kEnemyInfantry = 34;

// Collects the entry names as a sorted set, so a test can compare the whole directory with one
// expected value. A directory that cannot be opened gives an empty set, the same as an empty one.
std::set<std::string> filesIn(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* entry = readdir(d)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    closedir(d);
  }
  return names;
}

// Only lines that begin with the prefix count: rfind with position 0 looks nowhere else, so "x
// Error: y" adds nothing.
int errorLines(const dftest::LogCapture& log) {
  int n = 0;
  for (const std::string& line : log.lines()) n += line.rfind("Error: ", 0) == 0 ? 1 : 0;
  return n;
}

class SavegameFile : public ::testing::Test {
 protected:
  void SetUp() override {
    scenetest::addLevel(kLevel12, {0, 1}, {{2, 3, kInfantry, 0, 1}, {9, 3, kEnemyInfantry, 1, 2}});
  }
  // The injected failure is set through a static call and outlives the test body. Clearing it here
  // keeps a test that stops early from spoiling the saves of the next one.
  void TearDown() override { cocos2d::AtomicFile::clearInjectedFailure(); }

  dftest::WritableDir dir_;
};

}  // namespace

TEST_F(SavegameFile, ASinglePlayerMatchOfLevel12AlwaysSavesToItsOneSlot) {
  e2e::MatchRun run(scenetest::optionsFor(kLevel12, dunefront::GAME_MODE_SINGLE_PLAYER, {Side::Human}));
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(run.match()->saveMatch());
  EXPECT_EQ(filesIn(dir_.path()), std::set<std::string>{"level12-0.sav"});
  const std::string first = dftest::readFile(dir_.path() + "/level12-0.sav");
  // The XP changes between the saves so that their bytes must differ. With equal content, a second
  // save that wrote nothing would look the same as one that overwrote the file.
  run.match()->setXp(321);
  ASSERT_TRUE(run.match()->saveMatch());
  EXPECT_EQ(filesIn(dir_.path()), std::set<std::string>{"level12-0.sav"}) << "the second save overwrote the first";
  const std::string second = dftest::readFile(dir_.path() + "/level12-0.sav");
  EXPECT_NE(first, second);
  // The length 8 is needed because the literal holds zero bytes, and a string built without it
  // would end at the first one. The bytes are two big-endian int32 values, 7 and 0x0C = 12.
  EXPECT_EQ(second.substr(0, 8), std::string("\0\0\0\x07\0\0\0\x0C", 8)) << "version 7, level 12";
}

TEST_F(SavegameFile, TutorialsAndTheLobbyModeKeepNoFile) {
  const std::function<void(GameScene*)> cases[] = {
      [](GameScene* scene) { scene->setIsTutorial(true); },
      [](GameScene* scene) { scene->setGameMode(dunefront::GAME_MODE_LOBBY_MULTIPLAYER); },
  };
  for (const auto& prepare : cases) {
    // Each case gets its own match, so the tutorial flag of the first does not reach the second.
    e2e::MatchRun run(scenetest::optionsFor(kLevel12, dunefront::GAME_MODE_SINGLE_PLAYER, {Side::Human}));
    ASSERT_TRUE(run.start());
    prepare(run.match());
    // Keeping no file is not a failure: saveMatch still returns true, and only the empty directory
    // shows that nothing was written.
    EXPECT_TRUE(run.match()->saveMatch());
    EXPECT_TRUE(filesIn(dir_.path()).empty());
  }
}

TEST_F(SavegameFile, AFailedSaveLogsOneErrorKeepsThePreviousFileAndTheMatchPlays) {
  dftest::TempDir elsewhere;
  // A plain file stands where the data path needs a directory, so nothing can be created below it,
  // whatever rights the test process has.
  const std::string blocker = elsewhere.write("plain-file", "x");
  struct Case {
    const char* name;
    std::function<void(GameScene*)> spoil;
    std::function<void(GameScene*)> mend;
  };
  const Case cases[] = {
      {"full disk", [](GameScene*) { cocos2d::AtomicFile::injectFailureAfter(100); },
       [](GameScene*) { cocos2d::AtomicFile::clearInjectedFailure(); }},
      {"unwritable data directory",
       [&blocker](GameScene*) { cocos2d::FileUtils::getInstance()->setWritablePath(blocker + "/saves/"); },
       [this](GameScene*) { cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/"); }},
      {"a value its field cannot hold",
       [](GameScene* scene) {
         StartSettings settings = scene->getStartSettings();
         // The flag takes one byte in the start settings section, so 1000 does not fit and the
         // save fails on its content, not on the disk.
         settings.settingsFlag = 1000;
         scene->setStartSettings(settings);
       },
       [](GameScene* scene) {
         StartSettings settings = scene->getStartSettings();
         settings.settingsFlag = 0;
         scene->setStartSettings(settings);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::MatchRun run(savetest::computerMatch(kFirstContact, dunefront::GAME_MODE_PASS_AND_PLAY));
    ASSERT_TRUE(run.start());
    // This good save provides the previous file. It has to come before the spoiling, and the XP
    // change after it makes any later write visible in the bytes.
    ASSERT_TRUE(run.match()->saveMatch());
    const std::string path = dir_.path() + "/level90001-0.sav";
    const std::string before = dftest::readFile(path);
    ASSERT_FALSE(before.empty());
    run.match()->setXp(77);
    // Capture starts after the good save, so the count of one below belongs to the failing save
    // alone.
    dftest::LogCapture log;
    c.spoil(run.match());
    EXPECT_FALSE(run.match()->saveMatch());
    // The writable path and the injected failure are shared by the whole process, so they are put
    // back before the match plays on and before the next case starts.
    c.mend(run.match());
    EXPECT_EQ(errorLines(log), 1);
    EXPECT_EQ(dftest::readFile(path), before);
    EXPECT_EQ(filesIn(dir_.path()), std::set<std::string>{"level90001-0.sav"}) << "no temporary is left";
    EXPECT_TRUE(run.playTurn()) << "the match goes on";
  }
}
