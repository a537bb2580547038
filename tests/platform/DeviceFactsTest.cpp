/*
 * Checks what the framework wrapper reports about the device, the locale and dates on a desktop
 * machine. The locale and date tests steer the answers through environment variables, which belong
 * to the whole process, so they set what they need first and unset the locale variables at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "WrapperFixture.h"
#include "wrapper/DeviceFacts.h"
#include "wrapper/FrameworkWrapper.h"

namespace {

class DeviceFactsTest : public dftest::WrapperFixture {};

TEST_F(DeviceFactsTest, FactsOfThisMachine) {
  EXPECT_FALSE(FrameworkWrapper_getDeviceName().empty());
  EXPECT_NE(FrameworkWrapper_getDeviceName(), "unknown");
  EXPECT_GT(FrameworkWrapper_getMemorySize(), 64LL * 1024 * 1024);
  EXPECT_FALSE(FrameworkWrapper_getVendorName().empty());
  EXPECT_EQ(FrameworkWrapper_getSDKVersion(), 0);
  EXPECT_FLOAT_EQ(FrameworkWrapper_getCanvasScaleFactor(), 1.0f);
  EXPECT_EQ(FrameworkWrapper_getExternalStorageDirectory(), dataDir.path() + "/");
  EXPECT_FALSE(FrameworkWrapper_isVibraSupported());
  EXPECT_FALSE(FrameworkWrapper_hasPendingNotification());
  EXPECT_EQ(FrameworkWrapper_getNotificationData(), nullptr);
  EXPECT_TRUE(FrameworkWrapper_hasTrackingAuth());
  // Even after this request, hasRequestedTrackingAuth has to stay false.
  FrameworkWrapper_requestTrackingAuth();
  EXPECT_FALSE(FrameworkWrapper_hasRequestedTrackingAuth());
  EXPECT_EQ(FrameworkWrapper_compareSDKVersion("0.1"), 1);
  EXPECT_EQ(FrameworkWrapper_compareSDKVersion("999999"), -1);
}

TEST(DeviceFactsRulesTest, DensityIsScaleTimes160) {
  EXPECT_EQ(dfplatform::DeviceFacts::displayDensity(1.0f), 160);
  EXPECT_EQ(dfplatform::DeviceFacts::displayDensity(2.0f), 320);
  EXPECT_EQ(dfplatform::DeviceFacts::displayDensity(1.5f), 240);
  // A scale of 0 gives the density of scale 1 instead of 0.
  EXPECT_EQ(dfplatform::DeviceFacts::displayDensity(0.0f), 160);
}

TEST_F(DeviceFactsTest, CurrentLocaleFollowsTheEnvironment) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* expected;
  };
  // LC_ALL goes before LANG, the encoding suffix is cut off, and "C" counts as no choice: with
  // LC_ALL "C" the answer comes from LANG, and with nothing else left it is en_US.
  const Case cases[] = {
      {"de_AT.UTF-8", "fr_FR", "de_AT"}, {nullptr, "pt_BR.UTF-8", "pt_BR"}, {"C", "it_IT", "it_IT"},
      {nullptr, nullptr, "en_US"},       {nullptr, "C.UTF-8", "en_US"},
  };
  for (const Case& c : cases) {
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_MESSAGES");
    // Each case sets or unsets both variables, because values from the case before would otherwise
    // remain.
    c.lcAll ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
    c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
    EXPECT_EQ(FrameworkWrapper_getCurrentLocale(), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
  }
  ::unsetenv("LC_ALL");
  ::unsetenv("LANG");
}

TEST_F(DeviceFactsTest, DatesAreFormattedInTheLocalZone) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  ::setenv("LC_ALL", "C", 1);
  // The zone must be UTC here, as zones west of it would still show the last day of 1969.
  EXPECT_EQ(FrameworkWrapper_formatTimestampToLocalizedDate(0), "01/01/70");
  // One day plus 3661 seconds is 2 January 1970, 01:01:01.
  const std::string long_ = FrameworkWrapper_formatTimestampToLocalizedDateLong(86400 + 3661);
  EXPECT_NE(long_.find("January 1970"), std::string::npos) << long_;
  EXPECT_NE(long_.find("01:01:01"), std::string::npos) << long_;
  ::unsetenv("LC_ALL");
}

}  // namespace
