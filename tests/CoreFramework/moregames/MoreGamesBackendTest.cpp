/*
 * Runs the rich more-games backend against a local HTTP server and checks what ends up in the
 * documents folder. A run reads the server's version text, compares it with the stored version,
 * and when needed fetches the archive, unpacks it into "mg" and stores the new version. The
 * fixture sets the server address and routes before a run starts; a test then joins the worker and
 * steps frames before it looks at the result. The last test checks the rule for entry names alone,
 * without server or files.
 */
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LocalHttpServer.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManagerEntryFunctions.h"
#include "qzinternal/moregames/MoreGamesBackendRichMoreGames.h"
#include "qzinternal/moregames/MoreGamesPackage.h"
#include "qzinternal/moregames/MoreGamesThread.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {
namespace {

namespace fs = std::filesystem;
using qzbridge::MoreGamesThread;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the entries, as the server would offer it.
std::string zipOf(const Entries& entries, const std::string& scratch) {
  const std::string path = scratch + "/built.zip";
  zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, content] : entries) {
    // The name is stored exactly as given, which lets the tests build archives with entries such
    // as "../escaped.txt".
    zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(archive);
  }
  // Closing writes the archive's central directory, so the bytes may be read back only after this.
  // The file is then removed, and the same path serves the next call.
  zipClose(archive, nullptr);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  fs::remove(path);
  return bytes.str();
}

// A missing file reads as an empty string, so a page that was never written shows up as a failed
// comparison and not as an exception.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The unregistered more-games backend over a local server, in a private documents folder.
class MoreGamesBackendTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    ASSERT_TRUE(server.ok());
    dfplatform::UserDefaults::standard().setString(MoreGamesThread::kServerKey, server.url("/mg/"));
    dfplatform::UserDefaults::standard().remove(MoreGamesThread::kVersionKey);
    // Log lines can come from the worker thread while the test thread searches them, hence the
    // lock here and in logged().
    dfplatform::WrapperHooks::setLogSink([this](int, const char* text) {
      std::lock_guard<std::mutex> guard(logLock_);
      logged_.push_back(text);
    });
    qzbridge::BackendRegistry::registerClass<qzbridge::MoreGamesBackendRichMoreGames>(
        qzbridge::MoreGamesBackendRichMoreGames::kClassName);
    // The version text ends with a line break on purpose: the stored version is expected to be
    // "v2" without it.
    server.route("/mg/ios.md5", 200, "v2\n");
    server.route("/mg/ios.zip", 200, zipOf({{"index.html", "<p>v2</p>"}, {"img/logo.txt", "logo"}}, scratch.path()));
  }
  void TearDown() override {
    // The worker is joined first, because it may still be using the server, the folder and the
    // settings that are taken away afterwards.
    MoreGamesThread::join();
    qzbridge::BackendRegistry::unregisterClass(qzbridge::MoreGamesBackendRichMoreGames::kClassName);
    dfplatform::UserDefaults::standard().remove(MoreGamesThread::kServerKey);
    // Removing the version keeps one test's installed state from deciding whether the next one
    // downloads.
    dfplatform::UserDefaults::standard().remove(MoreGamesThread::kVersionKey);
    BridgeTest::TearDown();
  }
  // One run to its end, then the frames that store its result.
  void runOnce() {
    // A failed assertion leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(MoreGamesThread::start());
    MoreGamesThread::join();
    step(2);
  }
  fs::path package() const { return fs::path(documents.path()) / "mg"; }
  // Puts a package on disk as if an earlier run had installed it, without using the server. Only
  // "mg" itself is created, so the entry names must be plain file names without subfolders.
  void installed(const Entries& entries, const std::string& version) {
    fs::create_directories(package());
    for (const auto& [name, content] : entries) std::ofstream(package() / name) << content;
    dfplatform::UserDefaults::standard().setString(MoreGamesThread::kVersionKey, version);
  }
  std::string version() { return dfplatform::UserDefaults::standard().getString(MoreGamesThread::kVersionKey, "-"); }
  bool logged(const std::string& text) {
    std::lock_guard<std::mutex> guard(logLock_);
    for (const std::string& line : logged_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Counts every archive request since the server started, each matching path adding 1. A test
  // that makes several runs therefore compares the count before and after a run.
  size_t archiveFetches() const {
    size_t count = 0;
    for (const std::string& path : server.paths()) count += path == "/mg/ios.zip";
    return count;
  }

  httptest::LocalHttpServer server;
  WritableDir documents;
  TempDir scratch;

 private:
  std::mutex logLock_;
  std::vector<std::string> logged_;
};

TEST_F(MoreGamesBackendTest, AShowWithoutAPackageGoesOnAtOnceAndDownloadsIt) {
  ASSERT_TRUE(MoreGamesManager_createModule(kModule, qzbridge::MoreGamesBackendRichMoreGames::kClassName));
  MoreGamesManager_displayMoreGames(kModule);
  step(2);
  // The single message arrives before the worker is joined, so the show does not depend on how the
  // download ends.
  ASSERT_EQ(deliveries().size(), 1u);
  EXPECT_EQ(deliveries()[0].message, 0);
  EXPECT_EQ(deliveries()[0].moduleId, kModule);
  // Only now is the download waited for; the frames after it store the version.
  MoreGamesThread::join();
  step(2);
  EXPECT_EQ(readFile(package() / "index.html"), "<p>v2</p>");
  EXPECT_EQ(readFile(package() / "img" / "logo.txt"), "logo");
  // The downloaded archive must not stay behind in the package it was unpacked into.
  EXPECT_FALSE(fs::exists(package() / "ios.zip"));
  EXPECT_EQ(version(), "v2");
}

TEST_F(MoreGamesBackendTest, TheVersionDecidesWhetherTheArchiveIsFetched) {
  struct Case {
    const char* stored;
    bool withPage;
    size_t fetches;
  };
  // The stored version and the page on disk decide together. With "v2" and a page nothing is
  // fetched; with "v2" and only other.txt the archive is fetched once; with "v1" the difference to
  // "v2" is enough even though a page exists.
  const Case cases[] = {
      {"v2", true, 0},   // the server's "v2\n" differs only by its line break
      {"v2", false, 1},  // current, but the page is gone
      {"v1", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.withPage ? " with page" : " without page"));
    // The previous case left an index.html behind, which would turn "without page" into "with
    // page".
    fs::remove_all(package());
    installed(c.withPage ? Entries{{"index.html", "<p>old</p>"}} : Entries{{"other.txt", "x"}}, c.stored);
    const size_t before = archiveFetches();
    runOnce();
    EXPECT_EQ(archiveFetches() - before, c.fetches);
    EXPECT_EQ(version(), "v2");
  }
}

TEST_F(MoreGamesBackendTest, ABrokenOrHostileArchiveChangesNothingOnDisk) {
  struct Case {
    std::string archive;
    const char* log;
  };
  // The second archive starts with a harmless index.html, so the test also shows that one bad
  // entry keeps the good ones from being installed. The last name goes down into img and then up
  // twice, ending one level above the package.
  const Case cases[] = {
      {"this is not a zip archive", "Error opening zip file, server copy might be broken."},
      {zipOf({{"index.html", "<p>evil</p>"}, {"../escaped.txt", "out"}}, scratch.path()), "leaves the package folder"},
      {zipOf({{"/tmp/absolute.txt", "out"}}, scratch.path()), "leaves the package folder"},
      {zipOf({{"img/../../escaped.txt", "out"}}, scratch.path()), "leaves the package folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    fs::remove_all(package());
    // The server still announces "v2", so a stored "v1" makes each run go as far as the archive.
    installed({{"index.html", "<p>v1</p>"}}, "v1");
    server.route("/mg/ios.zip", 200, c.archive);
    runOnce();
    EXPECT_TRUE(logged(c.log));
    EXPECT_EQ(version(), "v1") << "a failed install keeps the old version, so the next run tries again";
    EXPECT_EQ(readFile(package() / "index.html"), "<p>v1</p>");
    EXPECT_FALSE(fs::exists(fs::path(documents.path()) / "escaped.txt"));
    EXPECT_FALSE(fs::exists(package() / "ios.zip"));
    // Lists the documents folder itself: exactly one "mg" must remain, and no name containing
    // "mg.", so no working copy is left beside the package.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(documents.path())) left.push_back(entry.path().filename());
    EXPECT_EQ(std::count(left.begin(), left.end(), "mg"), 1);
    for (const std::string& name : left) EXPECT_EQ(name.find("mg."), std::string::npos) << name;
  }
}

TEST_F(MoreGamesBackendTest, AServerWithoutVersionOrArchiveOnlyLogs) {
  installed({{"index.html", "<p>v1</p>"}}, "v1");
  // Without a version text the run ends early, with page and version untouched.
  server.route("/mg/ios.md5", 404, "");
  runOnce();
  EXPECT_TRUE(logged("Error finding md5. Probably server down."));
  // "v3" differs from the stored "v1", so this run gets past the version check and meets the
  // failing archive request.
  server.route("/mg/ios.md5", 200, "v3");
  server.route("/mg/ios.zip", 500, "");
  runOnce();
  EXPECT_TRUE(logged("Error finding Zip. Probably no conection."));
  // Checked after both runs: neither failure may change the stored version or the page.
  EXPECT_EQ(version(), "v1");
  EXPECT_EQ(readFile(package() / "index.html"), "<p>v1</p>");
}

TEST(MoreGamesPackageTest, OnlyNamesThatStayInsideThePackageAreSafe) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Two dots count only as a whole path part, so "a..b/c" is accepted while "a/../../x" is not. A
  // backslash separates parts like a slash does, a leading separator or a drive such as "C:" is
  // refused, and so is an empty name.
  const Case cases[] = {
      {"index.html", true}, {"img/a.png", true},  {"a..b/c", true},    {"..", false},
      {"../x", false},      {"a/../../x", false}, {"a\\..\\x", false}, {"/etc/x", false},
      {"\\x", false},       {"C:/x", false},      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qzbridge::MoreGamesPackage::isSafeEntryName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace dftest
