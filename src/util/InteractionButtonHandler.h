#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

class GlobalHud;
class InteractionBar;
class Unit;

// The per-match controller that keeps the interaction bar in step with the game: selections,
// the ends of unit actions and popups show, refresh or hide it; the mission script's enable,
// disable and highlight requests reach the buttons here; the two transform keys go to the switch
// buttons on screen; and the tags hidden for every unit travel with the savegame. Script
// requests only mark a refresh, which the per-frame update applies once, a frame later.
class InteractionButtonHandler : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // Returns the existing instance when there is one; the HUD is then ignored.
  static InteractionButtonHandler* create(GlobalHud* hud);
  static InteractionButtonHandler* sharedInstance();
  // Nothing when there is no instance; the game scene calls it when a match is torn down.
  static void purgeInstance();

  void handleEvent(const Message& message) override;
  void update(float dt);

  // Shows the bar for the unit unless another unit is the selected one.
  void updateInteractionButtons(Unit* unit, bool unused = false);
  void showInteractionButtons(Unit* unit);
  void hideInteractionButtons();

  // The tags hidden for every unit; lists of single units are not saved.
  std::vector<int> getDisabledInteractionButtonTags() const;
  void setDisabledInteractionButtonTags(const std::vector<int>& tags);

  void startHighlightingInteractionButton(int tag);
  void stopHighlightingInteractionButton(int tag);
  // The buttons' default mode switch, with argument 2 fixed at 0 and the event optional.
  void changeInteractionButtonModeTo(bool enable, Unit* unit, int mode, bool sendEvent);

  GlobalHud* getGlobalHud() const { return hud_; }
  InteractionBar* getInteractionBar() const;
  bool isRefreshPending() const { return refreshPending_; }

  static constexpr int kHighlightActionTag = 100;

 private:
  explicit InteractionButtonHandler(GlobalHud* hud) : hud_(hud) {}
  ~InteractionButtonHandler() override;
  void init();

  bool inReplay() const;
  bool inTutorial() const;
  void onSelectionChanged(const Message& message);
  void onCombatFinished(const Message& message);
  void onAreaCombatFinished(const Message& message);
  void onHiddenTagRequest(const Message& message);
  void giveTransformKeys(const Message& message);

  static InteractionButtonHandler* instance_;
  GlobalHud* hud_ = nullptr;  // not retained: the HUD owns the match's interface
  bool refreshPending_ = false;
  // Kept while no bar exists, so a savegame read before the HUD is complete loses nothing.
  std::vector<int> pendingDisabledTags_;
};
