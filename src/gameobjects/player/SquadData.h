#pragma once

#include <vector>

class Unit;

// One squad of a computer player: its members in order of joining (not held) and how many of
// them it keeps camouflaged and fortified (-1: it does not on its own).
class SquadData {
 public:
  int getCamouflageCount() const { return camouflageCount_; }
  void setCamouflageCount(int count) { camouflageCount_ = count; }
  int getFortifyCount() const { return fortifyCount_; }
  void setFortifyCount(int count) { fortifyCount_ = count; }

  const std::vector<Unit*>& getSquadMembers() const { return members_; }
  // Ignores null and a unit that is already a member.
  void addSquadMember(Unit* unit);
  void removeSquadMember(Unit* unit);

 private:
  int camouflageCount_ = -1;
  int fortifyCount_ = -1;
  std::vector<Unit*> members_;
};
