#pragma once

#include "scenes/StandInMenuScene.h"

class MenuBackground;

// StandIn: the main menu as far as the scenes that lead back to it need it: made with the menu's
// three flags, it takes over the shared menu background that the leaving scene hands it.
class MainMenu : public StandInMenuScene {
 public:
  // Autoreleased, or null.
  static MainMenu* create(bool first, bool second, bool third);

  // Re-parents the background without cleanup, so its running actions go on here.
  virtual void setBackground(MenuBackground* background);
  MenuBackground* getBackground() const { return background_; }

 protected:
  MainMenu() = default;

 private:
  MenuBackground* background_ = nullptr;
};
