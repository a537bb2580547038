#include <ctime>

#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "ui/NotificationManager.h"

namespace {
constexpr int kAfterMidnightSeconds = 60;
}  // namespace

int NotificationManager::secondsUntilDailyReminder(std::time_t now) {
  std::tm midnight{};
  localtime_r(&now, &midnight);
  midnight.tm_mday += 1;
  midnight.tm_hour = 0;
  midnight.tm_min = 0;
  midnight.tm_sec = 0;
  // The flag of "now" would put the reminder an hour off on a day the clocks change: the
  // calendar decides whether that midnight is in daylight-saving time.
  midnight.tm_isdst = -1;
  const std::time_t next = std::mktime(&midnight);
  return static_cast<int>(std::difftime(next, now) + kAfterMidnightSeconds);
}

void NotificationManager::sendDailyRewardNotifications() {
  qzutil::Framework::removeAllNotifications();
  qzutil::Framework::scheduleNotification(qzutil::Language::getString("T_APPNAME"),
                                          qzutil::Language::getString("T_DAILY_REWARD_NOTIFICATION"),
                                          secondsUntilDailyReminder(std::time(nullptr)), "", true);
}
