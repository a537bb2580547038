#pragma once

#include <vector>

#include "CombatJournal.h"

namespace attack {

// The combat journal that also spells out area combats: "event <id> <attacker> [<hit>...] <counter>".
class AoeJournal : public CombatJournal {
 public:
  explicit AoeJournal(const std::vector<int>& events) : CombatJournal(events) {}
  void handleEvent(const Message& message) override;
};

}  // namespace attack
