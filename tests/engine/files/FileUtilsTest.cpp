/*
 * Tests the Linux FileUtils against real directory trees: how a name becomes a full path, what a
 * read reports, where writable data goes, and how a delegate replaces the shared instance. The
 * fixtures build on ResourceTreeTest, which supplies a fresh instance and a temporary resource
 * root. Much of the state involved is process-wide, such as the roots, environment variables and
 * working directory, so tests that change it put it back. Results are checked through returned
 * paths, file contents and captured log lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FileUtilsTestSupport.h"
#include "LogCapture.h"
#include "WritableDir.h"
#include "platform/AtomicFile.h"

using cocos2d::FileUtils;
using cocos2d::FileUtilsLinux;
using Status = cocos2d::FileUtils::Status;

namespace {

// Each file holds its own relative path as its contents, so reading one tells which of several
// candidates was chosen.
class FileUtilsResolution : public ResourceTreeTest {
 protected:
  void SetUp() override {
    ResourceTreeTest::SetUp();
    for (const char* name :
         {"shared/a.png", "gfx-hd/a.png", "shared/gfx-hd/b.png", "gfx-hd/b.png", "c.png", "gfx-hd/ui/d.png",
          "gfx-hd/Font#1.png", "shared/ui/hd/e.png", "shared/ui/e.png", "gfx/hd/x.png", "shared/x.png"}) {
      res.write(name, name);
    }
    // A directory with an image's name, which a lookup for files must pass over.
    std::filesystem::create_directories(res.file("shared/folder.png"));
  }
  // An empty path stays empty, so a lookup that finds nothing can be compared through the same
  // call as one that succeeds.
  std::string rooted(const std::string& relative) const { return relative.empty() ? "" : res.path() + "/" + relative; }
};

struct Lookup {
  const char* name;
  const char* expected;  // relative to the resource root, "" when not found
};

TEST_F(FileUtilsResolution, SearchPathsAreTriedInOrderAndTheRootLast) {
  // a.png exists in shared and gfx-hd, and the earlier path wins. b.png is not directly in shared,
  // so the second path supplies it before gfx-hd is reached. c.png lies in no search path and
  // falls through to the root.
  files->setSearchPaths({"shared", "shared/gfx-hd", "gfx-hd"});
  const Lookup table[] = {
      {"a.png", "shared/a.png"},
      {"b.png", "shared/gfx-hd/b.png"},
      {"c.png", "c.png"},
      {"ui/d.png", "gfx-hd/ui/d.png"},
      {"Font#1.png", "gfx-hd/Font#1.png"},
      {"missing.png", ""},
      {"folder.png", ""},
  };
  for (const Lookup& l : table) {
    EXPECT_EQ(files->fullPathForFilename(l.name), rooted(l.expected)) << l.name;
    EXPECT_EQ(files->isFileExist(l.name), *l.expected != '\0') << l.name;
  }
}

TEST_F(FileUtilsResolution, SearchPathListIsRootedWithTrailingSlashes) {
  const std::string root = res.path() + "/";
  // The empty entry stands for the root itself, so the root is not added a second time; in the
  // shorter list below it is appended without being asked for.
  files->setSearchPaths({"shared", "/abs/dir", ""});
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{root + "shared/", "/abs/dir/", root}));
  // A slash that is already there must not be doubled.
  files->setSearchPaths({"gfx-hd/"});
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{root + "gfx-hd/", root}));
}

TEST_F(FileUtilsResolution, AbsolutePathsAreUsedAsTheyAre) {
  files->setSearchPaths({"shared"});
  const std::string existing = res.file("gfx-hd/a.png");
  EXPECT_EQ(files->fullPathForFilename(existing), existing);
  EXPECT_EQ(files->getStringFromFile(existing), "gfx-hd/a.png");
  // An absolute path comes back even when nothing is there, so a non-empty result is no proof of
  // existence; isFileExist has to be asked.
  EXPECT_EQ(files->fullPathForFilename("/no/such/file.png"), "/no/such/file.png");
  EXPECT_FALSE(files->isFileExist("/no/such/file.png"));
}

TEST_F(FileUtilsResolution, ResolutionDirectoriesGoBetweenFolderAndBaseName) {
  files->setSearchPaths({"shared", "gfx"});
  files->setSearchResolutionsOrder({"hd"});
  // The empty entry is added as the fallback for files without a resolution variant.
  EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"hd/", ""}));
  // The name is split into ui/ and e.png, and hd/ goes between them. shared/ui/e.png exists too,
  // but the resolution directory is tried first.
  EXPECT_EQ(files->fullPathForFilename("ui/e.png"), rooted("shared/ui/hd/e.png"));
  EXPECT_EQ(files->fullPathForFilename("x.png"), rooted("shared/x.png"))
      << "an earlier search path wins over a later path's resolution directory";
}

TEST_F(FileUtilsResolution, ChangingTheSearchPathsForgetsEarlierAnswers) {
  files->setSearchPaths({"shared"});
  // This lookup comes before the change so that an answer kept from it would show up as a wrong
  // path below.
  EXPECT_EQ(files->fullPathForFilename("a.png"), rooted("shared/a.png"));
  files->setSearchPaths({"gfx-hd"});
  EXPECT_EQ(files->fullPathForFilename("a.png"), rooted("gfx-hd/a.png"));
  // The flag puts the new path in front; at the back, gfx-hd/a.png would still win.
  files->addSearchPath("shared", true);
  EXPECT_EQ(files->fullPathForFilename("a.png"), rooted("shared/a.png"));
}

TEST_F(FileUtilsResolution, ARemovedFileIsNoLongerFound) {
  files->setSearchPaths({"shared", "gfx-hd"});
  ASSERT_EQ(files->fullPathForFilename("a.png"), rooted("shared/a.png"));
  // Removal goes through FileUtils after the name has been resolved once, so a remembered path to
  // the deleted file must not be returned.
  ASSERT_TRUE(files->removeFile(rooted("shared/a.png")));
  EXPECT_EQ(files->fullPathForFilename("a.png"), rooted("gfx-hd/a.png"));
}

TEST_F(FileUtilsResolution, ANewResourceRootIsAppliedToTheSameSearchPaths) {
  files->setSearchPaths({"shared"});
  dftest::TempDir other;
  other.write("shared/a.png", "other tree");
  // The search paths are not set again: "shared" has to be applied to the new root.
  FileUtilsLinux::setResourceRoot(other.path());
  EXPECT_EQ(files->getStringFromFile("a.png"), "other tree");
}

TEST_F(ResourceTreeTest, MissingFileNoticeIsOneLineAndCanBeSwitchedOff) {
  {
    dftest::LogCapture log;
    EXPECT_EQ(files->getStringFromFile("absent.txt"), "");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("absent.txt"));
  }
  {
    dftest::LogCapture log;
    // The switch is static; the fixture's TearDown turns it on again.
    FileUtils::setPopupNotify(false);
    EXPECT_EQ(files->fullPathForFilename("absent.txt"), "");
    EXPECT_TRUE(files->getDataFromFile(res.file("absent.txt")).isNull());
    EXPECT_TRUE(log.lines().empty());
  }
}

// Root can open files whatever their mode, so the case with a locked file proves nothing for it
// and is skipped.
bool canBypassPermissions() { return ::geteuid() == 0; }

TEST_F(ResourceTreeTest, ReadStatusesTellMissingFromUnreadable) {
  res.write("ok.bin", "12345");
  res.write("empty.bin", "");
  res.write("big.bin", std::string(2048, 'x'));
  std::filesystem::create_directories(res.file("folder"));
  // A link that points to itself: the entry exists, but opening it fails because the link never
  // resolves.
  ASSERT_EQ(::symlink("loop", res.file("loop").c_str()), 0);
  const std::string locked = res.write("locked.bin", "secret");
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  // Below the 2048 bytes of big.bin and above the size of the other files.
  files->setMaxFileSize(1024);

  struct Case {
    std::string path;
    Status status;
    // Bytes expected in the buffer afterwards; a failed read must leave the fresh vector empty.
    size_t size;
    bool needsPermissionChecks;
  };
  // A path below a regular file counts as missing, not as a failure to open. A folder is reported
  // as a failed read, the link loop and the locked file as failed opens.
  const Case table[] = {
      {"ok.bin", Status::OK, 5, false},
      {"empty.bin", Status::OK, 0, false},
      {"nothing.bin", Status::NotExists, 0, false},
      {res.file("nothing.bin"), Status::NotExists, 0, false},
      {res.file("ok.bin/below"), Status::NotExists, 0, false},
      {res.file("folder"), Status::ReadFailed, 0, false},
      {res.file("loop"), Status::OpenFailed, 0, false},
      {locked, Status::OpenFailed, 0, true},
      {"big.bin", Status::TooLarge, 0, false},
  };
  for (const Case& c : table) {
    if (c.needsPermissionChecks && canBypassPermissions()) continue;
    std::vector<char> bytes;
    EXPECT_EQ(files->getContents(c.path, &bytes), c.status) << c.path;
    EXPECT_EQ(bytes.size(), c.size) << c.path;
  }
}

TEST_F(ResourceTreeTest, GetFileDataIsBinaryWhateverTheMode) {
  // The explicit length of 13 keeps the NUL and the text after it, and the line break pair would
  // reveal any text-mode translation.
  const std::string bytes("line\r\nnul\0end", 13);
  res.write("raw.dat", bytes);
  for (const char* mode : {"r", "rb"}) {
    ssize_t size = -1;
    unsigned char* data = files->getFileData("raw.dat", mode, &size);
    ASSERT_NE(data, nullptr) << mode;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), static_cast<size_t>(size)), bytes) << mode;
    // The caller owns the buffer and releases it with free.
    std::free(data);
  }
  // Starting from -1 shows that a failed read sets the size to 0 and does not leave it untouched.
  ssize_t size = -1;
  EXPECT_EQ(files->getFileData("absent.dat", "rb", &size), nullptr);
  EXPECT_EQ(size, 0);
}

TEST_F(ResourceTreeTest, FullPathFromRelativeFile) {
  const struct {
    const char* name;
    const char* relativeTo;
    const char* expected;
  } table[] = {
      {"sheet.png", "/res/gfx/sheet.xml", "/res/gfx/sheet.png"},
      {"sub/a.png", "/res/skel.json", "/res/sub/a.png"},
      {"/abs/a.png", "/res/skel.json", "/abs/a.png"},
      {"a.png", "skel.json", "a.png"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(files->fullPathFromRelativeFile(row.name, row.relativeTo), row.expected) << row.name;
  }
}

TEST_F(ResourceTreeTest, DirectoryAndFileHelpers) {
  const std::string nested = res.file("a/b/c");
  // One call has to create a, a/b and a/b/c, as none of them exists yet.
  EXPECT_TRUE(files->createDirectory(nested));
  EXPECT_TRUE(files->isDirectoryExist(nested));
  EXPECT_TRUE(files->isDirectoryExist("a/b"));
  EXPECT_FALSE(files->isDirectoryExist("a/x"));

  ASSERT_TRUE(files->writeStringToFile("12345", nested + "/f.txt"));
  EXPECT_EQ(files->getFileSize(nested + "/f.txt"), 5);
  EXPECT_EQ(files->getFileSize("a/b/c/f.txt"), 5);
  // -1 sets a missing file apart from an empty one, whose size is 0.
  EXPECT_EQ(files->getFileSize("a/b/c/none.txt"), -1);
  EXPECT_TRUE(files->renameFile(nested + "/f.txt", nested + "/g.txt"));
  EXPECT_TRUE(files->isFileExist("a/b/c/g.txt"));
  EXPECT_FALSE(files->isFileExist("a/b/c/f.txt"));
  EXPECT_TRUE(files->removeFile(nested + "/g.txt"));
  EXPECT_FALSE(files->removeFile(nested + "/g.txt"));
  EXPECT_EQ(files->getSuitableFOpen("/x/y z.txt"), "/x/y z.txt");
}

// Lets tests alter the three environment variables that steer the writable path. They belong to
// the whole process, so SetUp records them and TearDown restores them.
class WritablePath : public ResourceTreeTest {
 protected:
  void SetUp() override {
    ResourceTreeTest::SetUp();
    for (const char* name : {"DUNEFRONT_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The flag tells an unset variable from one set to an empty string, which would both be
      // stored as "".
      saved_.push_back({name, value ? value : "", value != nullptr});
    }
  }
  void TearDown() override {
    for (const auto& entry : saved_) {
      if (entry.set) {
        ::setenv(entry.name, entry.value.c_str(), 1);
      } else {
        ::unsetenv(entry.name);
      }
    }
    // The writable root is static as well, so it is cleared before the next test.
    FileUtilsLinux::setWritableRoot("");
    ResourceTreeTest::TearDown();
  }

 private:
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
};

TEST_F(WritablePath, IsChosenInOrderOfPrecedenceAndCreatedOnDemand) {
  dftest::TempDir base;
  ::setenv("HOME", (base.path() + "/home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (base.path() + "/xdg").c_str(), 1);
  ::setenv("DUNEFRONT_DATA_DIR", (base.path() + "/env/data").c_str(), 1);
  FileUtilsLinux::setWritableRoot(base.path() + "/flag/nested");

  // Listed from strongest to weakest. All four sources are set at first, and each pass removes the
  // one just checked so that the next takes effect. The explicit root and DUNEFRONT_DATA_DIR are
  // used as given, while the other two get dunefront appended.
  const std::string steps[] = {base.path() + "/flag/nested/", base.path() + "/env/data/",
                               base.path() + "/xdg/dunefront/", base.path() + "/home/.local/share/dunefront/"};
  for (const std::string& expected : steps) {
    // The directory must be missing before the call, otherwise the check after it would not show
    // that getWritablePath creates it.
    EXPECT_FALSE(std::filesystem::exists(expected)) << expected;
    EXPECT_EQ(files->getWritablePath(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected)) << expected;
    if (expected == steps[0]) FileUtilsLinux::setWritableRoot("");
    if (expected == steps[1]) ::unsetenv("DUNEFRONT_DATA_DIR");
    if (expected == steps[2]) ::unsetenv("XDG_DATA_HOME");
  }
}

// A directory named relative to the working directory must not be taken for a resource name:
// the settings would read as missing and the next save would start them afresh.
TEST_F(WritablePath, RelativeDirectoriesAreMadeAbsoluteAndWorkFromAnyLaterLookup) {
  dftest::TempDir base;
  // The working directory belongs to the process; it is restored before base goes out of scope, so
  // the test does not stand in a directory that is being removed.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(base.path());
  struct Case {
    const char* name;
    std::function<void()> choose;
  };
  const Case cases[] = {
      {"flag", [] { FileUtilsLinux::setWritableRoot("flag/../flagdata"); }},
      {"environment",
       [] {
         // The explicit root takes precedence over the environment, so it has to be cleared for
         // the variable to count.
         FileUtilsLinux::setWritableRoot("");
         ::setenv("DUNEFRONT_DATA_DIR", "./envdata", 1);
       }},
  };
  // The paths are also tidied: flag/../flagdata becomes flagdata, and the leading ./ disappears.
  const std::string expected[] = {base.path() + "/flagdata/", base.path() + "/envdata/"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    cases[i].choose();
    const std::string dir = files->getWritablePath();
    EXPECT_EQ(dir, expected[i]);
    ASSERT_TRUE(cocos2d::AtomicFile::write(dir + "settings.plist", "kept"));
    EXPECT_TRUE(files->isFileExist(dir + "settings.plist"));
    EXPECT_EQ(files->getStringFromFile(dir + "settings.plist"), "kept");
  }
  // A relative resource root is made absolute too, so a lookup gives a full path.
  FileUtilsLinux::setResourceRoot("flagdata");
  EXPECT_EQ(files->fullPathForFilename("settings.plist"), base.path() + "/flagdata/settings.plist");
  std::filesystem::current_path(before);
  FileUtilsLinux::setResourceRoot(res.path());
}

TEST_F(WritablePath, AnUnusableDataDirectoryIsReportedOnce) {
  dftest::TempDir base;
  // A regular file stands where a parent directory is needed, so creation fails even for root,
  // which a permission-based setup would not achieve.
  const std::string blocker = base.write("blocker", "a file where the directory should be");
  FileUtilsLinux::setWritableRoot(blocker + "/data");
  dftest::LogCapture log;
  for (int i = 0; i < 3; ++i) files->getWritablePath();
  // Counts just the lines with this message, so other log output cannot upset the result; each
  // comparison adds 0 or 1.
  size_t reports = 0;
  for (const std::string& line : log.lines())
    reports += line.find("cannot create the data directory") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

// A test that borrows the writable path must hand the data root back as it found it: a pinned
// copy of the root would send a later test's files, set by a root of its own, somewhere shared.
TEST_F(WritablePath, ABorrowedDirectoryGivesTheRootBackAndKeepsOnlyWhatTheCallerKeeps) {
  dftest::TempDir base;
  FileUtilsLinux::setWritableRoot(base.path() + "/first");
  struct Case {
    const char* name;
    // A factory and not a ready object, so that the borrow starts and ends inside the inner block
    // of the loop.
    std::function<std::unique_ptr<dftest::WritableDir>()> borrow;
    // Whether files written during the borrow are still there afterwards: yes for a directory the
    // caller named, no for one made by WritableDir itself.
    bool stays;
  };
  const Case cases[] = {
      {"fresh", [] { return std::make_unique<dftest::WritableDir>(); }, false},
      {"kept", [&base] { return std::make_unique<dftest::WritableDir>(base.path() + "/kept"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir;
    {
      // The borrow lasts until the end of this block; dir is declared outside so that the path can
      // still be checked afterwards.
      auto borrowed = c.borrow();
      dir = borrowed->path();
      EXPECT_EQ(files->getWritablePath(), dir + "/");
      ASSERT_TRUE(cocos2d::AtomicFile::write(files->getWritablePath() + "user.sav", "saved"));
      {
        dftest::WritableDir inner;
        EXPECT_EQ(files->getWritablePath(), inner.path() + "/");
      }
      EXPECT_EQ(files->getWritablePath(), dir + "/") << "an inner borrow gives back the outer one";
    }
    EXPECT_EQ(std::filesystem::exists(dir + "/user.sav"), c.stays);
    EXPECT_EQ(files->getWritablePath(), base.path() + "/first/");
    // Changing the root once more shows that the borrow left no fixed path behind that would hide
    // later changes.
    FileUtilsLinux::setWritableRoot(base.path() + "/second");
    EXPECT_EQ(files->getWritablePath(), base.path() + "/second/") << "the root is followed again";
    // Puts back the root that the next case expects to find after its own borrow.
    FileUtilsLinux::setWritableRoot(base.path() + "/first");
  }
}

// Serves one made-up file from memory and passes other names to the base class. Overriding
// getContents is enough, because the string and data reads both go through it.
class CountingFileUtils : public FileUtilsLinux {
 public:
  explicit CountingFileUtils(int* destroyed) : destroyed_(destroyed) {}
  // The counter lives in the test and not in the object, so it can be read after the delegate is
  // gone.
  ~CountingFileUtils() override { ++*destroyed_; }
  Status getContents(const std::string& filename, cocos2d::ResizableBuffer* buffer) override {
    if (filename != "virtual.txt") return FileUtilsLinux::getContents(filename, buffer);
    // Exactly the 7 letters, without a terminator, so the sizes checked in the test come out as 7.
    buffer->resize(7);
    std::memcpy(buffer->buffer(), "virtual", 7);
    return Status::OK;
  }

 private:
  int* destroyed_;
};

TEST_F(ResourceTreeTest, AnInstalledDelegateServesEveryReadAndIsOwned) {
  int destroyed = 0;
  auto* delegate = new CountingFileUtils(&destroyed);
  ASSERT_TRUE(delegate->init());
  // Ownership passes to FileUtils here, so the test never deletes the delegate.
  FileUtils::setDelegate(delegate);
  EXPECT_EQ(FileUtils::getInstance(), delegate);
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("virtual.txt"), "virtual");
  EXPECT_EQ(FileUtils::getInstance()->getDataFromFile("virtual.txt").getSize(), 7u);
  // This file exists on disk alone, so reading it proves the fall-through to the base class.
  res.write("real.txt", "real");
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("real.txt"), "real");
  FileUtils::destroyInstance();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
