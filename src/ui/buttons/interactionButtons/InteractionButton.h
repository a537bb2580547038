#pragma once

#include <functional>
#include <memory>

class MenuButtonToggleSprite;

// A HUD button seen as an interaction: active while its toggle is on. Holds the button.
class InteractionButton {
 public:
  using Callback = std::function<void()>;

  InteractionButton(MenuButtonToggleSprite* button, Callback onActivate, Callback onDeactivate);
  ~InteractionButton();
  InteractionButton(const InteractionButton&) = delete;
  InteractionButton& operator=(const InteractionButton&) = delete;

  MenuButtonToggleSprite* getButton() const { return button_; }
  bool isActive() const;
  // Turns an inactive button on and runs the activate callback; the flag is kept for the
  // animated form, which this button does not have.
  void activate(bool animated);
  // Turns an active button off and runs the deactivate callback; an inactive one stays as it is.
  void reset(bool animated);

 private:
  MenuButtonToggleSprite* button_;
  Callback onActivate_;
  Callback onDeactivate_;
};
