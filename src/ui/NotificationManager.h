#pragma once

namespace cocos2d {
class Node;
}
class Popup;

// Shows popups and overlays over the running scene, in the director's notification node, which
// stays above every scene and survives scene changes.
class NotificationManager {
 public:
  static NotificationManager* sharedInstance();
  static void purgeInstance();

  // True while a popup or overlay (anything but an achievement notice) is shown.
  bool isActive() const { return active_ || overlayNode_ != nullptr; }
  void setActive(bool active) { active_ = active; }

  // Shows the node above every scene, in place of the overlay shown before; held until removed.
  void setOverlayNode(cocos2d::Node* overlay);
  void removeOverlayNode();
  cocos2d::Node* getOverlayNode() const { return overlayNode_; }
  // The popup drawn on top of the running scene, or null.
  Popup* getTopPopup() const;

 private:
  NotificationManager() = default;
  ~NotificationManager();

  bool active_ = false;
  cocos2d::Node* overlayNode_ = nullptr;
};
