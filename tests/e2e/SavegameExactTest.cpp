// A match resumed from its savegame is the match that was saved: the state the saving process
// left, the same bytes when it is saved again, and the same play from the file alone, in this
// process or another.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "MatchStateHash.h"
#include "TempDir.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaRandom.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kTurns = 12;
constexpr int kResumedTurns = 6;
constexpr uint32_t kLuaSeed = 7;
// Before every other receiver of the start, the turn handler's among them.
constexpr int kBeforeAll = INT_MIN / 2;

struct Save {
  std::string bytes;
  uint64_t hash = 0;
};

struct Rewrite {
  std::string bytes;
  std::vector<int> ends;
};

// Calls back on the resumed match's start, before any other receiver.
class AtStart : public IGameEventReceiver {
 public:
  explicit AtStart(std::function<void(GameScene*)> probe) : probe_(std::move(probe)) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GAME_STARTED, kBeforeAll);
  }
  ~AtStart() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    if (message.getArg1() == 1) probe_(GameScene::getGlobalHud()->getGameScene());
  }

 private:
  std::function<void(GameScene*)> probe_;
};

class WritableDir {
 public:
  explicit WritableDir(const std::string& path) {
    saved_ = cocos2d::FileUtils::getInstance()->getWritablePath();
    cocos2d::FileUtils::getInstance()->setWritablePath(path + "/");
  }
  ~WritableDir() { cocos2d::FileUtils::getInstance()->setWritablePath(saved_); }

 private:
  std::string saved_;
};

e2e::MatchOptions match(bool resume) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.turnLimit = kTurns;
  options.resume = resume;
  return options;
}

// Every turn-end save of the uninterrupted match, with the state right after it was written.
std::vector<Save> turnEndSaves() {
  std::vector<Save> saves;
  GameScene::setSaveObserver([&saves](GameScene* scene, const std::string& path) {
    saves.push_back({dftest::readFile(path), e2e::matchStateHash(scene->getMap())});
  });
  {
    e2e::MatchRun run(match(false));
    EXPECT_TRUE(run.start());
    run.playToEnd();
  }
  GameScene::setSaveObserver(nullptr);
  return saves;
}

// Resumes the savegame now in place, rewrites it at the start and hashes what it loaded.
Rewrite resumeAndRewrite(uint64_t* hashAtLoad) {
  Rewrite rewrite;
  AtStart probe([&](GameScene* scene) {
    *hashAtLoad = e2e::matchStateHash(scene->getMap());
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(scene->writeSaveGameData(out, 7, &rewrite.ends));
    rewrite.bytes = out->getBytes();
  });
  e2e::MatchRun run(match(true));
  EXPECT_TRUE(run.start());
  return rewrite;
}

std::string savePath() { return GameScene::getSavegamePath(kFirstContact, 0); }

// Resumes the file from the same seeds and plays on; the match saves over it as it plays.
std::vector<std::string> resumedLines(const std::string& file) {
  EXPECT_TRUE(cocos2d::AtomicFile::write(savePath(), file));
  cocos2d::LuaRandom::seed(kLuaSeed);
  e2e::MatchRun run(match(true));
  EXPECT_TRUE(run.start());
  std::vector<std::string> lines;
  for (int i = 0; i < kResumedTurns && run.playTurn(); ++i) lines.push_back(run.lines().back().text());
  return lines;
}

std::string thisProgram() {
  char exe[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return length > 0 ? std::string(exe, static_cast<size_t>(length)) : std::string();
}

}  // namespace

TEST(SavegameExact, EveryTurnEndSaveLoadsAsSavedAndWritesTheSameBytes) {
  dftest::TempDir dir;
  WritableDir writable(dir.path());
  const std::vector<Save> saves = turnEndSaves();
  ASSERT_GE(saves.size(), static_cast<size_t>(kTurns - 1));
  for (size_t i = 0; i < saves.size(); ++i) {
    SCOPED_TRACE("save " + std::to_string(i));
    const std::string& file = saves[i].bytes;
    ASSERT_TRUE(cocos2d::AtomicFile::write(savePath(), file));
    uint64_t hash = 0;
    const Rewrite first = resumeAndRewrite(&hash);
    EXPECT_EQ(hash, saves[i].hash) << "the state the saving process left";
    ASSERT_EQ(first.ends.size(), 19u);
    // A load keeps the camera's whole tiles and places no decoy of a living unit: the players and
    // the decoys may differ, every other section is the file's.
    for (int section = 1; section <= 10; ++section) {
      if (section == 4) continue;
      const size_t from = section == 1 ? 0 : static_cast<size_t>(first.ends[section - 2]);
      const size_t length = static_cast<size_t>(first.ends[section - 1]) - from;
      EXPECT_EQ(first.bytes.substr(from, length), file.substr(from, length)) << "section " << section;
    }
    const size_t tail = first.bytes.size() - static_cast<size_t>(first.ends[10]);
    ASSERT_GE(file.size(), tail);
    EXPECT_EQ(first.bytes.substr(first.bytes.size() - tail), file.substr(file.size() - tail)) << "sections 12 to 19";

    ASSERT_TRUE(cocos2d::AtomicFile::write(savePath(), first.bytes));
    uint64_t again = 0;
    EXPECT_EQ(resumeAndRewrite(&again).bytes, first.bytes) << "a resumed copy writes itself again";
    EXPECT_EQ(again, hash);
  }
}

TEST(SavegameExact, TheFileAloneDecidesThePlayInThisProcessAndInAnother) {
  dftest::TempDir dir;
  WritableDir writable(dir.path());
  const std::vector<Save> saves = turnEndSaves();
  ASSERT_GE(saves.size(), 4u);
  const std::string& file = saves[3].bytes;
  const std::vector<std::string> first = resumedLines(file);
  ASSERT_EQ(first.size(), static_cast<size_t>(kResumedTurns));
  EXPECT_EQ(resumedLines(file), first) << "resumed again";

  dftest::TempDir copy;
  copy.write("level90001-0.sav", file);
  const std::string command = "DF_RESUME_DIR=" + copy.path() + " " + thisProgram() +
                              " --gtest_also_run_disabled_tests"
                              " --gtest_filter=SavegameExact.DISABLED_ResumesTheSavegameOfItsDirectory >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(copy.file("lines.txt"));
  std::vector<std::string> fresh;
  for (std::string line; std::getline(in, line);) fresh.push_back(line);
  EXPECT_EQ(fresh, first) << "resumed in a fresh process";

  // The release and sanitizer builds must resume the same match; scripts/test compares this file.
  if (const char* out = std::getenv("DF_RESUME_TRACE_OUT")) {
    std::ofstream trace(out);
    for (const std::string& line : first) trace << line << '\n';
  }
}

// Run by the test above in a process of its own.
TEST(SavegameExact, DISABLED_ResumesTheSavegameOfItsDirectory) {
  const char* dir = std::getenv("DF_RESUME_DIR");
  ASSERT_NE(dir, nullptr);
  WritableDir writable(dir);
  const std::vector<std::string> lines = resumedLines(dftest::readFile(savePath()));
  std::ofstream out(std::string(dir) + "/lines.txt");
  for (const std::string& line : lines) out << line << '\n';
}

TEST(SavegameExact, APauseExitSaveOfAPersonsTurnLoadsAsSaved) {
  dftest::TempDir dir;
  WritableDir writable(dir.path());
  e2e::MatchOptions options = match(false);
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  Save saved;
  {
    GameScene::setSaveObserver([&saved](GameScene* scene, const std::string& path) {
      saved = {dftest::readFile(path), e2e::matchStateHash(scene->getMap())};
    });
    e2e::MatchRun run(options);
    ASSERT_TRUE(run.start());
    // The person's turn has started; the pause menu's confirmed exit saves the match.
    for (int i = 0; i < 120; ++i) run.driver()->step();
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_EXIT, 1, 0));
    GameScene::setSaveObserver(nullptr);
  }
  ASSERT_FALSE(saved.bytes.empty());
  ASSERT_TRUE(cocos2d::AtomicFile::write(savePath(), saved.bytes));
  uint64_t hash = 0;
  Rewrite rewrite;
  {
    AtStart probe([&](GameScene* scene) {
      hash = e2e::matchStateHash(scene->getMap());
      DataOutputStream* out = DataOutputStream::createInMemory();
      EXPECT_TRUE(scene->writeSaveGameData(out, 7, &rewrite.ends));
      rewrite.bytes = out->getBytes();
    });
    e2e::MatchOptions resumed = options;
    resumed.resume = true;
    e2e::MatchRun run(resumed);
    ASSERT_TRUE(run.start());
  }
  EXPECT_EQ(hash, saved.hash);
  ASSERT_EQ(rewrite.ends.size(), 19u);
  const size_t players = static_cast<size_t>(rewrite.ends[2]);
  EXPECT_EQ(rewrite.bytes.substr(0, players), saved.bytes.substr(0, players)) << "sections 1 to 3";
  const size_t tail = rewrite.bytes.size() - static_cast<size_t>(rewrite.ends[10]);
  EXPECT_EQ(rewrite.bytes.substr(rewrite.bytes.size() - tail), saved.bytes.substr(saved.bytes.size() - tail));
}
