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
class FactionSelectionNode;
class MenuBackground;
class MenuButton;
class MenuStatusBarTop;
class RankSprite;
class SpriteFrameComponent;

// The common base of the level-selection screens of every game mode: the game-mode queries, the
// running count that numbers level buttons across the scene (so neighbouring buttons look
// different even across pages), and the one way a chosen level leaves the menus, starting anew or
// from its savegame through the game's loading scene. The screen's frame, carousel and navigation
// belong to the subclasses.
class AbstractLevelSelectionScene : public cocos2d::Scene {
 public:
  enum TargetScene : int32_t { TARGET_SCENE_MAIN_MENU = 0, TARGET_SCENE_SHOP = 1 };

  ~AbstractLevelSelectionScene() override;

  bool initScene(dunefront::GameMode mode);

  dunefront::GameMode getGameMode() const { return gameMode_; }
  bool isSingleplayerMode() const { return gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER; }
  // The lobby mode starts its matches elsewhere, so it is not one of these.
  bool isMultiplayerMode() const {
    return gameMode_ == dunefront::GAME_MODE_PASS_AND_PLAY || gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  }

  int getLevelButtonCount() const { return levelButtonCount_; }
  void incLevelButtonCount() { ++levelButtonCount_; }

  virtual void updateArrows(bool /*animated*/) {}
  // The savegame of slot 0 through the loading scene after a 1 s fade; false, and nothing
  // changed, without a savegame or when the loading scene cannot be made.
  virtual bool continueLevel(int levelId);
  // A new game; a savegame of the level is removed only once the new game's loading scene exists,
  // so a failure leaves the save and the scene as they were.
  virtual bool startLevel(int levelId, const StartSettings& startSettings);
  virtual void showSelector() {}
  virtual void hideSelector() {}
  virtual void onBackButtonClicked(MenuButton* /*button*/) {}
  virtual void onShopButtonClicked(MenuButton* /*button*/) {}
  virtual void onSelectorShowAnimationFinished() {}
  virtual void onExitAnimationStart() {}
  virtual void onExitAnimationFinished() {}
  virtual void keyBackClicked() {}
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode /*key*/, cocos2d::Event* /*event*/) {}
  virtual void loadTextures() {}
  virtual void unloadTextures() {}

  void setButtonsEnabled(bool enabled);

  // The attention pulse of level buttons: up to 1.07 and back, 1 s each way, for ever.
  static void wobbleNode(cocos2d::Node* node);
  static float getPreferredLevelSelectorHeight();

 protected:
  AbstractLevelSelectionScene() = default;

  bool showSelectorOnEnter_ = true;
  TargetScene exitTarget_ = TARGET_SCENE_MAIN_MENU;
  dunefront::GameMode gameMode_ = dunefront::GAME_MODE_ONLINE_TURN_BASED;
  cocos2d::Sprite* header_ = nullptr;
  RankSprite* rankSprite_ = nullptr;
  cocos2d::Sprite* leftArrow_ = nullptr;
  cocos2d::Sprite* rightArrow_ = nullptr;
  AbstractLevelSelectorNode* levelSelectorNode_ = nullptr;
  FactionSelectionNode* factionSelectionNode_ = nullptr;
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
};
