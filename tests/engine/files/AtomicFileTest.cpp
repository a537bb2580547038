#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"

using cocos2d::AtomicFile;

namespace {

size_t entriesIn(const std::string& dir) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++count;
  }
  return count;
}

class AtomicFileTest : public testing::Test {
 protected:
  void TearDown() override { AtomicFile::clearInjectedFailure(); }
  dftest::TempDir dir;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWholeFiles) {
  const std::string path = dir.file("save.dat");
  ASSERT_TRUE(AtomicFile::write(path, "first version"));
  EXPECT_EQ(dftest::readFile(path), "first version");
  ASSERT_TRUE(AtomicFile::write(path, "v2"));
  EXPECT_EQ(dftest::readFile(path), "v2");
  ASSERT_TRUE(AtomicFile::write(path, std::string()));
  EXPECT_EQ(dftest::readFile(path), "");
  EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFileTest, AFailureMidwayKeepsTheOldFileAndRemovesTheTemporary) {
  const std::string path = dir.write("user.sav", "old contents that must survive");
  const std::string replacement(64 * 1024, 'n');
  const size_t failAfter[] = {0, 1, 4096, replacement.size() - 1};
  for (const size_t bytes : failAfter) {
    dftest::LogCapture log;
    AtomicFile::injectFailureAfter(bytes);
    EXPECT_FALSE(AtomicFile::write(path, replacement)) << bytes;
    EXPECT_EQ(dftest::readFile(path), "old contents that must survive") << bytes;
    EXPECT_EQ(entriesIn(dir.path()), 1u) << bytes;
    EXPECT_TRUE(log.contains("user.sav")) << bytes;
  }
}

TEST_F(AtomicFileTest, AFailedFirstWriteCreatesNothing) {
  AtomicFile::injectFailureAfter(3);
  EXPECT_FALSE(AtomicFile::write(dir.file("new.plist"), "abcdef"));
  EXPECT_EQ(entriesIn(dir.path()), 0u);
}

TEST_F(AtomicFileTest, TheInjectedFailureAppliesToOneWriteOnly) {
  const std::string path = dir.file("f");
  AtomicFile::injectFailureAfter(1);
  EXPECT_FALSE(AtomicFile::write(path, "abc"));
  EXPECT_TRUE(AtomicFile::write(path, "abc"));
  EXPECT_EQ(dftest::readFile(path), "abc");
}

TEST_F(AtomicFileTest, UnwritableTargetsAreRefused) {
  std::filesystem::create_directory(dir.file("folder"));
  const std::string targets[] = {dir.file("folder"), dir.file("missing/dir/file"), ""};
  for (const std::string& target : targets) {
    dftest::LogCapture log;
    EXPECT_FALSE(AtomicFile::write(target, "x")) << target;
    EXPECT_FALSE(log.lines().empty()) << target;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissions) {
  const std::string path = dir.write("private.cfg", "a");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(AtomicFile::write(path, "b"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
