#pragma once

#include "ui/popups/Popup.h"

// StandIn: the toast announcing an unlocked achievement, lying above the game without making it
// modal. Only the type so far.
class AchievementPopup : public Popup {
 public:
  // Autoreleased.
  static AchievementPopup* create() {
    auto* toast = new AchievementPopup();
    toast->init();
    toast->autorelease();
    return toast;
  }

 protected:
  AchievementPopup() = default;
};
