/*
 * Checks the rules that turn text into values: language tags into locales, version texts into an
 * order, sound names into files, and backend entries into typed values. Most tests run a table of
 * inputs against expected results. Scheduled notifications and the current dictionary are shared
 * static state, so the tests that touch them also empty them.
 */
#include <gtest/gtest.h>

#include <string>

#include "wrapper/BackendDictionary.h"
#include "wrapper/LocalNotifications.h"
#include "wrapper/LocaleMapping.h"
#include "wrapper/VersionCompare.h"

namespace {

using dfplatform::BackendDictionary;

TEST(LocaleMappingTest, PreferredLanguageBecomesFrameworkLocale) {
  struct Case {
    const char* tag;
    const char* fallbackCountry;
    const char* expected;
  };
  // Chinese goes by script, not country: zh-Hant-HK gives zh_TW, and the fallback US is ignored
  // there. The fallback helps only a tag that has a language but no country: "de" with AT gives
  // de_AT, while an empty tag with DE gives en_US.
  const Case cases[] = {
      {"zh-Hant-HK", "", "zh_TW"},  {"zh-Hans-SG", "", "zh_CN"},  {"zh-Hant", "US", "zh_TW"}, {"de-DE", "", "de_DE"},
      {"de", "AT", "de_AT"},        {"fr", "", "en_US"},          {"", "", "en_US"},          {"", "DE", "en_US"},
      {"pt_BR.UTF-8", "", "pt_BR"}, {"sr_RS@latin", "", "sr_RS"}, {"es-419", "", "es_419"},   {"C", "US", "en_US"},
      {"EN-gb", "", "en_GB"},       {"x-private", "", "en_US"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dfplatform::localeFromLanguageTag(c.tag, c.fallbackCountry), c.expected)
        << c.tag << " / " << c.fallbackCountry;
  }
}

TEST(LocaleMappingTest, CountryOfPosixLocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr_CA.UTF-8@euro", "CA"}, {"de_de", "DE"}, {"en", ""}, {"C.UTF-8", ""}, {"", ""}};
  // Code set and modifier are cut off and the country is put in upper case, so de_de gives DE. A
  // name without a country gives an empty text.
  for (const auto& [name, country] : cases) EXPECT_EQ(dfplatform::countryOfPosixLocale(name), country) << name;
}

TEST(VersionCompareTest, DigitRunsCompareAsNumbers) {
  struct Case {
    const char* system;
    const char* version;
    int expected;
  };
  // Missing parts count as zero, so 14 equals 14.0 but is below 14.0.1, and leading zeros do not
  // matter: 1.02 equals 1.2. The twenty-digit numbers exceed a 64-bit integer, so digit runs must
  // be compared without converting them to one.
  const Case cases[] = {
      {"13.9", "13.10", -1},        {"13.10", "13.9", 1}, {"14", "14.0", 0},
      {"14.0.1", "14", 1},          {"1.02", "1.2", 0},   {"", "", 0},
      {"6.1.0-18-amd64", "6.1", 1}, {"5.15", "6", -1},    {"99999999999999999999.1", "99999999999999999998.9", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dfplatform::compareVersionTexts(c.system, c.version), c.expected) << c.system << " vs " << c.version;
  }
}

TEST(LocalNotificationsTest, SoundFileAndBadgeRules) {
  EXPECT_EQ(dfplatform::LocalNotifications::soundFile("alarm"), "alarm.aiff");
  EXPECT_EQ(dfplatform::LocalNotifications::soundFile("alarm.caf"), "alarm.caf");
  // No sound stays no sound; the extension is added only to a name that lacks one.
  EXPECT_EQ(dfplatform::LocalNotifications::soundFile(""), "");

  std::vector<dfplatform::LocalNotifications::Notification> scheduled(3);
  scheduled[0].badge = 1;
  scheduled[2].badge = 2;
  // The highest scheduled badge is 2, so the next is 3. With nothing scheduled it continues from
  // the application's badge, 4 to 5.
  EXPECT_EQ(dfplatform::LocalNotifications::nextBadge(0, scheduled), 3);
  EXPECT_EQ(dfplatform::LocalNotifications::nextBadge(4, {}), 5);
}

TEST(LocalNotificationsTest, RemoveAllCancelsEverythingAndClearsTheBadge) {
  // The schedule is static, so anything left by another test would spoil the count below.
  dfplatform::LocalNotifications::removeAll();
  dfplatform::LocalNotifications::schedule("first", "alarm", true, 60, "");
  dfplatform::LocalNotifications::schedule("second", "", true, 60, "data");
  dfplatform::LocalNotifications::schedule("third", "", false, 60, "");
  ASSERT_EQ(dfplatform::LocalNotifications::scheduled().size(), 3u);
  EXPECT_EQ(dfplatform::LocalNotifications::scheduled()[0].sound, "alarm.aiff");
  // The first notification already holds badge 1, so the second gets 2. The third was scheduled
  // with false and carries none.
  EXPECT_EQ(dfplatform::LocalNotifications::scheduled()[1].badge, 2);
  EXPECT_EQ(dfplatform::LocalNotifications::scheduled()[2].badge, 0);
  dfplatform::LocalNotifications::removeAll();
  EXPECT_TRUE(dfplatform::LocalNotifications::scheduled().empty());
  EXPECT_EQ(dfplatform::LocalNotifications::applicationBadge(), 0);
}

TEST(BackendDictionaryTest, TypedReadersReadTextLikeThePhone) {
  // The numeric readers skip leading space and stop at the first character that does not fit: "
  // 42abc" reads as 42 and "2.5x" as 2.5.
  const BackendDictionary::Entries entries = {
      {"int", " 42abc"}, {"neg", "-7"},     {"huge", "99999999999"}, {"text", "hello"},
      {"yes", "YES"},    {"true", "true"},  {"one", "+001"},         {"zero", "000"},
      {"no", "no"},      {"float", "2.5x"}, {"empty", ""},
  };
  EXPECT_EQ(BackendDictionary::getInteger("int", entries, -1), 42);
  EXPECT_EQ(BackendDictionary::getInteger("neg", entries, -1), -7);
  // A number too large for int is held at the largest int instead of wrapping; getLong reads the
  // same text in full.
  EXPECT_EQ(BackendDictionary::getInteger("huge", entries, -1), 2147483647);
  // The default is for absent keys only. Text that is present but holds no number gives 0, not -1.
  EXPECT_EQ(BackendDictionary::getInteger("text", entries, -1), 0);
  EXPECT_EQ(BackendDictionary::getInteger("absent", entries, -1), -1);
  EXPECT_EQ(BackendDictionary::getLong("huge", entries, -1), 99999999999LL);
  EXPECT_FLOAT_EQ(BackendDictionary::getFloat("float", entries, -1.0f), 2.5f);
  EXPECT_EQ(BackendDictionary::getString("empty", entries, "default"), "");
  EXPECT_EQ(BackendDictionary::getString("absent", entries, "default"), "default");

  const std::pair<const char*, bool> booleans[] = {{"yes", true}, {"true", true},   {"one", true}, {"zero", false},
                                                   {"no", false}, {"empty", false}, {"neg", true}};
  // The default passed is the opposite of the expected value, so a reader that merely fell back to
  // it would fail in every row.
  for (const auto& [key, expected] : booleans)
    EXPECT_EQ(BackendDictionary::getBoolean(key, entries, !expected), expected) << key;
  EXPECT_TRUE(BackendDictionary::getBoolean("absent", entries, true));
}

TEST(BackendDictionaryTest, LivesFromInitToClearAndIgnoresNulls) {
  // Inserted before init(), so it must not show up among the entries below.
  BackendDictionary::insert("early", "x");
  BackendDictionary::init();
  BackendDictionary::insert("key", "one");
  BackendDictionary::insert("key", "two");
  BackendDictionary::insert(nullptr, "v");
  // A null value skips the entry altogether; it is not stored as an empty text.
  BackendDictionary::insert("k", nullptr);
  EXPECT_EQ(BackendDictionary::current(), (BackendDictionary::Entries{{"key", "two"}}));
  BackendDictionary::clear();
  EXPECT_TRUE(BackendDictionary::current().empty());
}

}  // namespace
