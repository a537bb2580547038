#pragma once

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "gameevents/IGameEventReceiver.h"
#include "platforms/mobile/menulevelselection/levelselection/SelectedFaction.h"

class MenuBackground;
class MenuButton;
class MenuButtonSprite;
class MenuStatusBarTop;
class ShopScrollLayer;

namespace cocos2d {
class Event;
class EventListenerKeyboard;
class Sprite;
}  // namespace cocos2d

// The shop: the strip of offers under a header with the title and the player's gold, sliding in
// after the transition and out again on Back. It returns where it came from: popped back into
// the running match, or to the level selection of the mode it was opened from, with the menu
// background it was handed.
class ShopScene : public cocos2d::Scene, public IGameEventReceiver {
 public:
  static constexpr float kHeaderHeight = 62.0f;

  // Always the touch-device scene; autoreleased, or null.
  static ShopScene* create(int gameMode, bool fromMatch);
  ~ShopScene() override;

  bool initScene(int gameMode, bool fromMatch);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void handleEvent(const Message& message) override;
  // Does nothing here: only the touch-device scene shows the menus' background.
  virtual void setBackground(MenuBackground* background);
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  // The notification manager has the back key first, so a shown popup closes instead.
  virtual void keyBackClicked();
  virtual void exitAnimated();

  void onBackButtonClicked(MenuButton* button);
  void onExitAnimationFinished();
  void showSelector();
  void onSelectorShowAnimationFinished();

  void setSelectedFaction(SelectedFaction faction) { selectedFaction_ = faction; }
  SelectedFaction getSelectedFaction() const { return selectedFaction_; }
  bool getBackToIngame() const { return backToIngame_; }
  int getGameMode() const { return gameMode_; }
  void setButtonsEnabled(bool enabled);
  void updateFromProfile();
  // Pauses the sound for one of the shop's own sheets (the offer wall) until the shop is left.
  void holdSoundPause();

  cocos2d::Sprite* getHeader() const { return header_; }
  cocos2d::Sprite* getTitle() const { return title_; }
  ShopScrollLayer* getPager() const { return pager_; }
  MenuButtonSprite* getBackButton() const { return backButton_; }
  MenuStatusBarTop* getStatusBar() const { return statusBar_; }
  MenuBackground* getBackground() const { return background_; }

 protected:
  ShopScene() = default;
  static cocos2d::Size window();

  MenuBackground* background_ = nullptr;

 private:
  int heldSoundPauses_ = 0;
  // Over a match the menus' sheets are gone; the shop brings what it draws from them and takes
  // it away again.
  void borrowSheets();
  void buildHeader(const cocos2d::Size& win);
  void buildCorners(const cocos2d::Size& win);
  void dressBackButton(const cocos2d::Size& win);

  cocos2d::Sprite* header_ = nullptr;
  cocos2d::Sprite* title_ = nullptr;
  ShopScrollLayer* pager_ = nullptr;
  MenuButtonSprite* backButton_ = nullptr;
  MenuStatusBarTop* statusBar_ = nullptr;
  int gameMode_ = 3;
  SelectedFaction selectedFaction_ = static_cast<SelectedFaction>(0);
  bool backToIngame_ = false;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  std::vector<std::string> borrowedSheets_;
};
