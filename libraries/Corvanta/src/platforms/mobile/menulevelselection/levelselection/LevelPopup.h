#pragma once

#include "2d/Sprite.h"
#include "gamedata/GameMode.h"
#include "scenes/StartSettings.h"
#include "ui/VolumeSlider.h"

namespace cocos2d {
class Label;
}
namespace dunefront {
class LevelData;
}
class FactionSelector;
class MenuButton;
class MenuButtonSprite;
class NumberLabel;

enum LevelPopupResult {
  LEVEL_POPUP_RESULT_CANCEL = 0,
  // Continue the level's savegame when it has one, else start it.
  LEVEL_POPUP_RESULT_PLAY = 1,
  // Start anew with getStartSettings(); the popup stays open so the owner can confirm first.
  LEVEL_POPUP_RESULT_RESTART = 2,
};

// The expanded mission panel a campaign page opens over a tapped level button: briefing image,
// name, briefing text, medal, and Back, Play and (with a savegame) Restart. Pass-and-play and
// online matches get a second page: the start gold or the side to play. It starts nothing itself:
// it reports the choice to its owner and hands out the settings the level is to start with.
class LevelPopup : public cocos2d::Sprite, public VolumeSliderDelegate {
 public:
  using ResultSelector = void (cocos2d::Ref::*)(LevelPopupResult);

  static constexpr float FADE_SECONDS = 0.2f;
  static constexpr int SLIDER_PRIORITY = -99999;

  // Autoreleased; null, with a log line naming the level, for an unknown level or campaign, a
  // level without players, a mode other than 0, 2 and 3, or an online level with fewer than two
  // sides to choose from.
  static LevelPopup* createWithLevelId(int levelId, dunefront::GameMode mode, cocos2d::Ref* target,
                                       ResultSelector selector);
  bool initWithLevelId(int levelId, dunefront::GameMode mode, cocos2d::Ref* target, ResultSelector selector);
  ~LevelPopup() override;

  void open();
  void close();
  bool isOpen() const { return open_; }
  void setEnabled(bool enabled);
  int getLevelId() const;
  StartSettings getStartSettings() const { return startSettings_; }
  void showMultiplayerSettings(bool show);
  bool isShowingMultiplayerSettings() const { return settingsShown_; }
  void onPlayClickedNullptr() { onPlayClicked(nullptr); }
  int convertSliderToGoldValue(float value) const;

  void onCancelClicked(MenuButton* button);
  void onPlayClicked(MenuButton* button);
  void onRestartClicked(MenuButton* button);

  void onValueChanged(VolumeSlider* slider) override;
  void onFinishedDrag(VolumeSlider* slider) override;
  void onFinishedButtonPress(VolumeSlider* slider, qzutil::InputTypes::KeyCodes key) override;

  cocos2d::Label* getNameLabel() const { return nameLabel_; }
  // The label itself when the name fits, else the marquee that scrolls it.
  cocos2d::Node* getNameNode() const { return nameNode_; }
  cocos2d::Label* getBriefingLabel() const { return briefingLabel_; }
  cocos2d::Sprite* getBriefingImage() const { return briefingImage_; }
  cocos2d::Sprite* getMedal() const { return medal_; }
  MenuButtonSprite* getBackButton() const { return backButton_; }
  MenuButtonSprite* getPlayButton() const { return playButton_; }
  MenuButtonSprite* getRestartButton() const { return restartButton_; }
  VolumeSlider* getGoldSlider() const { return goldSlider_; }
  NumberLabel* getGoldNumber() const { return goldNumber_; }
  cocos2d::Label* getGoldCaption() const { return goldCaption_; }
  FactionSelector* getFactionSelector() const { return factionSelector_; }

 protected:
  LevelPopup() = default;

 private:
  void addChildren(bool perfect, bool savegame);
  void placeName(bool perfect);
  // Moves the gold caption and amount above the slider when they do not fit beside it.
  void fitGoldRow();
  MenuButtonSprite* makeButton(const std::string& frame, const std::string& icon,
                               void (LevelPopup::*onClick)(MenuButton*));
  void report(LevelPopupResult result);
  void reportRestart();
  void showMultiplayerSettingsFinshed();
  void onCloseActionFinished();
  bool goldAdjustable() const;

  dunefront::LevelData* levelData_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  ResultSelector selector_ = nullptr;
  cocos2d::Label* nameLabel_ = nullptr;
  cocos2d::Label* briefingLabel_ = nullptr;
  cocos2d::Label* goldCaption_ = nullptr;
  NumberLabel* goldNumber_ = nullptr;
  MenuButtonSprite* backButton_ = nullptr;
  MenuButtonSprite* playButton_ = nullptr;
  MenuButtonSprite* restartButton_ = nullptr;
  VolumeSlider* goldSlider_ = nullptr;
  FactionSelector* factionSelector_ = nullptr;
  StartSettings startSettings_{dunefront::GAME_MODE_ONLINE_TURN_BASED, 0, -1, 0, std::string(), 0};
  bool open_ = false;
  bool multiplayer_ = false;
  bool settingsShown_ = false;
  cocos2d::Node* nameNode_ = nullptr;
  cocos2d::Sprite* briefingImage_ = nullptr;
  cocos2d::Sprite* medal_ = nullptr;
};
