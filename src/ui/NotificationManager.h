#pragma once

// Shows popups and overlays over the running scene. Only what the map input reads of it so far:
// whether a popup or overlay is up.
class NotificationManager {
 public:
  static NotificationManager* sharedInstance();
  static void purgeInstance();

  // True while a popup or overlay (anything but an achievement notice) is shown.
  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }

 private:
  NotificationManager() = default;
  bool active_ = false;
};
