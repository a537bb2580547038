/*
 * Runs file loading, copying, moving, listing and deleting against a real temporary directory and
 * checks both the returned result and what is left on disk. Loading goes through the engine's file
 * utilities, which the fixture points at that directory and throws away after each test. The other
 * operations get full paths. Refused operations are also checked for side effects, such as a
 * destination that should not have appeared.
 */
#include "plindor/io/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/FileUtils.h"

namespace {

using plindor::FileUtils;
namespace fs = std::filesystem;

class PlindorIoFileUtils : public testing::Test {
 protected:
  // Puts the directory at the front of the engine's search paths, so a bare name such as
  // "empty.txt" is looked up there first.
  void SetUp() override { cocos2d::FileUtils::getInstance()->addSearchPath(dir.path(), true); }
  // The engine's instance is global; destroying it keeps this test's search path from reaching the
  // next one.
  void TearDown() override { cocos2d::FileUtils::destroyInstance(); }

  std::string path(const std::string& name) const { return dir.file(name); }
  // The order in which a directory is listed is not fixed, so results are sorted before they are
  // compared.
  static std::vector<std::string> sorted(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  dftest::TempDir dir;
};

TEST_F(PlindorIoFileUtils, LoadsThroughTheSearchPaths) {
  dir.write("sub/data.txt", std::string("x\0y", 3));
  EXPECT_EQ(FileUtils::loadFile("sub/data.txt").str(), std::string("x\0y", 3));
  EXPECT_EQ(FileUtils::loadFile(path("sub/data.txt")).size(), 3u);
}

TEST_F(PlindorIoFileUtils, MissingFileGivesNullWithoutEngineNotice) {
  dftest::LogCapture log;
  EXPECT_TRUE(FileUtils::loadFile("missing.txt") == nullptr);
  EXPECT_TRUE(FileUtils::loadFile(path("missing.txt")) == nullptr);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_TRUE(cocos2d::FileUtils::isPopupNotify());

  // Run again with the notice switched off: loading must leave the flag as it found it and not
  // simply switch it on.
  cocos2d::FileUtils::setPopupNotify(false);
  FileUtils::loadFile("missing.txt");
  EXPECT_FALSE(cocos2d::FileUtils::isPopupNotify());
  // The flag is static, so it is put back for later tests.
  cocos2d::FileUtils::setPopupNotify(true);
}

// An empty file cannot be told from a missing one here, since a buffer without bytes equals null.
TEST_F(PlindorIoFileUtils, DirectoryOrEmptyFileLoadsAsNull) {
  fs::create_directory(path("folder"));
  dir.write("empty.txt", "");
  EXPECT_TRUE(FileUtils::loadFile(path("folder")) == nullptr);
  EXPECT_TRUE(FileUtils::loadFile("empty.txt") == nullptr);
}

// The text after the last slash is taken as a file name. "a/b" therefore makes only "a", while
// "a/b/" makes both.
TEST_F(PlindorIoFileUtils, CreatesDirectoriesUpToTheLastSlash) {
  EXPECT_TRUE(FileUtils::createDirectory(path("a/b")));
  EXPECT_TRUE(fs::is_directory(path("a")));
  EXPECT_FALSE(fs::exists(path("a/b")));

  EXPECT_TRUE(FileUtils::createDirectory(path("a/b/")));
  EXPECT_TRUE(fs::is_directory(path("a/b")));
  // Already there: still made.
  EXPECT_TRUE(FileUtils::createDirectory(path("a/b/")));
}

// A regular file stands where a parent directory is needed. The call fails and leaves that file in
// place.
TEST_F(PlindorIoFileUtils, CreateDirectoryFailsWhereADirectoryCannotBeMade) {
  dir.write("plain", "file");
  EXPECT_FALSE(FileUtils::createDirectory(path("plain/inside/")));
  EXPECT_FALSE(fs::exists(path("plain/inside")));
  EXPECT_TRUE(fs::is_regular_file(path("plain")));
}

TEST_F(PlindorIoFileUtils, CopyReplacesTheDestination) {
  const std::string from = dir.write("from.bin", std::string("\x01\0\x02", 3));
  // The old content is longer than the three new bytes, so a copy that did not cut the file short
  // would leave a tail behind.
  const std::string to = dir.write("to.bin", "old and longer");
  EXPECT_TRUE(FileUtils::copyFile(from, to));
  EXPECT_EQ(dftest::readFile(to), std::string("\x01\0\x02", 3));
  EXPECT_EQ(dftest::readFile(from), std::string("\x01\0\x02", 3));
}

TEST_F(PlindorIoFileUtils, CopyRefusals) {
  const std::string file = dir.write("same.txt", "keep");
  // Opening the destination for writing would empty the source too, so the same path on both sides
  // is refused and the content stays.
  EXPECT_FALSE(FileUtils::copyFile(file, file));
  EXPECT_EQ(dftest::readFile(file), "keep");

  // A failed read must not leave an empty destination behind.
  EXPECT_FALSE(FileUtils::copyFile(path("missing"), path("created")));
  EXPECT_FALSE(fs::exists(path("created")));

  fs::create_directory(path("folder"));
  EXPECT_FALSE(FileUtils::copyFile(path("folder"), path("copy")));
  EXPECT_FALSE(fs::exists(path("copy")));

  // The destination's folder is missing: the write fails.
  EXPECT_FALSE(FileUtils::copyFile(file, path("nowhere/copy")));
}

TEST_F(PlindorIoFileUtils, MovesAndDeletes) {
  const std::string file = dir.write("f.txt", "f");
  EXPECT_TRUE(FileUtils::moveFile(file, path("g.txt")));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(dftest::readFile(path("g.txt")), "f");
  // The first move took the file away, so a second move from the same path has nothing to work on.
  EXPECT_FALSE(FileUtils::moveFile(file, path("h.txt")));

  dir.write("d/inner.txt", "i");
  EXPECT_TRUE(FileUtils::moveDirectory(path("d"), path("e")));
  EXPECT_EQ(dftest::readFile(path("e/inner.txt")), "i");

  EXPECT_TRUE(FileUtils::deleteFile(path("g.txt")));
  EXPECT_FALSE(FileUtils::deleteFile(path("g.txt")));
}

TEST_F(PlindorIoFileUtils, ListsWithOneSlashWhateverTheDirectoryEnding) {
  dir.write("list/one.txt", "1");
  dir.write("list/two.txt", "2");
  dir.write("list/sub/deep.txt", "3");
  fs::create_directory(path("list/other"));
  // The link's target is relative and resolves to list/one.txt. The link is still left out of the
  // file list below, although it leads to a regular file.
  ASSERT_EQ(::symlink("one.txt", path("list/link").c_str()), 0);

  // Only direct entries are listed, so deep.txt is missing here. Each path has one slash between
  // directory and name, with or without one at the end of the argument.
  const std::vector<std::string> files = {path("list/one.txt"), path("list/two.txt")};
  EXPECT_EQ(sorted(FileUtils::listFiles(path("list"))), files);
  EXPECT_EQ(sorted(FileUtils::listFiles(path("list/"))), files);
  const std::vector<std::string> dirs = {path("list/other"), path("list/sub")};
  EXPECT_EQ(sorted(FileUtils::listDirectories(path("list"))), dirs);
  EXPECT_EQ(sorted(FileUtils::listDirectories(path("list/"))), dirs);

  EXPECT_TRUE(FileUtils::listFiles(path("missing")).empty());
  EXPECT_TRUE(FileUtils::listDirectories(path("list/one.txt")).empty());
}

TEST_F(PlindorIoFileUtils, DeletesDirectoryTreesButNotThroughLinks) {
  dir.write("tree/a.txt", "a");
  dir.write("tree/sub/b.txt", "b");
  dir.write("tree/sub/deeper/c.txt", "c");
  EXPECT_TRUE(FileUtils::deleteDirectory(path("tree")));
  EXPECT_FALSE(fs::exists(path("tree")));

  dir.write("linked/a.txt", "a");
  dir.write("target.txt", "t");
  ASSERT_EQ(::symlink(path("target.txt").c_str(), path("linked/link").c_str()), 0);
  // The link is not removed, so its directory cannot go either and the call returns false. A
  // failure can thus leave a partly emptied tree: a.txt is gone, while the link and its target
  // remain.
  EXPECT_FALSE(FileUtils::deleteDirectory(path("linked")));
  EXPECT_FALSE(fs::exists(path("linked/a.txt")));
  EXPECT_TRUE(fs::is_symlink(path("linked/link")));
  EXPECT_EQ(dftest::readFile(path("target.txt")), "t");
}

}  // namespace
