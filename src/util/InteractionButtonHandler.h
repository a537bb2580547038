#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"

class GlobalHud;

// The per-match keeper of the interaction bar. For now it only holds the tags hidden for every unit,
// which the savegame carries; the bar itself and the event table arrive with the interaction buttons.
class InteractionButtonHandler : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // Returns the existing instance when there is one; the HUD is then ignored.
  static InteractionButtonHandler* create(GlobalHud* hud);
  static InteractionButtonHandler* sharedInstance();
  // Nothing when there is no instance; the game scene calls it when a match is torn down.
  static void purgeInstance();

  void handleEvent(const Message&) override {}

  std::vector<int> getDisabledInteractionButtonTags() const { return disabledTags_; }
  void setDisabledInteractionButtonTags(const std::vector<int>& tags) { disabledTags_ = tags; }

  GlobalHud* getGlobalHud() const { return hud_; }

 private:
  explicit InteractionButtonHandler(GlobalHud* hud) : hud_(hud) {}
  ~InteractionButtonHandler() override = default;

  static InteractionButtonHandler* instance_;
  GlobalHud* hud_ = nullptr;  // not retained: the HUD owns the match's interface
  std::vector<int> disabledTags_;
};
