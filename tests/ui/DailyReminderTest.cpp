/*
 * Checks when the daily reminder fires and that scheduling it clears what was scheduled before.
 * The first test switches the process time zone for each case and compares the delay in seconds
 * with a worked value. The second sends the real reminder and compares it with bounds taken from
 * the clock before and after the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "UiStage.h"
#include "qzutil/Language.h"
#include "ui/NotificationManager.h"
#include "wrapper/LocalNotifications.h"

namespace {

// The time zone for one test, put back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    const char* saved = std::getenv("TZ");
    // Remembers whether TZ was set at all, because unset and empty mean different things. The text
    // is copied, since setenv may overwrite what getenv returned.
    hadValue_ = saved != nullptr;
    if (hadValue_) saved_ = saved;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (hadValue_) {
      ::setenv("TZ", saved_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the zone a second time, possibly after another scope had changed it.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadValue_ = false;
  std::string saved_;
};

// A local wall-clock time in the current zone.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // The C library counts years from 1900 and months from 0, so July 2026 becomes 126 and 6.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value makes mktime work out from the zone whether summer time applies.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// The reminder fires one minute after the next local midnight, also on the days the clocks change.
TEST(DailyReminderTest, TheDelayEndsAMinuteAfterTheNextLocalMidnight) {
  struct Case {
    const char* zone;
    int year, month, day, hour, minute, second;
    int delay;
  };
  // Each delay is the time left to midnight plus 60: 23:59:30 gives 30 + 60 = 90. At midnight
  // itself the following one counts, so a normal day gives 86400 + 60. The short day gives 82800 +
  // 60 and the long one 90000 + 60. The zone rules are spelled out, so no zone database is needed.
  const Case cases[] = {
      {"UTC", 2026, 6, 10, 23, 59, 30, 90},
      {"UTC", 2026, 6, 10, 0, 0, 0, 86460},
      {"UTC", 2026, 12, 31, 12, 0, 0, 43260},  // into the next year
      {"UTC", 2028, 2, 28, 23, 0, 0, 3660},    // a leap day follows
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 7, 1, 23, 59, 30, 90},
      // The clocks go forward: a 23-hour day.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 3, 29, 0, 0, 0, 82860},
      // The clocks go back: a 25-hour day.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 10, 25, 0, 0, 0, 90060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month) + "/" + std::to_string(c.day) + " " +
                 std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
    // Must come before localTime, which reads the time in the current zone. The old zone is back
    // at the end of each round.
    ScopedTimeZone zone(c.zone);
    const std::time_t now = localTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(NotificationManager::secondsUntilDailyReminder(now), c.delay);
  }
}

TEST(DailyReminderTest, TheReminderReplacesEveryScheduledNotification) {
  dftest::UiStage stage;
  // The list is shared by the whole process, so leftovers are removed first.
  dfplatform::LocalNotifications::removeAll();
  dfplatform::LocalNotifications::schedule("older", "", false, 30, "data");
  dfplatform::LocalNotifications::schedule("oldest", "", true, 60, "");

  const std::time_t before = std::time(nullptr);
  NotificationManager::sharedInstance()->sendDailyRewardNotifications();
  const std::time_t after = std::time(nullptr);

  const auto& scheduled = dfplatform::LocalNotifications::scheduled();
  // Stops the test here if the list is empty, before its first entry is read.
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].body, qzutil::Language::getString("T_DAILY_REWARD_NOTIFICATION"));
  EXPECT_TRUE(scheduled[0].data.empty());
  EXPECT_TRUE(scheduled[0].sound.empty());
  EXPECT_EQ(scheduled[0].badge, 0);
  // The delay shrinks as the day goes on, so the later clock value gives the lower bound and the
  // earlier one the upper. For 23:00:00 and 23:00:01 the delays are 3660 and 3659, which allows
  // 00:00:58 to 00:01:02 around the expected 00:01:00.
  EXPECT_GE(scheduled[0].fireAtSeconds, before + NotificationManager::secondsUntilDailyReminder(after) - 1);
  EXPECT_LE(scheduled[0].fireAtSeconds, after + NotificationManager::secondsUntilDailyReminder(before) + 1);
  dfplatform::LocalNotifications::removeAll();
}

}  // namespace
