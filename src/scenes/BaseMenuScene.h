#pragma once

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "gamedata/GameMode.h"

class MenuBackground;
class MenuButton;
class MenuButtonSprite;
class MenuStatusBarTop;
class RankSprite;
class SpriteFrameComponent;

namespace cocos2d {
class ClippingRectangleNode;
class Event;
class EventListenerCustom;
class EventListenerKeyboard;
class Sprite;
}  // namespace cocos2d

// The frame of a full-screen menu: a header that slides down from the top with the rank insignia
// and the status plate, a back button on the left and a shop button on the right that slide in
// from the sides, the shared menu background clipped to the menus' band, the back key, and the
// exit that ends in the main menu or the shop. While such a scene exists the mission sheets are
// loaded. A subclass builds its content after initScene and lowers the UI block once its own
// intro has ended.
class BaseMenuScene : public cocos2d::Scene {
 public:
  enum TargetScene { TARGET_SCENE_MAIN_MENU = 0, TARGET_SCENE_SHOP = 1 };

  static constexpr int kClippingTag = 2256;

  ~BaseMenuScene() override;

  bool initScene(dunefront::GameMode mode, bool withBackButton, bool withShopButton, bool withHeader);
  // Takes the background over from the scene that made this one (or a new one with createNew).
  void setBackground(MenuBackground* background, bool createNew);
  void exitAnimated(TargetScene target);

  void showMenuButton(float delay);
  void hideMenuButton(float delay);
  void showShopButton(float delay);
  void hideShopButton(float delay);
  void setButtonsEnabled(bool enabled);

  // Every node below the given one (not the node itself): at once for a duration of 0, with a
  // fade for a positive one, not at all for a negative one.
  static void fadeToRecursive(cocos2d::Node* node, float opacity, float duration);
  static float getPreferredLevelSelectorHeight();
  static void loadTextures();
  static void unloadTextures();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  virtual void onBackButtonClicked(MenuButton* button);
  virtual void onShopButtonClicked(MenuButton* button);
  virtual void onExitAnimationStart() {}
  virtual void onExitAnimationFinished();
  virtual void introAnimation();
  virtual void exitAnimation();
  virtual void keyBackClicked();
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  virtual void resizeScreen() {}

  TargetScene getExitTarget() const { return exitTarget_; }
  cocos2d::Sprite* getHeader() const { return header_; }
  RankSprite* getRankSprite() const { return rankSprite_; }
  MenuStatusBarTop* getStatusBar() const { return statusBar_; }
  MenuButtonSprite* getBackButton() const { return backButton_; }
  MenuButtonSprite* getShopButton() const { return shopButton_; }
  MenuBackground* getBackground() const { return background_; }
  bool isBackRequested() const { return backRequested_; }

 protected:
  BaseMenuScene() = default;
  // The back button's two looks: the menu icon or the back arrow.
  void showBackIcon(bool back);
  bool hasHeader() const { return withHeader_; }

 private:
  void buildHeader();
  void slideButton(MenuButton* button, float delay, float seconds, float x);

  TargetScene exitTarget_ = TARGET_SCENE_MAIN_MENU;
  dunefront::GameMode gameMode_ = dunefront::GAME_MODE_SINGLE_PLAYER;
  MenuBackground* background_ = nullptr;
  cocos2d::Sprite* header_ = nullptr;
  RankSprite* rankSprite_ = nullptr;
  MenuStatusBarTop* statusBar_ = nullptr;
  MenuButtonSprite* backButton_ = nullptr;
  MenuButtonSprite* shopButton_ = nullptr;
  SpriteFrameComponent* menuIcon_ = nullptr;
  SpriteFrameComponent* backIcon_ = nullptr;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
  cocos2d::ClippingRectangleNode* clippingNode_ = nullptr;
  bool withBackButton_ = false;
  bool withShopButton_ = false;
  bool withHeader_ = false;
  bool firstIntro_ = true;
  bool backRequested_ = false;
};
