#pragma once

#include <memory>
#include <vector>

#include "gameevents/UnitMessage.h"

class InteractionButton;

// The interaction bar as just shown for a unit: its fixed buttons and its scrolling ones.
class ButtonMessage : public UnitMessage {
 public:
  using ButtonList = std::vector<std::shared_ptr<InteractionButton>>;

  ButtonMessage(GameEvent event, const ButtonList& currentStaticButtons, const ButtonList& currentButtons, Unit* unit)
      : UnitMessage(event, 0, 0, unit), currentStaticButtons_(currentStaticButtons), currentButtons_(currentButtons) {}

  const ButtonList& getCurrentStaticButtons() const { return currentStaticButtons_; }
  const ButtonList& getCurrentButtons() const { return currentButtons_; }

 private:
  ButtonList currentStaticButtons_;
  ButtonList currentButtons_;
};
