/*
 * Checks the key-value store behind UserDefaults::standard() and what the framework wrapper keeps
 * in it: the installation identifier and the news state. A restart is played by resetStandard(),
 * after which values come from the file again and unsynchronized ones are gone. An unreadable file
 * is set aside as a whole, while a single unreadable value is only left out.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "WrapperFixture.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/RandomUuid.h"
#include "wrapper/UserDefaults.h"

namespace {

using dfplatform::UserDefaults;

class UserDefaultsTest : public dftest::WrapperFixture {};

TEST_F(UserDefaultsTest, TypedValuesSurviveARestartOnlyWhenSynchronized) {
  UserDefaults& store = UserDefaults::standard();
  store.setString("name", "Rommel");
  store.setBool("flag", true);
  store.setInteger("count", -12);
  store.setDouble("when", 1712345678.5);
  // A double without a fraction must still be readable as a double after its trip through the
  // file.
  store.setDouble("whole", 3.0);
  ASSERT_TRUE(store.synchronize());
  store.setString("unsaved", "gone");

  UserDefaults::resetStandard();
  // The reference taken before the reset is used again, so resetStandard() may drop the contents
  // but must keep the object itself in place.
  EXPECT_EQ(store.getString("name"), "Rommel");
  EXPECT_TRUE(store.getBool("flag"));
  EXPECT_EQ(store.getInteger("count"), -12);
  EXPECT_DOUBLE_EQ(store.getDouble("when"), 1712345678.5);
  EXPECT_DOUBLE_EQ(store.getDouble("whole"), 3.0);
  EXPECT_FALSE(store.hasKey("unsaved"));
}

TEST_F(UserDefaultsTest, WrongKindOrAbsentKeyGivesTheDefault) {
  UserDefaults& store = UserDefaults::standard();
  store.setString("text", "yes");
  store.setInteger("number", 5);
  // Kinds are not converted into each other: the text "yes" is no true here, and the integer 5 is
  // not read as "5".
  EXPECT_FALSE(store.getBool("text", false));
  EXPECT_EQ(store.getInteger("text", 7), 7);
  EXPECT_EQ(store.getString("number", "d"), "d");
  EXPECT_EQ(store.getString("absent", "d"), "d");
  store.remove("text");
  EXPECT_FALSE(store.hasKey("text"));
}

TEST_F(UserDefaultsTest, CorruptFileIsKeptAsBackupAndTheStoreStartsEmpty) {
  const std::string path = UserDefaults::standard().filePath();
  dataDir.write("userdefaults.plist", "<plist><dict><key>a</key>");
  UserDefaults::resetStandard();
  // The file is read at the first access after the reset, not by the reset itself, so the capture
  // has to be in place before hasKey().
  dftest::LogCapture log;
  EXPECT_FALSE(UserDefaults::standard().hasKey("a"));
  EXPECT_TRUE(log.contains("userdefaults.plist.bak"));
  EXPECT_EQ(dftest::readFile(path + ".bak"), "<plist><dict><key>a</key>");
  // Setting the file aside must leave the store usable: new values are written under the original
  // name and read back.
  UserDefaults::standard().setString("a", "b");
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  UserDefaults::resetStandard();
  EXPECT_EQ(UserDefaults::standard().getString("a"), "b");
}

TEST_F(UserDefaultsTest, InstallationIdentifierIsCreatedOnceAndSurvivesRestarts) {
  const std::string first = FrameworkWrapper_getUniqueInstallationID();
  EXPECT_TRUE(dfplatform::isUpperCaseUuid(first)) << first;
  // The test never calls synchronize(), so creating the identifier must save it at once, or the
  // restart would produce a new one.
  UserDefaults::resetStandard();
  EXPECT_EQ(FrameworkWrapper_getUniqueInstallationID(), first);
  EXPECT_EQ(UserDefaults::standard().getString("userIdentifier"), first);
}

// The identifier is created once, ever: a value beside it that the reader cannot hold is left
// out with a log line, and the identifier and the other settings stay.
TEST_F(UserDefaultsTest, AnUnreadableValueCostsThatValueAloneNotTheInstallationIdentifier) {
  const std::string first = FrameworkWrapper_getUniqueInstallationID();
  UserDefaults::standard().setInteger("volume", 7);
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  const std::string path = UserDefaults::standard().filePath();
  const std::string written = dftest::readFile(path);
  // An integer beyond 64 bits, a real beyond the range of double, two kinds the store does not
  // hold and an unknown element. The XML itself stays well formed, so only the values are at
  // fault.
  const std::string bad =
      "<key>huge</key><integer>123456789012345678901234567890</integer>"
      "<key>far</key><real>1e999</real><key>when</key><date>2024-01-01T00:00:00Z</date>"
      "<key>blob</key><data>AAECAw==</data><key>odd</key><colour>red</colour>";
  const size_t dict = written.find("<dict>");
  ASSERT_NE(dict, std::string::npos) << written;
  // The 6 is the length of "<dict>". The bad entries go in front of the good ones, so the
  // identifier and the volume are found only if the reader carries on after each bad entry.
  dataDir.write("userdefaults.plist", written.substr(0, dict + 6) + bad + written.substr(dict + 6));
  UserDefaults::resetStandard();
  dftest::LogCapture log;
  EXPECT_EQ(FrameworkWrapper_getUniqueInstallationID(), first);
  EXPECT_EQ(UserDefaults::standard().getInteger("volume"), 7);
  for (const char* key : {"\"huge\"", "\"far\"", "\"when\"", "\"blob\"", "\"odd\""}) {
    EXPECT_TRUE(log.contains(key)) << key;
  }
  EXPECT_FALSE(UserDefaults::standard().hasKey("when"));
  EXPECT_EQ(dftest::readFile(path + ".bak"), "") << "a readable file is not set aside";
}

TEST_F(UserDefaultsTest, RandomUuidsAreFreshAndUpperCase) {
  const std::string a = FrameworkWrapper_getRandomUUID();
  const std::string b = FrameworkWrapper_getRandomUUID();
  EXPECT_TRUE(dfplatform::isUpperCaseUuid(a)) << a;
  EXPECT_NE(a, b);
  // In order: empty, partly lower case, the right length of 36 but without dashes, and one
  // character too many.
  for (const char* bad : {"", "01234567-89ab-cdef-0123-456789ABCDEF", "0123456789ABCDEF0123456789ABCDEF0123",
                          "01234567-89AB-CDEF-0123-456789ABCDEFX"}) {
    EXPECT_FALSE(dfplatform::isUpperCaseUuid(bad)) << bad;
  }
}

TEST_F(UserDefaultsTest, StartupNotesTheNewsStateOnlyWhenAbsent) {
  // The bundle version has to be set before startup, which notes it as the version of the news
  // state.
  FrameworkWrapper_setBundleInfo("org.example", "2.0");
  UserDefaults::standard().setString("framework.news.lastviewed", "100");
  FrameworkWrapper_startup();
  // Nothing here calls synchronize(), so startup must have saved both values. Each key is looked
  // at by itself: the existing "100" stays while the absent version is filled in.
  UserDefaults::resetStandard();
  EXPECT_EQ(UserDefaults::standard().getString("framework.news.lastviewed"), "100");
  EXPECT_EQ(UserDefaults::standard().getString("framework.news.lastviewed.version"), "2.0");
}

}  // namespace
