/*
 * Checks how files are found and read once qzutil::AssetLoader stands behind the engine's
 * FileUtils. Each test gets a temporary resource tree holding plain files and a zip, registers the
 * archives it needs, and then asks either the loader directly or FileUtils, which should give
 * matching answers. The loader and FileUtils are process-wide singletons, so the fixture resets
 * them around every test. Entries inside an archive are addressed as the archive's path, a '#' and
 * the entry name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "base/Data.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"
#include "qzinternal/QzFileUtils.h"
#include "qzutil/AssetLoader.h"

namespace {

using qzutil::AssetLoader;

// Wraps raw key bytes as Data, which picks the addArchive overload that takes the key as it is; a
// std::string argument is read as Base64 text instead.
cocos2d::Data keyOf(const std::string& bytes) {
  cocos2d::Data key;
  key.copy(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return key;
}

// A resource tree with plain files and one archive, with the framework's file utilities installed.
class AssetLoaderTest : public ::testing::Test {
 protected:
  // The same picture name exists in the tree, in the archive's sd folder and at the archive's
  // root, each with different bytes, so the contents alone show which one was picked.
  void SetUp() override {
    root_ = dir_.path() + "/res/";
    dir_.write("res/plain.txt", "plain");
    dir_.write("res/sd/a.png", "plain sd a");
    ASSERT_TRUE(fwtest::writeZip(
        root_ + "pack.archive",
        {{"sd/a.png", "sd-a"}, {"a.png", "root-a"}, {"hd/b.png", "hd-b"}, {"data/five.bin", "ABCDE"}}));
    // The root and the reset loader have to be in place before the framework's file utilities are
    // installed over them.
    cocos2d::FileUtilsLinux::setResourceRoot(root_);
    AssetLoader::getInstance()->reset();
    ASSERT_TRUE(qzinternal::installQzFileUtils());
  }
  void TearDown() override {
    AssetLoader::getInstance()->reset();
    // Drops the installed file utilities, so that they do not outlive this test's resource tree.
    cocos2d::FileUtils::destroyInstance();
  }
  // root_ already ends in a slash and a second one is added on purpose: the loader joins root and
  // name this way, and the tests compare its paths as exact strings.
  std::string archivePath() const { return root_ + "/pack.archive"; }
  // Reads through the engine's FileUtils, not the loader, so it covers the whole route a game file
  // takes. A failed read shows as an empty string, and the status tells the reason.
  static std::string contents(const std::string& name, cocos2d::FileUtils::Status* status = nullptr) {
    std::string out;
    const auto result = cocos2d::FileUtils::getInstance()->getContents(name, &out);
    if (status) *status = result;
    return out;
  }

  dftest::TempDir dir_;
  std::string root_;
};

TEST_F(AssetLoaderTest, WithoutArchivesEveryAnswerIsTheEngines) {
  // A second, separate instance serves as the reference: it never passes through the loader.
  cocos2d::FileUtilsLinux plain;
  ASSERT_TRUE(plain.init());
  cocos2d::FileUtils* framework = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> searchPaths = {"sd", ""};
  plain.setSearchPaths(searchPaths);
  framework->setSearchPaths(searchPaths);
  // The paths were set on FileUtils only, so this shows that they are handed on to the loader.
  EXPECT_EQ(AssetLoader::getInstance()->getSearchPaths(), searchPaths);
  for (const std::string name : {"plain.txt", "a.png", "sd/a.png", "missing.png", "pack.archive#a.png", ""}) {
    dftest::LogCapture quiet;
    EXPECT_EQ(framework->fullPathForFilename(name), plain.fullPathForFilename(name)) << name;
    EXPECT_EQ(framework->isFileExist(name), plain.isFileExist(name)) << name;
    std::string mine, theirs;
    EXPECT_EQ(framework->getContents(name, &mine), plain.getContents(name, &theirs)) << name;
    EXPECT_EQ(mine, theirs) << name;
    // With no archive registered, even a name with '#' counts as not found here rather than
    // unreadable.
    EXPECT_EQ(AssetLoader::getInstance()->getContents(name, nullptr), AssetLoader::kNotFoundHere);
  }
}

TEST_F(AssetLoaderTest, DefaultRootLosesAResourcesEnding) {
  const struct {
    const char* given;
    // Only a final "/resources/" with its closing slash is cut off; the other two roots stay as
    // given, including a trailing slash.
    const char* stored;
  } roots[] = {{"/app/bundle/resources/", "/app/bundle"}, {"/app/res/", "/app/res/"}, {"/resources", "/resources"}};
  for (const auto& r : roots) {
    AssetLoader::getInstance()->setDefaultResourceRoot(r.given);
    EXPECT_EQ(AssetLoader::getInstance()->getDefaultResourceRoot(), r.stored);
  }
}

TEST_F(AssetLoaderTest, NamesResolveThroughSearchPathsFirst) {
  AssetLoader* loader = AssetLoader::getInstance();
  ASSERT_TRUE(loader->addArchive("pack.archive"));
  // One path has a closing slash and one has none; both have to work as folders.
  cocos2d::FileUtils::getInstance()->setSearchPaths({"hd", "sd/"});
  const std::string archive = archivePath();
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {
      {"a.png", archive + "#sd/a.png"},
      {"b.png", archive + "#hd/b.png"},
      {"data/five.bin", archive + "#data/five.bin"},
      {archive + "#a.png", archive + "#a.png"},
      {archive + "#nothing.png", ""},
      {"other.archive#a.png", ""},
      {"nothing.png", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(loader->toFullPath(c.name), c.expected) << c.name;
    EXPECT_EQ(loader->isFileExist(c.name), !c.expected.empty()) << c.name;
  }
  EXPECT_EQ(loader->toFullPath(""), "");
  EXPECT_TRUE(loader->isArchivePath("a#b"));
  EXPECT_FALSE(loader->isArchivePath("ab"));
  EXPECT_EQ(contents("a.png"), "sd-a");
  EXPECT_EQ(cocos2d::FileUtils::getInstance()->fullPathForFilename("b.png"), archive + "#hd/b.png");
  // A plain file the archive does not hold still comes from the resource tree.
  EXPECT_EQ(contents("plain.txt"), "plain");
}

// A plain name in no archive is merely not found, while a name that points into an archive and
// cannot be served is an error. The engine keeps the two apart as NotExists and OpenFailed.
TEST_F(AssetLoaderTest, MissingAndUnreadableAreDifferentStatuses) {
  ASSERT_TRUE(AssetLoader::getInstance()->addArchive("pack.archive"));
  const struct {
    std::string name;
    AssetLoader::Status loader;
    cocos2d::FileUtils::Status engine;
  } cases[] = {
      {"nothing.png", AssetLoader::kNotFoundHere, cocos2d::FileUtils::Status::NotExists},
      {"elsewhere.archive#a.png", AssetLoader::kUnreadable, cocos2d::FileUtils::Status::OpenFailed},
      {archivePath() + "#nothing.png", AssetLoader::kUnreadable, cocos2d::FileUtils::Status::OpenFailed},
      {archivePath() + "#a.png", AssetLoader::kOk, cocos2d::FileUtils::Status::OK},
  };
  for (const auto& c : cases) {
    std::string direct;
    cocos2d::ResizableBufferAdapter<std::string> adapter(&direct);
    EXPECT_EQ(AssetLoader::getInstance()->getContents(c.name, &adapter), c.loader) << c.name;
    dftest::LogCapture quiet;
    cocos2d::FileUtils::Status status;
    contents(c.name, &status);
    EXPECT_EQ(status, c.engine) << c.name;
  }
}

TEST_F(AssetLoaderTest, ScrambledEntriesAreRestoredPerEntry) {
  const std::string key = "\x01\x02";
  // Five bytes under a two-byte key end in the middle of the key, so a key position carried over
  // would start the next entry at the second key byte and garble it.
  ASSERT_TRUE(fwtest::writeZip(root_ + "keyed.archive", {{"five.bin", "ABCDE"}, {"three.bin", "xyz"}}, key));
  ASSERT_TRUE(AssetLoader::getInstance()->addArchive("keyed.archive", keyOf(key)));
  EXPECT_EQ(contents("five.bin"), "ABCDE");
  // The key restarts with every entry, so an entry read after another one is not shifted.
  EXPECT_EQ(contents("three.bin"), "xyz");
  EXPECT_EQ(contents("five.bin"), "ABCDE");

  std::string raw = "ABCDE";
  cocos2d::ResizableBufferAdapter<std::string> adapter(&raw);
  AssetLoader::decrypt(&adapter, raw.size(), keyOf(key));
  // Worked by hand: 41^01=40, 42^02=40, 43^01=42, 44^02=46, 45^01=44.
  EXPECT_EQ(raw, std::string("\x40\x40\x42\x46\x44", 5));
}

TEST_F(AssetLoaderTest, KeysFromConfigurationText) {
  const std::string key = "k3y";
  ASSERT_TRUE(fwtest::writeZip(root_ + "keyed.archive", {{"t.txt", "secret text"}}, key));
  dftest::LogCapture log;
  EXPECT_FALSE(AssetLoader::getInstance()->addArchive("keyed.archive", std::string("***not base64***")));
  EXPECT_TRUE(log.contains("not valid Base64"));
  // A key that cannot be decoded must leave nothing registered, or entries would later be read
  // with a wrong key.
  EXPECT_FALSE(AssetLoader::getInstance()->hasArchives());
  // The text has to decode to the very bytes the archive was packed with above.
  ASSERT_TRUE(AssetLoader::getInstance()->addArchive("keyed.archive", std::string("azN5")));
  EXPECT_EQ(contents("t.txt"), "secret text");
}

TEST_F(AssetLoaderTest, AddingTheSameArchiveTwiceKeepsTheSecondKey) {
  ASSERT_TRUE(fwtest::writeZip(root_ + "keyed.archive", {{"t.txt", "text"}}, "\x05"));
  AssetLoader* loader = AssetLoader::getInstance();
  // The first key is the wrong one, so the text can only be read if the second call replaces it.
  ASSERT_TRUE(loader->addArchive("keyed.archive", keyOf("\x07")));
  ASSERT_TRUE(loader->addArchive("keyed.archive", keyOf("\x05")));
  EXPECT_EQ(contents("t.txt"), "text");
  const AssetLoader::Archive* archive = loader->findArchive(root_ + "/keyed.archive");
  ASSERT_NE(archive, nullptr);
  // One byte means that the new key took the old one's place and was not appended to it.
  EXPECT_EQ(archive->key.getSize(), 1u);
}

TEST_F(AssetLoaderTest, ArchivesThatCannotBeUsed) {
  dir_.write("res/broken.archive", "this is not a zip");
  dftest::LogCapture log;
  AssetLoader* loader = AssetLoader::getInstance();
  EXPECT_FALSE(loader->addArchive("absent.archive"));
  EXPECT_FALSE(loader->addArchive("broken.archive"));
  const std::string root = loader->getDefaultResourceRoot();
  loader->setDefaultResourceRoot("");
  // This archive is valid and loads in other tests, so only the empty root can be the cause of the
  // refusal.
  EXPECT_FALSE(loader->addArchive("pack.archive"));
  loader->setDefaultResourceRoot(root);
  EXPECT_FALSE(loader->hasArchives());
}

TEST_F(AssetLoaderTest, DisablingTheDefaultRootHidesPlainFiles) {
  ASSERT_TRUE(AssetLoader::getInstance()->addArchive("pack.archive"));
  EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist("plain.txt"));
  AssetLoader::getInstance()->disableLoadingFromDefaultResourcePath();
  dftest::LogCapture quiet;
  EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist("plain.txt"));
  // Archives still answer. No search path is set here, so the entry at the archive's root is taken
  // and not the one in sd.
  EXPECT_EQ(contents("a.png"), "root-a");
}

}  // namespace
