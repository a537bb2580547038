#pragma once

#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

// Small rules several orders share, kept in one place so they cannot drift apart.
namespace order_rules {

// A skipping AI hurries its units, so each step is followed by a skip task.
inline bool aiSkipping(const Unit* unit) {
  const auto* ai = dynamic_cast<const AiPlayer*>(unit->getPlayer());
  return ai && ai->IsSkipping();
}

// Whether the unit's form at switchIndex may be switched to this turn; a negative index has none.
inline bool switchAllowedNow(Unit* unit, int switchIndex) {
  SwitchComponent* form = unit->getSwitchComp(switchIndex);
  return form && form->getHasAllowedState(0);
}

}  // namespace order_rules
