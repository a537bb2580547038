#pragma once

#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"
#include "platforms/mobile/menulevelselection/levelselection/SelectedFaction.h"

// The single-player level selection: the faction choice first, then the carousel of the chosen
// side or of the tutorials sliding in, Back to the choice and Back again to the main menu. It
// offers the tutorial to a player who has not seen it and continues the last mission on request.
class LevelSelectionSceneSP : public AbstractLevelSelectionScene {
 public:
  enum EntryDirection : int32_t { ENTRY_LEFT = 1, ENTRY_TOP = 2, ENTRY_RIGHT = 3 };

  // Opened with a faction (from the shop or after a match) it starts on that carousel, scrolls
  // to the pending campaign and plays the pending unlock. Autoreleased, or null.
  static LevelSelectionSceneSP* create(int campaignId, int unlockLevelId, SelectedFaction faction,
                                       bool newBackground);

  bool initSceneSP(int campaignId, int unlockLevelId, SelectedFaction faction, bool newBackground);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onBackButtonClicked(MenuButton* button) override;
  void onSelectorShowAnimationFinished() override;
  void onExitAnimationFinished() override;
  void keyBackClicked() override;
  virtual void moveInSelector();

  void onAlliesClicked();
  void onAxiesClicked();
  void onTutorialClicked();
  void onContinueClicked();
  void onTutorialPopupAccept();
  void onTutorialPopupCancel();

  SelectedFaction getSelectedFaction() const { return selectedFaction_; }
  int getPendingCampaignId() const { return pendingCampaignId_; }

 protected:
  LevelSelectionSceneSP() = default;

 private:
  void setSelector();
  void setFactionSelection();
  void displayTutorialPopup();
  void chooseSide(SelectedFaction faction);
  void leaveFactionSelection(SelectedFaction faction, int direction);
  void backToFactionSelection();
  void startFromContinue(int levelId);

  int pendingCampaignId_ = -1;
  int unlockLevelId_ = -1;
  int entryDirection_ = -1;
  bool openFirstPopup_ = false;
  bool leaving_ = false;
  SelectedFaction selectedFaction_ = SELECTED_FACTION_NONE;
};
