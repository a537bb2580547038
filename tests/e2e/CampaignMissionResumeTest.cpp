// The later Lion missions saved once their first scripted moment has played and continued from
// the file: the play from there is the file's alone, the same turns here and in a fresh process,
// to an end by the mission's own rule without an error line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "lua/LuaRandom.h"
#include "platform/AtomicFile.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"

namespace {

// Plays a mission match to its end while a save observer keeps the text of one savegame, the first
// written after a stored "moment." value has become 1. That text is then resumed twice by
// resumedLines: in this process, and in a child process that runs the disabled test at the bottom.
// Both resumes seed the Lua random numbers alike and use the same match options, so their turn
// lines must be equal. The child is told its directory and level through environment variables and
// hands its lines back in lines.txt.
constexpr uint32_t kLuaSeed = 11;
constexpr int kTurnLimit = 60;

e2e::MatchOptions missionMatch(int level, bool resume) {
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.mission = true;
  options.scriptOrderSides = {1};
  options.turnLimit = kTurnLimit;
  options.resume = resume;
  return options;
}

// Searching backwards from position 0 can only match at the very start, so this is a prefix test:
// "moment.convoy" at 1 counts, "ml.briefed" at 1 does not.
bool momentPlayed(const std::map<std::string, int>& values) {
  for (const auto& [name, value] : values) {
    if (name.rfind("moment.", 0) == 0 && value == 1) return true;
  }
  return false;
}

std::vector<int> finalStatuses() {
  std::vector<int> out;
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) out.push_back(entry.second->getStatus());
  return out;
}

// Puts the savegame text where the match looks for it, plays on from there and returns one text
// per turn. The checks are EXPECT because ASSERT cannot be used in a function that returns a
// value.
std::vector<std::string> resumedLines(int level, const std::string& file, std::vector<int>* statuses = nullptr) {
  EXPECT_TRUE(cocos2d::AtomicFile::write(GameScene::getSavegamePath(level, 0), file));
  cocos2d::LuaRandom::seed(kLuaSeed);
  e2e::MatchRun run(missionMatch(level, true));
  EXPECT_TRUE(run.start());
  run.playToEnd();
  EXPECT_FALSE(run.stalled());
  EXPECT_TRUE(run.gameOver());
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  // Read while the resumed match is still in scope, since the statuses come from the shared
  // mission manager and not from the run's lines.
  if (statuses != nullptr) *statuses = finalStatuses();
  std::vector<std::string> lines;
  for (const e2e::TurnLine& line : run.lines()) lines.push_back(line.text());
  return lines;
}

// readlink adds no terminating zero, so the string is built from the returned length; a failed
// call gives an empty string.
std::string thisProgram() {
  char exe[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return length > 0 ? std::string(exe, static_cast<size_t>(length)) : std::string();
}

class CampaignMissionResumeTest : public testing::TestWithParam<int> {};

TEST_P(CampaignMissionResumeTest, SavedAfterItsFirstMomentItPlaysOnFromTheFileAlone) {
  const int level = GetParam();
  dftest::WritableDir dir;
  std::string file;
  GameScene::setSaveObserver([&](GameScene*, const std::string& path) {
    // Once a text is kept, later saves are ignored, so the resume starts as early after the moment
    // as a save allows.
    if (!file.empty() || ScriptManager::sharedInstance() == nullptr) return;
    if (momentPlayed(ScriptManager::sharedInstance()->getStoredValues())) file = dftest::readFile(path);
  });
  {
    // The inner block destroys this match before resumedLines builds its own.
    cocos2d::LuaRandom::seed(kLuaSeed);
    e2e::MatchRun run(missionMatch(level, false));
    ASSERT_TRUE(run.start());
    run.playToEnd();
    ASSERT_TRUE(run.gameOver());
  }
  GameScene::setSaveObserver(nullptr);
  ASSERT_FALSE(file.empty()) << "no save after a scripted moment";

  std::vector<int> statuses;
  const std::vector<std::string> here = resumedLines(level, file, &statuses);
  ASSERT_FALSE(here.empty());
  ASSERT_FALSE(statuses.empty());
  // Objective 1, the hold, decides the end: done, or failed with the match lost.
  EXPECT_TRUE(statuses.front() == ScriptMission::kCompleted || statuses.front() == ScriptMission::kFailed);

  dftest::TempDir copy;
  // The name has to be the one getSavegamePath gives for slot 0, as the child reads it through
  // that call: level 94002 becomes "level94002-0.sav".
  copy.write("level" + std::to_string(level) + "-0.sav", file);
  const std::string command = "DF_RESUME_DIR=" + copy.path() + " DF_RESUME_LEVEL=" + std::to_string(level) + " " +
                              thisProgram() +
                              " --gtest_also_run_disabled_tests"
                              " --gtest_filter=CampaignMissionResume.DISABLED_PlaysOnFromTheSavegameOfItsDirectory"
                              " >/dev/null 2>&1";
  // The child's output is thrown away, so its exit code and lines.txt are all that comes back. A
  // filter that matched no test would also exit with 0, but then no lines are read and the
  // comparison with the non-empty list here fails.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(copy.file("lines.txt"));
  std::vector<std::string> fresh;
  for (std::string line; std::getline(in, line);) fresh.push_back(line);
  EXPECT_EQ(fresh, here) << "resumed in a fresh process";
}

// The later Lion missions, each with a moment in its first rounds.
constexpr int kMissions[] = {94002, 94003, 95001, 95002, 95003, 96001, 96002, 96003};

INSTANTIATE_TEST_SUITE_P(LionCampaigns, CampaignMissionResumeTest, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// Run by the test above in a process of its own.
TEST(CampaignMissionResume, DISABLED_PlaysOnFromTheSavegameOfItsDirectory) {
  const char* dir = std::getenv("DF_RESUME_DIR");
  const char* level = std::getenv("DF_RESUME_LEVEL");
  ASSERT_NE(dir, nullptr);
  ASSERT_NE(level, nullptr);
  dftest::WritableDir writable(dir);
  const int id = std::atoi(level);
  // The file is read in full before resumedLines runs, which writes the same text back to the same
  // path.
  const std::vector<std::string> lines = resumedLines(id, dftest::readFile(GameScene::getSavegamePath(id, 0)));
  std::ofstream out(writable.file("lines.txt"));
  for (const std::string& line : lines) out << line << '\n';
  ASSERT_FALSE(HasFailure());
}

}  // namespace
