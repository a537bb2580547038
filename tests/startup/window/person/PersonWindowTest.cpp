// A new player's first match, as the in-process run played it (its recording in the build tree),
// replayed by the real program offscreen and in an X window under Xvfb: both hash alike frame by
// frame and end with the savegame the in-process run ended with, and the window's last frame is
// the offscreen one's. The sizes' runs, one watching the opening and the replay and one skipping
// them, end in one match state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <string>

#include "ExeRuns.h"
#include "LaunchedRun.h"
#include "TempDir.h"
#include "platform/Image.h"

namespace {

std::string recorded(const std::string& name) { return std::string(DF_PERSON_OUT_DIR) + "/" + name; }

class PersonWindowTest : public testing::TestWithParam<const char*> {};

TEST_P(PersonWindowTest, TheRecordedMatchReplaysInAWindowAsItDoesOffscreen) {
  ASSERT_EQ(windowtest::run("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is missing: scripts/setup installs it";
  const std::string size = GetParam();
  const std::string recording = recorded("person-" + size + ".rec");
  const std::string framesText = dftest::readFile(recorded("person-" + size + ".frames"));
  const std::string endSavegame = dftest::readFile(recorded("person-" + size + "-end.sav"));
  ASSERT_FALSE(framesText.empty()) << "the in-process match (human_e2e_tests) has not run";
  ASSERT_FALSE(endSavegame.empty());
  const uint64_t frames = std::stoull(framesText);
  const std::string flags = " --size " + size;

  dftest::TempDir dir;
  ASSERT_EQ(windowtest::run(windowtest::replayCommand("", "--headless" + flags, recording, frames,
                                                      dir.file("headless-data"), dir.file("headless"))),
            0)
      << dftest::readFile(dir.file("headless.log"));
  ASSERT_EQ(windowtest::run(windowtest::replayCommand(windowtest::kInWindow,
                                                      std::string("--dt ") + e2e::LaunchedRun::kStepText + flags,
                                                      recording, frames, dir.file("window-data"), dir.file("window"))),
            0)
      << dftest::readFile(dir.file("window.log"));
  windowtest::keepForLooking(dir.file("window-end.png"), "person-" + size + ".png");

  const std::string headlessTrace = dftest::readFile(dir.file("headless-trace.txt"));
  ASSERT_EQ(std::count(headlessTrace.begin(), headlessTrace.end(), '\n'), static_cast<std::ptrdiff_t>(frames));
  // Both runs step the same fixed frames, so every sound ends on the same frame in both,
  // however their devices keep time: the presentation agrees frame by frame.
  EXPECT_EQ(windowtest::firstDifference(headlessTrace, dftest::readFile(dir.file("window-trace.txt"))), "")
      << "the window's trace parted from the offscreen one";

  // The in-process run had no GL; the real renderer and the window do not change the match.
  EXPECT_TRUE(dftest::readFile(dir.file("headless-data/level90001-0.sav")) == endSavegame)
      << "the offscreen replay ended another match";
  EXPECT_TRUE(dftest::readFile(dir.file("window-data/level90001-0.sav")) == endSavegame)
      << "the window's replay ended another match";

  windowtest::Picture offscreenEnd, windowEnd;
  ASSERT_TRUE(offscreenEnd.load(dir.file("headless-end.png")));
  ASSERT_TRUE(windowEnd.load(dir.file("window-end.png")));
  ASSERT_EQ(windowEnd.image->getWidth(), offscreenEnd.image->getWidth());
  ASSERT_EQ(windowEnd.image->getHeight(), offscreenEnd.image->getHeight());
  EXPECT_LT(windowtest::differingShare(windowEnd, offscreenEnd), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PersonWindowTest, testing::Values("480x320", "960x640"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(PersonSizesTest, TheWatchedAndTheSkippedRoadEndInOneMatchState) {
  const std::string small = dftest::readFile(recorded("person-480x320.state"));
  ASSERT_FALSE(small.empty()) << "the in-process match (human_e2e_tests) has not run";
  EXPECT_EQ(dftest::readFile(recorded("person-960x640.state")), small);
}

}  // namespace
