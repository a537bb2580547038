#pragma once

#include "scenes/LoadingScene.h"

// The way back from a match to the menus: one step per frame it swaps the game sounds and sheets
// for the menu's, then fades to the menu that fits the mode of the match that ended.
class LoadingSceneMenu : public LoadingScene {
 public:
  ~LoadingSceneMenu() override;
  enum State {
    kStateEntered = 0,
    kStatePreparing = 1,
    kStateSounds = 3,
    kStateMenuSounds = 4,
    kStateGameSheets = 6,
    kStateMenuSheets = 7,
    kStateLeave = 9,
    kStateDone = 13,
  };

  // Both autoreleased, or null when the scene cannot be set up.
  static LoadingSceneMenu* create(int gameMode, int selectedFaction, int campaignId, int selectedLevel);
  static LoadingSceneMenu* createFromeMPEndscene(bool toMainMenu, bool mainMenuFlag);

  bool initWith(int gameMode, int selectedFaction, int campaignId, int selectedLevel);
  bool initFromMPEndscene(bool toMainMenu, bool mainMenuFlag);

  bool init() override;
  void update(float dt) override;
  void onEnter() override;
  void resizeScreen() override;

  // The menu this scene leads to, made fresh; autoreleased, or null when it cannot be made.
  virtual cocos2d::Scene* createTargetScene() const;
  // The warning shown when no menu at all can be made.
  static constexpr int kErrorTag = 103;

  int getGameMode() const { return gameMode_; }
  int getSelectedFaction() const { return selectedFaction_; }
  int getCampaignId() const { return campaignId_; }
  int getSelectedLevel() const { return selectedLevel_; }
  bool isFromMultiplayerEndScene() const { return fromMultiplayerEndScene_; }

 protected:
  LoadingSceneMenu() = default;

 private:
  void leave();
  void showErrorMessage();

  cocos2d::Sprite* loadingScreenSprite_ = nullptr;
  int gameMode_ = 0;
  int selectedFaction_ = 0;
  int campaignId_ = -1;
  int selectedLevel_ = -1;
  bool toMainMenu_ = true;
  bool fromMultiplayerEndScene_ = false;
  bool mainMenuFlag_ = true;
};
