#pragma once

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "util/MyMultiplayerDelegate.h"
#include "util/MySocialgamingDelegate.h"

namespace cocos2d {
class Event;
class EventListenerCustom;
class EventListenerKeyboard;
class Node;
class Sprite;
}  // namespace cocos2d

class MainMenuButton;
class MenuBackground;
class MenuButton;
class MenuButtonSprite;

// The scene the player lands on after start-up and between matches: the logo, the campaign
// button, the popups due on entry, the first-time rename prompt and the hand-over to the level
// selection of the chosen mode. The touch-device menu builds the rest on top of it.
class MainMenu : public cocos2d::Scene, public MyMultiplayerDelegate, public MySocialgamingDelegate {
 public:
  static constexpr float kEnableDelay = 1.5f;
  static constexpr float kSkipEnableDelay = 0.25f;
  static constexpr float kOnlineToggleSeconds = 0.715f;
  static constexpr float kDailyPopupDelay = 1.0f;

  // The first flag has no effect; skip intro shows the menu at once; with own background the
  // menu makes its animated desert, otherwise the caller hands one over. Autoreleased, or null.
  static MainMenu* create(bool first, bool skipIntro, bool ownBackground);
  ~MainMenu() override;

  bool initMenu(bool first, bool skipIntro, bool ownBackground);

  virtual void openTBMPMenuNullptr();
  virtual void setBackground(MenuBackground* background);
  virtual void fadeOutMenuAndStartMode(MenuButton* button);
  virtual void openTBMPMenu(MenuButton* button);
  virtual void showNextPopup();
  virtual void introAnimationStart(bool onlineOpen);
  virtual void introAnimationSkip();
  virtual void onClickedStart();
  virtual void onKeyReleased(cocos2d::EventKeyboard::KeyCode key, cocos2d::Event* event);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  static void fadeInEaseSineIn(cocos2d::Node* node, float delay, float duration, float scale);
  static void fadeInEaseSineOut(cocos2d::Node* node, float delay, float duration, float scale);
  static void fadeOutEaseSineOut(cocos2d::Node* node, float delay, float duration, float scale);
  static void wobbleNode(cocos2d::Node* node);
  static void buttonIntroAnimation(MenuButtonSprite* button, float y, float delay);

  void enableButtons();
  void onOpenTBMPMenuFinished();
  void showRenamePopup();
  void popupClosed();
  void onClickedMenu(MenuButton* button);
  void keyBackClicked();
  void manageDailyPopup();
  void showDailyRewardPopup();
  void onDailyRewardFinished();
  void quit();

  cocos2d::Sprite* getLogo() const { return logo_; }
  MenuBackground* getBackground() const { return background_; }
  MainMenuButton* getCampaignButton() const { return campaignButton_; }
  cocos2d::Node* getOnlineSubmenu() const { return onlineSubmenu_; }
  int getSelectedMode() const { return selectedMode_; }
  bool isDailyPopupPending() const { return dailyPopupPending_; }
  bool isTransitionFinished() const { return transitionFinished_; }

 protected:
  MainMenu() = default;

  // Forgets a closing submenu; the node itself fades out on its own.
  void setOnlineSubmenu(cocos2d::Node* submenu);
  void setSelectedMode(int mode) { selectedMode_ = mode; }
  void takeBackground(MenuBackground* background) { background_ = background; }
  // The menu's own holds on the shared input block, given back on exit.
  void block();
  void unblock();
  // Places every part for the window's visible size: at the start and again on every resize,
  // so a window dragged or switched to full screen keeps the menu inside its frame.
  virtual void layoutForWindow();

 private:
  cocos2d::Sprite* logo_ = nullptr;
  MenuBackground* background_ = nullptr;
  cocos2d::Node* onlineSubmenu_ = nullptr;
  MainMenuButton* campaignButton_ = nullptr;
  int selectedMode_ = 0;
  bool dailyPopupPending_ = false;
  bool transitionFinished_ = false;
  float logoTargetScale_ = 1.0f;
  MenuButton* pendingButton_ = nullptr;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
  int heldBlocks_ = 0;
};
