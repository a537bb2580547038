#pragma once

#include <functional>
#include <utility>

class MenuButtonToggleSprite;

// Holds a button back while the game forbids it: a blocked button's click goes to the blocked
// handler and leaves the button's state alone.
class BlockGameButtonComponent {
 public:
  using BlockedHandler = std::function<void(MenuButtonToggleSprite*)>;

  BlockGameButtonComponent(bool blocked, BlockedHandler onBlocked)
      : blocked_(blocked), onBlocked_(std::move(onBlocked)) {}

  bool isBlocked() const { return blocked_; }
  void setBlocked(bool blocked) { blocked_ = blocked; }
  void onBlockedClick(MenuButtonToggleSprite* button) const {
    if (onBlocked_) onBlocked_(button);
  }

 private:
  bool blocked_;
  BlockedHandler onBlocked_;
};
