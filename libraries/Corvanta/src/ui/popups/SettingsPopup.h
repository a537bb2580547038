#pragma once

#include "ui/popups/OptionsPopup.h"

class BasicSettingsNode;
class MenuButtonSpriteWithLabel;
class RenamePlayerPopup;

// The menus' settings dialog: the volume and speed sliders and the button that opens the
// rename dialog above it.
class SettingsPopup : public OptionsPopup {
 public:
  // Autoreleased, or null.
  static SettingsPopup* create();
  bool initSettingsPopup();

  void onChangeNameButtonClicked(MenuButton* button);
  // Closes with the sliders already dead, so a drag in the closing plate changes nothing.
  virtual void fadeOutAndClose();

  BasicSettingsNode* getSettingsNode() const { return settingsNode_; }
  MenuButtonSpriteWithLabel* getChangeNameButton() const { return changeNameButton_; }
  RenamePlayerPopup* getRenamePopup() const { return renamePopup_; }

 protected:
  SettingsPopup() = default;
  ~SettingsPopup() override;

 private:
  // Closes the block up and centres it when the plate is lower than the sliders' own spacing.
  void fitOnPlate();

  BasicSettingsNode* settingsNode_ = nullptr;
  MenuButtonSpriteWithLabel* changeNameButton_ = nullptr;
  RenamePlayerPopup* renamePopup_ = nullptr;
};
