#pragma once

#include <functional>

#include "ui/buttons/components/ButtonComponent.h"

class MenuButton;

// Lets the game switch single buttons off: a blocked button refuses presses, and a press that
// was under way when the block began ends in the blocked-click callback instead of a click.
// Blocked by its own flag, or, when it consults the list, while BlockButtonManager lists the
// button's tag (the mission script's blocked interaction buttons).
class BlockGameButtonComponent : public ButtonComponent {
 public:
  using BlockedCallback = std::function<void(MenuButton*)>;

  // Autoreleased; hand it to the button with addBlockComponent.
  static BlockGameButtonComponent* create(MenuButton* button, bool consultList, BlockedCallback onBlockedClick);
  bool initBlock(MenuButton* button, bool consultList, BlockedCallback onBlockedClick);

  bool isBlocked() const;
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool getBlocked() const { return blocked_; }
  void onBlockedClick(MenuButton* button) const;

  void onFocusGained() override {}
  void onHoover() override {}
  void onFocusLost(bool) override {}
  void onClicked() override {}
  void onRemovedFromButton() override { button_ = nullptr; }

 private:
  BlockGameButtonComponent() : ButtonComponent(0) {}

  BlockedCallback onBlockedClick_;
  MenuButton* button_ = nullptr;
  bool blocked_ = false;
  bool consultBlockedList_ = true;
};
