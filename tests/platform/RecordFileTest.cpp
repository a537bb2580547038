#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "wrapper/RecordFile.h"

namespace {

// A stand-in's file damaged in two runs keeps both damaged generations: the second set-aside
// must not replace what the first one kept.
TEST(RecordFile, EveryDamagedGenerationIsKept) {
  dftest::TempDir dir;
  const std::string path = dir.write("ledger.txt", "first damage");
  dftest::LogCapture log;
  dfplatform::setAsideDamagedFile(path, "Store");
  dir.write("ledger.txt", "second damage");
  dfplatform::setAsideDamagedFile(path, "Store");

  EXPECT_EQ(dftest::readFile(path + ".bak"), "first damage");
  EXPECT_EQ(dftest::readFile(path + ".bak.1"), "second damage");
  EXPECT_TRUE(log.contains("set aside as " + path + ".bak.1"));
}

TEST(RecordFile, AFileThatCannotBeMovedIsReportedAndLeftInPlace) {
  dftest::LogCapture log;
  dfplatform::setAsideDamagedFile("/nonexistent-dir/ledger.txt", "Store");
  EXPECT_TRUE(log.contains("could not be set aside"));
}

}  // namespace
