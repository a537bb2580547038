// The player's data directory as the in-process match's exit left it, continued by the real
// program from the command line: two copies end the turn alike, byte for byte; a damaged
// savegame is refused with one line and left as it was.
#include <gtest/gtest.h>

#include <string>

#include "ExeRuns.h"
#include "LaunchedRun.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"

namespace {

constexpr const char* kSaved = DF_PERSON_OUT_DIR "/person-480x320-saved";
constexpr const char* kSavegame = "level90001-0.sav";

// A copy of the saved directory, continued headless for `frames` frames, replaying `input`.
int continueCopy(const dftest::TempDir& dir, const std::string& name, const std::string& input, int frames) {
  const std::string data = dir.file(name);
  if (windowtest::run("cp -r '" + std::string(kSaved) + "' '" + data + "'") != 0) return -1;
  return windowtest::run(std::string("'") + DUNEFRONT_EXE + "' --no-gl --continue 90001 --seed 97 --dt " +
                         e2e::LaunchedRun::kStepText + " --frames " + std::to_string(frames) + " --replay '" + input +
                         "' --trace-hash '" + dir.file(name + "-trace.txt") + "' --data-dir '" + data + "/' > '" +
                         dir.file(name + ".log") + "' 2>&1");
}

// What the rest of the turn needs from the player: Enter on the loading screen's play button once
// it is up, and Enter again to end the turn.
std::string restOfTheTurn(const dftest::TempDir& dir) {
  const std::string path = dir.file("rest.rec");
  cocos2d::AtomicFile::write(path,
                             "# dunefront input 1\nseed 97\n400 key_down 164\n400 key_up 164\n700 key_down 164\n"
                             "700 key_up 164\n");
  return path;
}

TEST(PersonContinueTest, TwoContinuesOfTheSavedDirectoryEndTheTurnAlike) {
  const std::string saved = dftest::readFile(std::string(kSaved) + "/" + kSavegame);
  ASSERT_FALSE(saved.empty()) << "the in-process match (human_e2e_tests) has not run";
  dftest::TempDir dir;
  const std::string rest = restOfTheTurn(dir);
  for (const char* name : {"first", "second"}) {
    ASSERT_EQ(continueCopy(dir, name, rest, 2400), 0) << dftest::readFile(dir.file(std::string(name) + ".log"));
  }
  const std::string first = dftest::readFile(dir.file(std::string("first/") + kSavegame));
  EXPECT_NE(first, saved) << "the turn did not end: nothing was saved";
  EXPECT_TRUE(first == dftest::readFile(dir.file(std::string("second/") + kSavegame)));
  const std::string trace = dftest::readFile(dir.file("first-trace.txt"));
  EXPECT_FALSE(trace.empty());
  EXPECT_TRUE(trace == dftest::readFile(dir.file("second-trace.txt")));
}

TEST(PersonContinueTest, ADamagedSavegameIsRefusedWithOneLineAndLeftAsItWas) {
  const std::string saved = dftest::readFile(std::string(kSaved) + "/" + kSavegame);
  const std::string unitsText = dftest::readFile(std::string(kSaved) + ".units");
  ASSERT_FALSE(saved.empty()) << "the in-process match (human_e2e_tests) has not run";
  ASSERT_FALSE(unitsText.empty());
  const size_t units = std::stoul(unitsText);
  ASSERT_LT(units + 4, saved.size());
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string moreUnits = saved;
  // A count far above the records the file holds.
  moreUnits[units] = 0x01;
  const Case cases[] = {{"truncated", saved.substr(0, saved.size() / 2)}, {"more-units", moreUnits}};
  dftest::TempDir dir;
  const std::string rest = restOfTheTurn(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = dir.file(c.name);
    ASSERT_EQ(windowtest::run("cp -r '" + std::string(kSaved) + "' '" + data + "'"), 0);
    ASSERT_TRUE(cocos2d::AtomicFile::write(data + "/" + kSavegame, c.bytes));
    ASSERT_EQ(windowtest::run(std::string("'") + DUNEFRONT_EXE + "' --no-gl --continue 90001 --seed 97 --frames 900 " +
                              "--replay '" + rest + "' --data-dir '" + data + "/' > '" + data + ".log' 2>&1"),
              0);
    EXPECT_TRUE(dftest::readFile(data + "/" + kSavegame) == c.bytes) << "the refused file was changed";
    const std::string log = dftest::readFile(data + ".log");
    size_t naming = 0;
    for (size_t at = log.find(kSavegame); at != std::string::npos; at = log.find(kSavegame, at + 1)) ++naming;
    EXPECT_EQ(naming, 1u) << log;
  }
}

}  // namespace
