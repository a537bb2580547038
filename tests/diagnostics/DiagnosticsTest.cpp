/*
 * Checks that log lines reach the installed sink whole and unchanged, that a bounded history of
 * them is kept beside it, and that a crash writes that history to a report. The capture object
 * stands in as the sink for one test at a time, while the crash test sets its own.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "base/CrashHandler.h"
#include "base/Log.h"

namespace {

TEST(Log, SinkReceivesFormattedLinesUnchanged) {
  dftest::LogCapture capture;
  cocos2d::log("Error: %s", "no such unit");
  cocos2d::log("Sound NOT FOUND: %s", "sfx_x");
  cocos2d::log("%s : %s", "supplier", "branch");
  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Error: no such unit");
  EXPECT_EQ(lines[1], "Sound NOT FOUND: sfx_x");
  EXPECT_EQ(lines[2], "supplier : branch");
}

TEST(Log, KeepsTheLastTwoHundredLinesOldestFirst) {
  dftest::LogCapture capture;
  for (int i = 0; i < 250; ++i) cocos2d::log("line %d", i);
  const auto recent = cocos2d::recentLogLines();
  ASSERT_EQ(recent.size(), 200u);
  EXPECT_EQ(recent.front(), "line 50");
  EXPECT_EQ(recent.back(), "line 249");
}

TEST(Log, LongLinesAreNotTruncatedForTheSink) {
  dftest::LogCapture capture;
  const std::string big(5000, 'x');
  cocos2d::log("%s", big.c_str());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].size(), big.size());
}

TEST(CrashHandlerDeathTest, WritesBacktraceAndRecentLogLines) {
  dftest::TempDir dir;
  // The block runs in a child process, so its sink, handler and signal never touch this one. The
  // expected text is matched against the child's stderr.
  EXPECT_DEATH(
      {
        cocos2d::setLogSink([](const std::string&) {});
        cocos2d::installCrashHandler(dir.path());
        cocos2d::log("last words before the crash");
        ::raise(SIGSEGV);
      },
      "report written to");
  const std::string report = dftest::readFile(dir.file("crash.log"));
  EXPECT_NE(report.find("Fatal signal"), std::string::npos);
  EXPECT_NE(report.find("Backtrace:"), std::string::npos);
  EXPECT_NE(report.find("last words before the crash"), std::string::npos);
}

}  // namespace
