#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameobjects/GameObject.h"

namespace cocos2d {
class EventCustom;
class EventListenerCustom;
class LayerColor;
}  // namespace cocos2d
class GameScene;
class GlobalAbilitiesMenu;
class GlobalAbilityManager;
class GlobalHudHandler;
class InfoBar;
class InteractionBar;
class MenuButton;
class Player;
class RessourceBar;
class ReplayCutsceneLayer;
class SubtitleManager;
class Unit;

// The root of the match's head-up display: the menu (pause) button on the left, the end-turn and
// three skip buttons on the right, the resource bar, the info bar, the abilities menu, the
// subtitle line, the replay look and a black layer that covers skips. It decides nothing: its
// controller (GlobalHudHandler) shows, hides, enables and highlights the widgets, each show
// guarded by the widget's enable flag and the controller's state, and its buttons call back into
// the controller. Its context sits between the match's players and the map, so lookups from
// below reach "active.player".
class GlobalHud : public GameObject {
 public:
  // Node tags of the end-turn button's pulse and its return to scale 1.
  static constexpr int kPulseTag = 100;
  static constexpr int kUnpulseTag = 101;
  static constexpr int kSkipLayerZOrder = 1000;
  static constexpr int kReplayLayerZOrder = 10;
  static constexpr int kRightButtonZOrder = 15;
  static constexpr float kSlide = 0.5f;
  // Tag of the slot the mission node takes.
  static constexpr int kMissionNodeSlotTag = 4711;

  // The full HUD with its widgets, bound to the controller; autoreleased, or null.
  static GlobalHud* createWithContext(GameScene* scene, Context* hudContext,
                                      const std::shared_ptr<GlobalHudHandler>& handler);
  // Only the context, the scene link, the subtitles and the mission boxes, no buttons or
  // controller: for the parts that stand a match up without its interface. Autoreleased, or null.
  static GlobalHud* createWithScene(Context* parent, GameScene* scene);

  using GameObject::initWithContext;
  virtual bool initWithContext(GameScene* scene, Context* hudContext, const std::shared_ptr<GlobalHudHandler>& handler);
  virtual InteractionBar* getInteractionBar() const { return interactionBar_; }
  virtual bool isSkipCutsceneButtonEnabled();
  virtual bool isEndTurnButtonEnabled();
  virtual void performSkipCutsceneButtonClick();
  virtual void performSkipReplayButtonClick();
  virtual void fadeOutVisualizations();
  virtual void fadeInVisualizations();
  virtual void setupInteractionBar();
  virtual void setupInfoBar();
  virtual void setupResourceBar(const std::shared_ptr<GlobalHudHandler>& handler);
  virtual void updateInfoBar(Player* player, Unit* unit, bool reposition);
  virtual void updateResourceBar(Player*, bool) {}
  virtual void hideInfoBar(bool animated);
  virtual void showInfoBar();
  virtual void hideResourceBar(bool animated);
  virtual void showResourceBar();
  virtual void hideEndTurnButton(bool animated);
  virtual void showEndTurnButton(bool animated);
  virtual void hideMenuButton(bool animated);
  virtual void showMenuButton(bool animated);
  virtual void hideZoomButtons(bool animated);
  virtual void showZoomButtons(bool animated);
  virtual void hideSkipCutsceneButton(bool animated);
  virtual void showSkipCutsceneButton(bool force, bool animated);
  virtual void hideSkipReplayButton(bool animated);
  virtual void showSkipReplayButton(bool animated);
  virtual void hideSkipAiTurnButton(bool animated);
  virtual void showSkipAiTurnButton(bool animated);
  virtual void disableButtons();
  virtual void enableVisibleButtons();
  virtual void highlightEndTurnButton();
  virtual void unhighlightEndTurnButton(bool animated);
  // Refused while the skip layer is attached: a second skip never stacks a second cover.
  virtual void showAndHideSkipLayer(float fadeIn, std::function<void()> onCovered, float fadeOut,
                                    std::function<void()> onUncovered);
  virtual void showSkipLayer(float fadeIn, std::function<void()> onCovered);
  virtual void hideSkipLayer(float fadeOut, std::function<void()> onUncovered);
  virtual void setEndTurnButtonEnabled(bool enabled) { endTurnEnabled_ = enabled; }
  virtual bool getEndTurnButtonEnabled() { return endTurnEnabled_; }
  virtual void setMenuButtonEnabled(bool enabled) { menuEnabled_ = enabled; }
  virtual bool getMenuButtonEnabled() { return menuEnabled_; }
  virtual void setSkipCutsceneButtonEnabled(bool enabled) { skipCutsceneEnabled_ = enabled; }
  virtual bool getSkipCutsceneButtonEnabled() { return skipCutsceneEnabled_; }
  virtual void setSkipReplayButtonEnabled(bool enabled) { skipReplayEnabled_ = enabled; }
  virtual bool getSkipReplayButtonEnabled() { return skipReplayEnabled_; }
  virtual void setSkipAiTurnButtonEnabled(bool enabled) { skipAiTurnEnabled_ = enabled; }
  virtual bool getSkipAiTurnButtonEnabled() { return skipAiTurnEnabled_; }
  virtual void setZoomButtonsEnabled(bool enabled) { zoomEnabled_ = enabled; }
  virtual bool getZoomButtonsEnabled() { return zoomEnabled_; }
  virtual void setPopupDisplayed(bool displayed) { popupDisplayed_ = displayed; }
  virtual void setPopupFinishedDisplaying(bool finished) { popupFinishedDisplaying_ = finished; }
  virtual void setEndTurnHighlighted(bool highlighted) { endTurnHighlighted_ = highlighted; }
  virtual GameScene* getGameScene() const { return gameScene_; }
  virtual MenuButton* getMenuButton() const { return menuButton_; }
  virtual MenuButton* getEndTurnButton() const { return endTurnButton_; }
  virtual MenuButton* getSkipReplayButton() const { return skipReplayButton_; }
  virtual MenuButton* getSkipCutsceneButton() const { return skipCutsceneButton_; }
  virtual MenuButton* getSkipAiTurnButton() const { return skipAiTurnButton_; }
  virtual RessourceBar* getResourceBar() const { return resourceBar_; }
  virtual InfoBar* getInfoBar() const { return infoBar_; }
  // Made on first use when the HUD was made without its widgets.
  virtual SubtitleManager* getSubtitleManager();
  virtual bool getPopupFinishedDisplaying() { return popupFinishedDisplaying_; }
  virtual void resizeScreen();
  virtual void orientationChange(cocos2d::EventCustom* event);

  // The free-gold item needs the rewarded videos of that one module, and no pass-and-play match
  // or tutorial.
  static bool includesFreeGold(const std::string& moduleType, int gameMode, bool tutorial);

  GlobalAbilitiesMenu* getGlobalAbilityMenu() const { return globalAbilityMenu_; }
  // For the parts that stand a match up without the full HUD; the HUD keeps the menu alive.
  void setGlobalAbilityMenu(GlobalAbilitiesMenu* menu);
  // Empty when the controller is gone.
  std::shared_ptr<GlobalHudHandler> getGlobalHudHandler() const { return handler_.lock(); }
  cocos2d::LayerColor* getSkipLayer() const { return skipLayer_; }
  ReplayCutsceneLayer* getReplayCutsceneLayer() const { return replayLayer_; }
  cocos2d::Node* getMissionNode() const { return missionNodeSlot_; }
  // The controller's state; without a controller, the match's own (a running cut scene, a
  // replaying recorder).
  bool isCutScene() const;
  bool isReplay() const;

 protected:
  GlobalHud();
  ~GlobalHud() override;

  // Shows need a live controller that reports no cut scene and no game over.
  bool controllerAllowsShow() const;

 private:
  MenuButton* makeButton(const char* normal, const char* pressed, const char* selected, const char* icon,
                         const char* iconPressed, float iconShift, void (GlobalHudHandler::*click)(MenuButton*));
  void setupButtons();
  void showButton(MenuButton* button, const cocos2d::Vec2& shown, bool animated);
  void hideButton(MenuButton* button, const cocos2d::Vec2& hidden, bool animated);
  void addListeners();

  MenuButton* menuButton_ = nullptr;
  MenuButton* endTurnButton_ = nullptr;
  // No variant of this game makes the zoom buttons; the wheel and the keys zoom instead.
  MenuButton* zoomInButton_ = nullptr;
  MenuButton* zoomOutButton_ = nullptr;
  MenuButton* skipReplayButton_ = nullptr;
  MenuButton* skipCutsceneButton_ = nullptr;
  MenuButton* skipAiTurnButton_ = nullptr;
  bool endTurnEnabled_ = true;
  bool menuEnabled_ = true;
  bool skipCutsceneEnabled_ = true;
  bool skipReplayEnabled_ = true;
  bool skipAiTurnEnabled_ = false;
  bool zoomEnabled_ = true;
  bool popupDisplayed_ = false;
  bool popupFinishedDisplaying_ = true;
  bool endTurnHighlighted_ = false;
  float bottomInset_ = 0.0f;
  GameScene* gameScene_ = nullptr;
  // Where the interaction bar and the mission node go; empty nodes until those widgets exist.
  InteractionBar* interactionBar_ = nullptr;
  cocos2d::Node* missionNodeSlot_ = nullptr;
  GlobalAbilityManager* globalAbilityManager_ = nullptr;
  GlobalAbilitiesMenu* globalAbilityMenu_ = nullptr;
  SubtitleManager* subtitleManager_ = nullptr;
  RessourceBar* resourceBar_ = nullptr;
  InfoBar* infoBar_ = nullptr;
  ReplayCutsceneLayer* replayLayer_ = nullptr;
  cocos2d::LayerColor* skipLayer_ = nullptr;
  std::weak_ptr<GlobalHudHandler> handler_;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
  cocos2d::EventListenerCustom* orientationListener_ = nullptr;
};
