#pragma once

#include "math/Size.h"
#include "ui/popups/Popup.h"

// The in-battle menu the HUD's pause button opens. Its pages take turns inside one plate: the
// mission log (or a title), the exit confirmation, the options sliders and the surrender
// confirmation. From here the player goes back to the battle, leaves it for the menus without a
// result, or gives it up as lost.
class PausePopup : public Popup {
 public:
  // Autoreleased, or null. With the flag and no mission started, the main page shows a title
  // instead of an empty mission log. The HUD shows it without grey-out.
  static PausePopup* create(bool showTitleWithoutMissions);
  bool initPausePopup(bool showTitleWithoutMissions);

  // Page switches; each takes the clicked button, which may be null.
  void onMainNodeClicked(MenuButton* button);
  void onMenuClicked(MenuButton* button);
  void onOptionsClicked(MenuButton* button);
  void onSurrenderClicked(MenuButton* button);
  // Leaves the battle: the popup goes, the match hears of the exit, then the menus take over.
  void onExitConfirm(MenuButton* button);
  void onSurrenderConfirm(MenuButton* button);
  // Back to the battle from the main page, else back to the main page. The back key does this.
  void onExitCancel(MenuButton* button);
  // The scene change back to the menu that fits the running match's mode; nothing in the
  // modes that have no way back.
  void handleExitConfirm();
  // The faction page a single-player exit returns to, from the level's first player.
  static int factionSelectionFor(int levelId);

  bool isSurrenderAllowed() const { return surrenderAllowed_; }
  cocos2d::Node* getSettingsNode() const { return settingsNode_; }

 protected:
  PausePopup() = default;

 private:
  void closePlate();
  void setConfirmation(const std::string& key, const cocos2d::Size& dimensions,
                       void (PausePopup::*confirm)(MenuButton*));

  cocos2d::Node* settingsNode_ = nullptr;
  cocos2d::Size labelDimensions_;
  int labelFontSize_ = 12;
  bool surrenderAllowed_ = false;
  bool showTitleWithoutMissions_ = false;
  // Set once the plate starts to close on exit or surrender: the buttons stay live for that
  // moment, and a second press must not leave the battle twice.
  bool leaving_ = false;
};
