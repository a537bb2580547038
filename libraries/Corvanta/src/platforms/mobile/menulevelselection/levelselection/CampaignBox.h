#pragma once

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "gamedata/CampaignData.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"

class AbstractLevelSelectionScene;
class LevelButton;
class MenuButton;
class PlayMoreButton;
class Popup;

// One page of the campaign carousel: the campaign's plate with headline, title, picture and a row
// of at most five level buttons. The page decides which levels are locked and which buttons pulse,
// plays a newly unlocked level's animation once it is in front, and turns the level popup's answer
// into starting or continuing the level, asking first before a savegame is overwritten. The same
// class serves as the page that advertises the family's other games.
class CampaignBox : public cocos2d::Sprite {
 public:
  static constexpr int MAX_LEVEL_BUTTONS = 5;
  static constexpr float BUTTON_FADE_SECONDS = 0.2f;

  // unlockLevelId names the level the last game unlocked, which is revealed with an animation;
  // -1 for none. Null, with a log line, when the plate cannot be made.
  static CampaignBox* createWithData(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene,
                                     int unlockLevelId);
  // The play-more page from the shared menu record; null, with a log line, without its plate.
  static CampaignBox* createPlayMore(AbstractLevelSelectionScene* scene);
  bool initWithData(const dunefront::CampaignData& campaign, AbstractLevelSelectionScene* scene, int unlockLevelId);
  bool initPlayMore(AbstractLevelSelectionScene* scene);
  ~CampaignBox() override;

  void onEnter() override;
  void update(float dt) override;
  // The page's own opacity; setting it reaches every descendant, popup included.
  GLubyte getOpacity() const override;
  void setOpacity(GLubyte opacity) override;

  void onLevelButtonClicked(MenuButton* button);
  void onPopupResult(LevelPopupResult result);
  void openFirstPopup();
  void closePopup();
  bool isPopupOpen() const;

  void displayConfirmPopup(int levelId);
  void restartCurrentLevel();
  void onConfirmCanceled();

  int getCampaignId() const { return campaign_.id; }

  // What the page keeps of its campaign record (the record itself owns level data and stays in
  // the table).
  struct Campaign {
    int id = 0;
    bool unlockedByDefault = false;
    bool isMultiplayer = false;
    std::string nameKey;
    std::string descriptionKey;
    std::string image;
    std::vector<int> levelIds;
  };
  void onFocusGained();
  void onFocusLost();
  bool isFocused() const { return focused_; }
  void unlockLevelAnimated();
  void stopButtonActions();
  void startButtonActions();
  void playPlayMoreAnimation(cocos2d::Ref* sender);
  void onCheatButtonClicked(MenuButton* button);

  const std::vector<LevelButton*>& getLevelButtons() const { return levelButtons_; }
  const std::vector<PlayMoreButton*>& getPlayMoreButtons() const { return playMoreButtons_; }
  LevelPopup* getLevelPopup() const { return levelPopup_; }
  Popup* getConfirmPopup() const { return confirmPopup_; }
  bool isUnlockedByDefault() const { return unlockedByDefault_; }
  int getUnlockIndex() const { return unlockIndex_; }
  cocos2d::Sprite* getHeadline() const { return headline_; }
  // The title label itself, or the marquee that scrolls it.
  cocos2d::Node* getTitleNode() const { return titleNode_; }
  cocos2d::Sprite* getPicture() const { return picture_; }

 protected:
  CampaignBox() = default;

 private:
  bool isCampaignLocked() const;
  bool isLevelLocked(int levelId) const;
  bool shouldPulse(int levelId, int sceneButtonIndex, bool locked) const;
  void addHeadline(const std::string& frame);
  void addTitle(const std::string& text, bool alwaysScroll);
  void addPicture();
  void addLevelButtons();
  void layOutLevelButtons();
  void layOutPlayMoreButtons();
  void showLevelButtons();
  void forgetConfirmPopup();
  dunefront::GameMode gameMode() const;

  std::vector<LevelButton*> levelButtons_;
  std::vector<PlayMoreButton*> playMoreButtons_;
  AbstractLevelSelectionScene* scene_ = nullptr;
  LevelPopup* levelPopup_ = nullptr;
  Campaign campaign_;
  int restartLevelId_ = 0;
  int unlockIndex_ = -1;
  bool focused_ = false;
  bool unlockedByDefault_ = false;
  int unlockLevelId_ = -1;
  // The scene-wide number of the first level button, so a later recount keeps the tutorial rule.
  int firstButtonIndex_ = 0;
  cocos2d::Sprite* headline_ = nullptr;
  cocos2d::Node* titleNode_ = nullptr;
  cocos2d::Sprite* picture_ = nullptr;
  // Held so that a page that goes away first can close the question it asked.
  Popup* confirmPopup_ = nullptr;
};
