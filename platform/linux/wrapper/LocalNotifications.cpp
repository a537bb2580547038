/*
 * Keeps scheduled notifications in a process-wide list and works out their sound file, badge and
 * firing time. schedule appends to the list and removeAll empties it and zeroes the badge; nothing
 * here is written to disk.
 */
#include "wrapper/LocalNotifications.h"

#include <ctime>

namespace dfplatform {

namespace {

std::vector<LocalNotifications::Notification>& pending() {
  static std::vector<LocalNotifications::Notification> list;
  return list;
}

int& badgeNumber() {
  static int badge = 0;
  return badge;
}

}  // namespace

std::string LocalNotifications::soundFile(const std::string& soundName) {
  if (soundName.empty()) return "";
  // Any dot counts as an extension: "chime" becomes "chime.aiff", while "chime.wav" stays as it
  // is.
  return soundName.find('.') == std::string::npos ? soundName + ".aiff" : soundName;
}

// With a current badge of 0 and three scheduled notifications, two of them with a badge, the
// result is 3.
int LocalNotifications::nextBadge(int currentBadge, const std::vector<Notification>& scheduled) {
  int badge = currentBadge + 1;
  for (const Notification& n : scheduled) {
    if (n.badge > 0) ++badge;
  }
  return badge;
}

void LocalNotifications::schedule(const std::string& alertText, const std::string& soundName, bool badge,
                                  int delaySeconds, const std::string& data) {
  Notification n;
  n.body = alertText;
  n.sound = soundFile(soundName);
  n.badge = badge ? nextBadge(badgeNumber(), pending()) : 0;
  n.fireAtSeconds = static_cast<long long>(std::time(nullptr)) + delaySeconds;
  n.data = data;
  pending().push_back(n);
}

void LocalNotifications::removeAll() {
  pending().clear();
  badgeNumber() = 0;
}

// This is the live list, so a later schedule or removeAll changes what the caller sees.
const std::vector<LocalNotifications::Notification>& LocalNotifications::scheduled() { return pending(); }

int LocalNotifications::applicationBadge() { return badgeNumber(); }

}  // namespace dfplatform
