#pragma once

#include <memory>
#include <string>

#include "gameevents/IGameEventReceiver.h"

class GlobalHud;
class HexMap;
class MenuButton;
class Player;
class TouchNode;

// The controller of the in-game HUD: turns the match's events into HUD operations (which bars
// and buttons show during the player's turn, a computer's turn, a replay, a cut scene, a popup and
// after the game is over), keeps the resource bar in step with the active player's gold, drives
// the free-gold item, and carries out the HUD buttons' clicks. The game scene holds it shared; the
// HUD holds it weakly and binds its buttons to the virtual operations below.
class GlobalHudHandler : public IGameEventReceiver, public std::enable_shared_from_this<GlobalHudHandler> {
 public:
  // Tags of the controller's delayed actions on the HUD node.
  static constexpr int kReplayIntroTag = 76598;
  static constexpr int kAdRetryTag = 5836;
  static constexpr int kAdClickBlockTag = 98763219;
  static constexpr float kAdRetryDelay = 300.0f;
  static constexpr float kWheelZoomStep = 0.05f;

  // Registered with the game-event dispatcher; empty when it cannot be made.
  static std::shared_ptr<GlobalHudHandler> create();
  GlobalHudHandler() = default;
  ~GlobalHudHandler() override;
  GlobalHudHandler(const GlobalHudHandler&) = delete;
  GlobalHudHandler& operator=(const GlobalHudHandler&) = delete;

  void handleEvent(const Message& message) override;
  virtual void resetInteractionButtonStates();
  virtual void onZoomInPressed(MenuButton* button);
  virtual void onZoomInReleased(MenuButton* button);
  virtual void onZoomOutPressed(MenuButton* button);
  virtual void onZoomOutReleased(MenuButton* button);
  virtual void zoomIn(float step);
  virtual void zoomOut(float step);
  virtual bool isGameOver();
  // Game over masks both.
  virtual bool isReplay();
  virtual bool isCutScene();
  virtual void showShopPopup(const std::string& text);
  virtual void onPauseClicked(MenuButton* button);
  virtual void onSkipReplayClicked(MenuButton* button);
  virtual void onSkipCutsceneClicked(MenuButton* button);
  virtual void onSkipAiTurnClicked(MenuButton* button);
  virtual void onEndTurnClicked(MenuButton* button);
  virtual void onPrizePoolItemClicked(TouchNode* node);
  virtual void openShopFromGoldBar(TouchNode* node);
  virtual void OnAdColonyBarClicked(TouchNode* node);
  virtual bool init();

  // Retains the HUD and releases the previous one.
  void setGlobalHud(GlobalHud* hud);
  GlobalHud* getGlobalHud() const { return hud_; }
  void requestRewardInterstitial();
  void showPrizePoolPopup();
  void unblockAdColonyBarClick() { adClickBlocked_ = false; }
  void onGoldPurchased();
  void onGoldCanceled() {}
  bool isAdColonyClickBlocked() const { return adClickBlocked_; }

 private:
  void onGameStarted();
  void onReplayStart(const Message& message);
  void onReplayFinished();
  void onCutsceneStarted(const Message& message);
  void onCutsceneStopped(const Message& message);
  void onTurnStarted();
  void onAiCalculationFinished();
  void onPopupShown();
  void onPopupDismissed();
  void onSelectionChanged(const Message& message);
  void onGameOver();
  void onGold(const Message& message, bool local);
  void onAdDismissed();
  void onAdFailed();
  void onRewardedAdFinished();
  void onMouseWheel(const Message& message);
  void onButtonEvent(GameEvent event);
  void showAbilitiesMenu(bool shown);
  Player* activePlayer() const;
  void adjustAbilityPrices();
  void fadeOutVisualizationsAfter(float delay);
  void refreshBarFrom(Player* player);
  // Input that a skipped computer turn switched off comes back here, whatever the skip's state.
  static void enableInput();

  HexMap* map_ = nullptr;
  GlobalHud* hud_ = nullptr;
  bool gameOver_ = false;
  bool replay_ = false;
  bool cutScene_ = false;
  bool adClickBlocked_ = false;
};
