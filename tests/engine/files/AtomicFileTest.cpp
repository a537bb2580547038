/*
 * Checks that AtomicFile::write either replaces a whole file or leaves the old state alone, that
 * temporaries of ended processes are swept up, and that KeptCopy numbers its copies instead of
 * overwriting one. Each test works in its own temporary directory and judges the outcome from
 * outside, by reading files back and looking at what the directory holds. Failures are provoked
 * through an injected byte limit, which is static state, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/KeptCopy.h"

using cocos2d::AtomicFile;

namespace {

// Counts files and subdirectories alike, one level deep, so a temporary left beside its target
// shows up as an extra entry.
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
  // A test that arms the failure and stops before a write uses it up would otherwise break the
  // next test.
  void TearDown() override { AtomicFile::clearInjectedFailure(); }
  dftest::TempDir dir;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWholeFiles) {
  const std::string path = dir.file("save.dat");
  ASSERT_TRUE(AtomicFile::write(path, "first version"));
  EXPECT_EQ(dftest::readFile(path), "first version");
  ASSERT_TRUE(AtomicFile::write(path, "v2"));
  EXPECT_EQ(dftest::readFile(path), "v2");
  // Writing no bytes must leave an empty file and not delete it, which the entry count below
  // confirms.
  ASSERT_TRUE(AtomicFile::write(path, std::string()));
  EXPECT_EQ(dftest::readFile(path), "");
  EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFileTest, AFailureMidwayKeepsTheOldFileAndRemovesTheTemporary) {
  const std::string path = dir.write("user.sav", "old contents that must survive");
  const std::string replacement(64 * 1024, 'n');
  // The limits fall at the start, after one byte, inside the data, and at 65535 of the 65536
  // bytes, where a nearly complete write must still be given up.
  const size_t failAfter[] = {0, 1, 4096, replacement.size() - 1};
  for (const size_t bytes : failAfter) {
    dftest::LogCapture log;
    // Armed again on each pass, because a single write uses the failure up.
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
  // A directory, a path whose parent does not exist, and an empty path.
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
  // The mask drops the file type bits that st_mode carries beside the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace

namespace {

// The id of a process that has ended, as a save killed mid-write leaves it in its temporaries.
pid_t endedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // runner.
  if (child == 0) ::_exit(0);
  // Waiting reaps the child; until then it would stay a zombie whose id still counts as existing.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(AtomicFileTest, TemporariesOfEndedWritersAreRemovedAndEverythingElseStays) {
  const std::string dead = std::to_string(endedProcess());
  const std::string alive = std::to_string(::getpid());
  for (int n = 0; n < 3; ++n) dir.write("user.sav.tmp." + dead + "." + std::to_string(n), "half");
  dir.write("settings.plist.tmp." + dead + ".7", "half");
  // Apart from the plain save, each name misses one part of name.tmp.pid.number: the writer still
  // runs, the id is not numeric, or the final number is absent or empty.
  const std::string kept[] = {
      "user.sav",
      "user.sav.tmp." + alive + ".0",  // a write in progress right now
      "notes.tmp.txt",
      "user.sav.tmp.x1.2",
      "user.sav.tmp." + dead,
      "user.sav.tmp." + dead + ".",
  };
  for (const std::string& name : kept) dir.write(name, "keep");
  // The name matches the pattern in full, but a directory is not a temporary and must stay.
  std::filesystem::create_directory(dir.file("dir.tmp." + dead + ".1"));

  dftest::LogCapture log;
  // Three user.sav temporaries and one of settings.plist make the four.
  EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir.path()), 4);

  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("dir.tmp." + dead + ".1")));
  EXPECT_EQ(entriesIn(dir.path()), std::size(kept) + 1);
  EXPECT_TRUE(log.contains("removed 4"));
  EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir.file("no-such-dir")), 0);
}

TEST_F(AtomicFileTest, KeptCopiesNeverReplaceAnEarlierOne) {
  const std::string path = dir.write("user.sav", "first");
  EXPECT_EQ(cocos2d::KeptCopy::copyAside(path, ".bad"), path + ".bad");
  ASSERT_TRUE(AtomicFile::write(path, "second"));
  // The plain suffix is taken by the copy above, so the first free number is appended, and the
  // next move gets .2.
  EXPECT_EQ(cocos2d::KeptCopy::moveAside(path, ".bad"), path + ".bad.1");
  EXPECT_FALSE(std::filesystem::exists(path));
  dir.write("user.sav", "third");
  EXPECT_EQ(cocos2d::KeptCopy::moveAside(path, ".bad"), path + ".bad.2");

  EXPECT_EQ(dftest::readFile(path + ".bad"), "first") << "a replaced original survives in its copy";
  EXPECT_EQ(dftest::readFile(path + ".bad.1"), "second");
  EXPECT_EQ(dftest::readFile(path + ".bad.2"), "third");
  EXPECT_EQ(cocos2d::KeptCopy::moveAside(dir.file("missing"), ".bad"), "");
}

}  // namespace
