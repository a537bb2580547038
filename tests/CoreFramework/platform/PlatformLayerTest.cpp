/*
 * Exercises the platform layer against a private data directory: the settings file and its
 * backups, the installation identifier, the facts cached at start-up, dialogs, permissions,
 * gallery saving, folder creation and date formatting. Tests that need settings or facts call
 * Platform::onStartApplication() first, since before it the getters give neutral values. Settings
 * live in memory between start and saveConfiguration(), so tests read the file itself to see what
 * was written. Callback answers arrive while processFrameworkUpdates() runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "WritableDir.h"
#include "base/Value.h"
#include "platform/Image.h"
#include "platform/Plist.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/UserDefaults.h"

namespace {

using qzinternal::Platform;
using qzutil::Framework;

// A fresh data directory for every test, and a "restart" that forgets what the platform layer
// and the user defaults held in memory.
class PlatformLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    restart();
    static const bool messagesRunning = (qzinternal::NativeMessageHandler::startup(), true);
    (void)messagesRunning;
    // Drops answers scripted by an earlier test, which a dialog here could otherwise pick up.
    dfplatform::SystemDialog::clearScript();
  }
  void TearDown() override {
    runFrames(3);
    Platform::resetForTesting();
    dfplatform::UserDefaults::resetStandard();
  }
  // Files in dataDir stay as they are, so the next onStartApplication() finds what an earlier run
  // saved.
  static void restart() {
    Platform::resetForTesting();
    dfplatform::UserDefaults::resetStandard();
  }
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) Framework::processFrameworkUpdates();
  }
  // Parses the file on disk instead of asking Platform, so a test sees what was really written and
  // not what is held in memory.
  static cocos2d::Value readPlist(const std::string& path) {
    const std::string bytes = dftest::readFile(path);
    cocos2d::Value root;
    cocos2d::Plist::read(bytes.data(), bytes.size(), &root, path);
    return root;
  }

  dftest::WritableDir dataDir;
};

TEST_F(PlatformLayerTest, FreshInstallationGetsAnEmptySettingsFile) {
  const std::string path = dataDir.file("framework.plist");
  Platform::onStartApplication();
  // The path is known after start-up, and the file exists by then even though nothing was saved
  // explicitly.
  EXPECT_EQ(Platform::getConfigurationPath(), path);
  const cocos2d::Value root = readPlist(path);
  ASSERT_EQ(root.getType(), cocos2d::Value::Type::MAP);
  EXPECT_TRUE(root.asValueMap().empty());
}

TEST_F(PlatformLayerTest, CorruptSettingsFileIsReplacedAndKeptAsBackup) {
  // The blank after \x02 ends the hex escape. A hex digit in that place would be read as part of
  // the number.
  const std::string path = dataDir.write("framework.plist", "\x01\x02 not a property list");
  dftest::LogCapture log;
  Platform::onStartApplication();
  EXPECT_TRUE(log.contains("framework.plist.bak"));
  // The backup must hold the broken bytes unchanged, while the original path now holds a readable
  // dictionary.
  EXPECT_EQ(dftest::readFile(path + ".bak"), "\x01\x02 not a property list");
  EXPECT_EQ(readPlist(path).getType(), cocos2d::Value::Type::MAP);
}

TEST_F(PlatformLayerTest, EachCorruptGenerationKeepsABackupOfItsOwn) {
  const std::string path = dataDir.file("framework.plist");
  const std::string generations[] = {"first broken", "second broken", "third broken"};
  // There is no restart between the rounds: a repeated onStartApplication() reads the file again.
  // The backup names go .bak, .bak.1, .bak.2, so an older backup is not overwritten by a newer
  // one.
  for (const std::string& bytes : generations) {
    dataDir.write("framework.plist", bytes);
    Platform::onStartApplication();
  }
  EXPECT_EQ(dftest::readFile(path + ".bak"), "first broken");
  EXPECT_EQ(dftest::readFile(path + ".bak.1"), "second broken");
  EXPECT_EQ(dftest::readFile(path + ".bak.2"), "third broken");
}

TEST_F(PlatformLayerTest, OnlyStringValuesCountAndTheFileIsWrittenBackAtStart) {
  dataDir.write("framework.plist",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                "<key>kept</key><string>yes</string><key>number</key><integer>4</integer>"
                "</dict></plist>");
  Platform::onStartApplication();
  EXPECT_EQ(Platform::getConfigurationKey("kept", "no"), "yes");
  const cocos2d::ValueMap written = readPlist(dataDir.file("framework.plist")).asValueMap();
  // The integer entry is dropped while loading and the file is rewritten during start-up, so just
  // "kept" remains of the two keys.
  EXPECT_EQ(written.size(), 1u);
  EXPECT_EQ(written.at("kept").asString(), "yes");
}

TEST_F(PlatformLayerTest, AbsentKeyIsStoredWithItsDefaultAndWrittenOnSave) {
  Platform::onStartApplication();
  EXPECT_EQ(Platform::getConfigurationKey("volume", "7"), "7");
  // The first read stored "7" under the absent key, so the different default given here is
  // ignored.
  EXPECT_EQ(Platform::getConfigurationKey("volume", "9"), "7");
  EXPECT_TRUE(readPlist(dataDir.file("framework.plist")).asValueMap().empty()) << "reads do not write";
  Platform::setConfigurationKey("music", "off");
  Platform::saveConfiguration();
  const cocos2d::ValueMap written = readPlist(dataDir.file("framework.plist")).asValueMap();
  EXPECT_EQ(written.at("volume").asString(), "7");
  EXPECT_EQ(written.at("music").asString(), "off");

  // After closing, the settings are gone from memory: a read returns its own default, and a later
  // set and save leave the file as it was, with "off" instead of "on".
  Platform::onCloseApplication();
  EXPECT_EQ(Platform::getConfigurationKey("music", "default"), "default");
  Platform::setConfigurationKey("music", "on");
  Platform::saveConfiguration();
  EXPECT_EQ(readPlist(dataDir.file("framework.plist")).asValueMap().at("music").asString(), "off");
}

TEST_F(PlatformLayerTest, InstallationIdentifierSurvivesARestart) {
  Platform::onStartApplication();
  const std::string first = Framework::getUniqueInstallationID();
  // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters together.
  EXPECT_EQ(first.size(), 36u);
  restart();
  EXPECT_EQ(Framework::getUniqueInstallationID(), "") << "nothing is known before start-up";
  Platform::onStartApplication();
  // restart() cleared the memory, so an equal identifier must have come from storage.
  // getRandomUUID() below gives a different value and does not touch the stored one.
  EXPECT_EQ(Framework::getUniqueInstallationID(), first);
  EXPECT_NE(Framework::getRandomUUID(), first);
}

TEST_F(PlatformLayerTest, FactsAreCachedAtStartUp) {
  // Asked before start-up, the getters return neutral values: an empty string, a scale of 1 and no
  // supported feature.
  EXPECT_EQ(Framework::getPackageName(), "");
  EXPECT_FLOAT_EQ(Framework::getCanvasScaleFactor(), 1.0f);
  EXPECT_FALSE(Framework::isFeatureSupported(Framework::FEATURE_PLATFORM_SERVICES));
  Platform::onStartApplication();
  EXPECT_EQ(Framework::getPackageName(), qzutil::FrameworkConstants::FRAMEWORK_PACKAGE_NAME);
  EXPECT_EQ(Framework::getVersionNumber(), "1.3.8");
  EXPECT_FALSE(Framework::getDeviceName().empty());
  EXPECT_GT(Framework::getMemorySize(), 0);
  EXPECT_EQ(Framework::getDisplayDensity(), 160);
  EXPECT_EQ(Framework::getPlatform(), 2);
  // The directory is returned with a trailing slash, so a file name can be appended directly;
  // dataDir.path() has none.
  EXPECT_EQ(Framework::getExternalStorageDirectory(), dataDir.path() + "/");
  EXPECT_EQ(Platform::getExternalImageDirectory(), Platform::getExternalStorageDirectory());
  EXPECT_TRUE(Framework::isFeatureSupported(Framework::FEATURE_PLATFORM_SERVICES));
  EXPECT_FALSE(Framework::isFeatureSupported(static_cast<Framework::Feature>(16)));
  EXPECT_TRUE(Framework::checkPermission("camera"));
  // Start-up also stores the running version in the user defaults under this key.
  EXPECT_EQ(dfplatform::UserDefaults::standard().getString("framework.news.lastviewed.version"), "1.3.8");
}

TEST_F(PlatformLayerTest, DialogButtonsRunTheirFunctionsOnALaterFrame) {
  Platform::onStartApplication();
  struct Case {
    const char* choice;
    const char* button2;
    std::vector<std::string> expected;
  };
  // The answers "1" and "2" pick the first or second function, and "none" runs neither. In the
  // last row the second label is empty, and the answer "2" then runs the first function.
  const Case cases[] = {
      {"1", "No", {"first"}},
      {"2", "No", {"second"}},
      {"none", "No", {}},
      {"2", "", {"first"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ran;
    // The answer is scripted before the dialog is requested, so it is waiting when the dialog asks
    // for it.
    dfplatform::SystemDialog::scriptAnswers({c.choice});
    Framework::displaySystemDialog(
        "Title", "Text", "Yes", [&] { ran.push_back("first"); }, c.button2, [&] { ran.push_back("second"); });
    Framework::processFrameworkUpdates();
    EXPECT_TRUE(ran.empty()) << "the answer needs one more frame";
    // With the frame above this makes three, enough for the dialog to be answered and for the
    // chosen function to run.
    runFrames(2);
    EXPECT_EQ(ran, c.expected) << c.choice << " " << c.button2;
  }
}

TEST_F(PlatformLayerTest, PermissionIsGrantedOnTheNextFrame) {
  std::vector<std::pair<std::string, bool>> answers;
  // Works without onStartApplication(), and the callback gets back the permission name it asked
  // for.
  Framework::requestPermission("storage", "why",
                               [&](const std::string& p, bool granted) { answers.emplace_back(p, granted); });
  EXPECT_TRUE(answers.empty());
  runFrames(1);
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"storage", true}}));
}

TEST_F(PlatformLayerTest, GallerySaveReportsTheFileAndFreesThePicture) {
  Platform::onStartApplication();
  // new gives the picture one reference. The test does not release it but hands it over to
  // saveToGallery().
  auto* image = new cocos2d::Image();
  // Sixteen by sixteen pixels of four bytes make 1024 zero bytes, the size initWithRawData needs
  // for 8 bits per channel.
  const unsigned char rgba[16 * 16 * 4] = {};
  ASSERT_TRUE(image->initWithRawData(rgba, sizeof rgba, 16, 16, 8));
  std::vector<std::pair<bool, std::string>> results;
  Platform::saveToGallery("shot", "", image, [&](bool ok, const std::string& text) { results.emplace_back(ok, text); });
  runFrames(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].first);
  // On success the text is the path of the saved file, which must exist and have content.
  EXPECT_FALSE(dftest::readFile(results[0].second).empty());

  // With nothing to save, the failure is still reported through the callback on the next frame, as
  // false with an empty text.
  Framework::saveToGallery(nullptr, "", "", [&](bool ok, const std::string& text) { results.emplace_back(ok, text); });
  runFrames(1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], std::make_pair(false, std::string()));
}

TEST_F(PlatformLayerTest, CreateDirectoryMakesEveryFolderBeforeTheLastSlash) {
  struct Case {
    std::string path;
    std::vector<std::string> made;
    std::vector<std::string> notMade;
  };
  const std::string root = dataDir.path();
  // What follows the last slash counts as a file name: "/a/b/c" makes a and a/b but not c, while
  // "/x/y/" makes y too. A path without a slash leaves nothing to make and still succeeds.
  const Case cases[] = {
      {root + "/a/b/c", {root + "/a", root + "/a/b"}, {root + "/a/b/c"}},
      {root + "/x/y/", {root + "/x", root + "/x/y"}, {}},
      {"relative-only", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Platform::createDictory(c.path)) << c.path;
    struct stat info {};
    for (const auto& dir : c.made) EXPECT_TRUE(stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) << dir;
    for (const auto& dir : c.notMade) EXPECT_NE(stat(dir.c_str(), &info), 0) << dir;
  }
  // A plain file stands where a folder is needed, so nothing can be created beneath it and the
  // call reports failure.
  dataDir.write("file", "x");
  EXPECT_FALSE(Platform::createDictory(root + "/file/sub/"));
}

TEST_F(PlatformLayerTest, TimestampsAreTruncatedToWholeSeconds) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  ::setenv("LC_ALL", "C", 1);
  // This is 86399.999999 seconds, one microsecond before 2 January 1970. Cutting it to 86399 keeps
  // 1 January, while rounding would move to the next day. The UTC zone and the C locale set above
  // fix the day and the month/day/year form.
  const Framework::TimePoint when{std::chrono::microseconds(86399999999LL)};
  EXPECT_EQ(Framework::formatTimestampToLocalizedDate(when), "01/01/70");
  ::unsetenv("LC_ALL");
}

}  // namespace
