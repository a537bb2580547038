/*
 * Records an area combat as a single line such as "event 42 M [C N] -", with the hit units in the
 * order the message gives them, and passes other messages to the base journal.
 */
#include "AoeJournal.h"

#include "gameevents/AoeCombatMessage.h"

namespace attack {

void AoeJournal::handleEvent(const Message& message) {
  const auto* area = dynamic_cast<const AoeCombatMessage*>(&message);
  if (!area) {
    CombatJournal::handleEvent(message);
    return;
  }
  std::string entry = "event " + std::to_string(message.getEventID()) + " " + nameOf(area->getActiveUnit()) + " [";
  const std::vector<Unit*> hit = area->getPassiveUnits();
  for (size_t i = 0; i < hit.size(); ++i) entry += (i > 0 ? " " : "") + nameOf(hit[i]);
  entries.push_back(entry + "] " + nameOf(area->getCounterUnit()));
}

}  // namespace attack
