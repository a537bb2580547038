#pragma once

#include "scenes/StandInMenuScene.h"

class MenuBackground;

// StandIn: the main menu as far as the scenes around it need it: made with the menu's three
// flags, it takes over the shared menu background that the leaving scene hands it, and opens the
// level selection of each mode, handing the background on.
class MainMenu : public StandInMenuScene {
 public:
  // Autoreleased, or null.
  static MainMenu* create(bool first, bool second, bool third);

  // Re-parents the background without cleanup, so its running actions go on here.
  virtual void setBackground(MenuBackground* background);
  MenuBackground* getBackground() const { return background_; }
  // The campaign, pass-and-play and online buttons, in that order.
  const std::vector<MenuButton*>& getModeButtons() const { return modeButtons_; }

 protected:
  MainMenu() = default;

 private:
  void addModeButtons();
  void openMode(int mode);

  MenuBackground* background_ = nullptr;
  std::vector<MenuButton*> modeButtons_;
};
