#pragma once

#include "base/EventKeyboard.h"
#include <ctime>
#include <deque>

#include "2d/Node.h"

class FullscreenOverlay;
class PauseOverlay;
class Popup;
class Subtitle;

// The one node above every scene: the director's notification node, drawn after the running
// scene in every frame (also while the director is paused) and kept when scenes change. It holds
// the player-switch and pause overlays, popups, achievement toasts, the subtitle and the
// cloud-sync indicator, and answers for them whether the scene below may take a tap or the back
// key. It also schedules the daily-reward reminder.
class NotificationManager : public cocos2d::Node {
 public:
  // The slots' tags and z orders; several popups may carry the popup tag at once.
  enum Tag { TAG_OVERLAY = 100, TAG_SUBTITLE = 101, TAG_POPUP = 102, TAG_PAUSE_OVERLAY = 103, TAG_CLOUD_SYNC = 104 };
  enum ZOrder {
    Z_OVERLAY = 0,
    Z_SUBTITLE = 1,
    Z_POPUP = 2,
    Z_CLOUD_SYNC = 3,
    Z_PAUSE_OVERLAY = 100,
    Z_ACHIEVEMENT = 9999
  };

  // Never null; made and attached to the director on first use.
  static NotificationManager* sharedInstance();
  // Detaches the manager from the director and destroys it. A test purges it before its engine
  // goes, as the next engine starts without a notification node.
  static void purgeInstance();
  static bool hasInstance();

  // A null node only empties the slot.
  void setPauseOverlayNode(PauseOverlay* overlay);
  void removePauseOverlayNode() { setPauseOverlayNode(nullptr); }
  void closePauseOverlayNode();
  PauseOverlay* getPauseOverlayNode() const { return pauseOverlay_; }

  void setOverlayNode(FullscreenOverlay* overlay);
  void removeOverlayNode() { setOverlayNode(nullptr); }
  void fadeOutAndRemoveOverlayNode(float seconds);
  FullscreenOverlay* getOverlayNode() const { return overlay_; }

  void setSubtitle(Subtitle* subtitle);
  void removeSubtitle() { setSubtitle(nullptr); }
  Subtitle* getSubtitle() const { return subtitle_; }

  // Shown at once, above any popup already there.
  void displayPopup(Popup* popup);
  // Shown at once when no popup is on screen, else it waits its turn.
  void queuePopup(Popup* popup);
  // A popup has just removed itself: the next queued one comes up once none is left on screen.
  void onDismissedPopup();
  size_t getQueuedPopupCount() const { return queue_.size(); }

  void displayCloudSync(cocos2d::Node* node);

  // The topmost popup, or null (also when the topmost popup-tagged child is no popup).
  Popup* getTopPopup() const;
  // Something other than an achievement toast is shown above the scene.
  bool isActive() const;
  // A popup is shown or waiting.
  bool hasActivePopups() const;
  // True when something above the scene took the back key; the scene acts on it only otherwise.
  bool handleBackKey();
  // The same for Enter (either key), which confirms the topmost popup; other keys are not taken.
  bool handleConfirmKey(cocos2d::EventKeyboard::KeyCode key);

  // Replaces every scheduled local notification by the daily-reward reminder.
  void sendDailyRewardNotifications();
  // Seconds from now to one minute after the next local midnight.
  static int secondsUntilDailyReminder(std::time_t now);

  void update(float dt) override;

 protected:
  NotificationManager() = default;
  ~NotificationManager() override;
  bool init() override;

 private:
  template <typename T>
  void replaceSlot(T*& slot, T* node, int zOrder, int tag, bool cleanup);
  bool hasPopupOnScreen() const;

  PauseOverlay* pauseOverlay_ = nullptr;
  FullscreenOverlay* overlay_ = nullptr;
  Subtitle* subtitle_ = nullptr;
  std::deque<Popup*> queue_;
};
