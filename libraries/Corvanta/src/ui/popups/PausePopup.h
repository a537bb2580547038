#pragma once

#include "ui/popups/Popup.h"

// The in-battle menu the HUD's pause button opens: back to the battle, or out of it to the menus.
// For now only its title page with those two buttons.
class PausePopup : public Popup {
 public:
  // Autoreleased, or null. The HUD shows it without grey-out.
  // The flag picks the title page over the mission log when no mission runs; until the log
  // exists every popup shows the title.
  static PausePopup* create(bool showTitleWithoutMissions);
  bool initPausePopup(bool showTitleWithoutMissions);

  // Leaves the battle: the popup goes, the match hears of the exit, then the menus take over.
  void onExitConfirm(MenuButton* button);
  // The scene change back to the menu that fits the running match's mode; nothing in the
  // modes that have no way back yet.
  void handleExitConfirm();
  // The faction page a single-player exit returns to, from the level's first player.
  static int factionSelectionFor(int levelId);

 protected:
  PausePopup() = default;
};
