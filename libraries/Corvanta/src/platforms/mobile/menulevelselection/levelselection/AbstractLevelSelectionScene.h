#pragma once

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "gamedata/GameMode.h"
#include "scenes/StartSettings.h"

namespace cocos2d {
class EventListenerKeyboard;
class Sprite;
}  // namespace cocos2d
class AbstractLevelSelectorNode;
class MenuBackground;
class MenuButton;
class MenuStatusBarTop;
class RankSprite;
class SpriteFrameComponent;

// The common base of the level-selection screens of every game mode. It frames the mode's
// content (the carousel, or in single player the faction choice in front of it) with the shared
// menu background, a header with the player's standing, darkened corners, the back and shop
// buttons and the page arrows; it slides that frame in and out, hands the background on to the
// next menu scene, keeps the mission sheets loaded while a level selection is shown, routes the
// back key, and is the one way a chosen level leaves the menus.
class AbstractLevelSelectionScene : public cocos2d::Scene {
 public:
  enum TargetScene : int32_t { TARGET_SCENE_MAIN_MENU = 0, TARGET_SCENE_SHOP = 1 };

  static constexpr float kHeaderHeight = 62.0f;
  static constexpr float kButtonRowFromTop = 31.0f;
  static constexpr float kArrowOffset = 176.5f;
  static constexpr int kBackKeyPriority = 1;

  ~AbstractLevelSelectionScene() override;

  bool initScene(dunefront::GameMode mode);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  dunefront::GameMode getGameMode() const { return gameMode_; }
  bool isSingleplayerMode() const { return gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER; }
  // The lobby mode starts its matches elsewhere, so it is not one of these.
  bool isMultiplayerMode() const {
    return gameMode_ == dunefront::GAME_MODE_PASS_AND_PLAY || gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  }

  int getLevelButtonCount() const { return levelButtonCount_; }
  void incLevelButtonCount() { ++levelButtonCount_; }

  // True fades both arrows out, false fades in those the carousel's position allows.
  virtual void updateArrows(bool fadeOut);
  // The savegame of slot 0 through the loading scene after a 1 s fade; false, and nothing
  // changed, without a savegame or when the loading scene cannot be made.
  virtual bool continueLevel(int levelId);
  // A new game; a savegame of the level is removed only once the new game's loading scene exists,
  // so a failure leaves the save and the scene as they were.
  virtual bool startLevel(int levelId, const StartSettings& startSettings);
  virtual void showSelector();
  virtual void hideSelector();
  virtual void onBackButtonClicked(MenuButton* button);
  virtual void onShopButtonClicked(MenuButton* button);
  virtual void onSelectorShowAnimationFinished();
  virtual void onExitAnimationStart();
  virtual void onExitAnimationFinished();
  virtual void keyBackClicked();
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event);
  virtual void loadTextures();
  virtual void unloadTextures();

  void enableSelector();
  void disableSelector();
  void moveToCampaignPosition(int index, bool openPopup);
  void exitAnimated(TargetScene target);
  // Takes over a background without cleanup, so its actions keep running here; with createNew a
  // fresh one replaces the argument.
  void setBackground(MenuBackground* background, bool createNew);
  void reInitArrows();
  void showMenuButton(float delay);
  void hideMenuButton(float delay);
  void showShopButton(float delay);
  void hideShopButton(float delay);
  void setButtonsEnabled(bool enabled);
  void setLevelSelectorNode(AbstractLevelSelectorNode* node);
  void setFactionSelectionNode(cocos2d::Node* node);

  AbstractLevelSelectorNode* getLevelSelectorNode() const { return levelSelectorNode_; }
  cocos2d::Node* getFactionSelectionNode() const { return factionSelectionNode_; }
  MenuBackground* getSharedBackground() const { return sharedBackground_; }
  MenuButton* getBackButton() const { return backButton_; }
  MenuButton* getShopButton() const { return shopButton_; }
  cocos2d::Sprite* getHeader() const { return header_; }
  cocos2d::Sprite* getLeftArrow() const { return leftArrow_; }
  cocos2d::Sprite* getRightArrow() const { return rightArrow_; }
  int getLeftArrowState() const { return leftArrowState_; }
  int getRightArrowState() const { return rightArrowState_; }
  RankSprite* getRankSprite() const { return rankSprite_; }
  MenuStatusBarTop* getStatusBar() const { return statusBar_; }
  SpriteFrameComponent* getMenuIcon() const { return menuIcon_; }
  SpriteFrameComponent* getBackIcon() const { return backIcon_; }

  // The attention pulse of level buttons: up to 1.07 and back, 1 s each way, for ever.
  static void wobbleNode(cocos2d::Node* node);
  static float getPreferredLevelSelectorHeight();

 protected:
  AbstractLevelSelectionScene() = default;

  // Hands the shared background to the next menu scene and shows it at once.
  void leaveTo(cocos2d::Scene* next);
  void fadeInArrow(cocos2d::Sprite* arrow, int& state);
  void fadeOutArrow(cocos2d::Sprite* arrow, int& state);
  void moveButton(MenuButton* button, float delay, float x);
  void showIcon(bool backIcon);

  bool showSelectorOnEnter_ = true;
  TargetScene exitTarget_ = TARGET_SCENE_MAIN_MENU;
  dunefront::GameMode gameMode_ = dunefront::GAME_MODE_ONLINE_TURN_BASED;
  cocos2d::Sprite* header_ = nullptr;
  RankSprite* rankSprite_ = nullptr;
  cocos2d::Sprite* leftArrow_ = nullptr;
  cocos2d::Sprite* rightArrow_ = nullptr;
  AbstractLevelSelectorNode* levelSelectorNode_ = nullptr;
  // The faction choice of single player, shown in front of the carousel; see FactionPage.
  cocos2d::Node* factionSelectionNode_ = nullptr;
  MenuButton* backButton_ = nullptr;
  MenuButton* shopButton_ = nullptr;
  MenuStatusBarTop* statusBar_ = nullptr;
  SpriteFrameComponent* menuIcon_ = nullptr;
  SpriteFrameComponent* backIcon_ = nullptr;
  MenuBackground* sharedBackground_ = nullptr;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  int leftArrowState_ = 0;
  int rightArrowState_ = 0;
  int levelButtonCount_ = 0;
  bool firstEntry_ = true;
  bool texturesLoaded_ = false;
};
