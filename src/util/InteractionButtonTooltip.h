#pragma once

#include <cstdint>
#include <string>

#include "ui/Subtitle.h"

// The tag of the interaction button a tooltip explains.
using InteractionCommand = int32_t;

// The subtitle that explains an interaction button; it remembers the button and the unit so the
// subtitle manager can tell which tooltip is up.
class InteractionButtonTooltip : public Subtitle {
 public:
  // Autoreleased, or null when the subtitle cannot be made.
  static InteractionButtonTooltip* create(const std::string& text, InteractionCommand command, int unitId);
  bool initTooltip(const std::string& text, InteractionCommand command, int unitId);

  InteractionCommand getInteractionCommand() const { return command_; }
  int getUnitId() const { return unitId_; }

 protected:
  InteractionButtonTooltip() = default;

 private:
  InteractionCommand command_ = -1;
  int unitId_ = -1;
};
