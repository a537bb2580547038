#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ScriptMatch.h"

class Player;
class Unit;

// Units of level 90001.
namespace level90001 {
constexpr int kSupplyTruck = 6;    // side 0, supplies
constexpr int kInfantry = 3;       // side 0, at (3, 5)
constexpr int kRifles = 4;         // side 0, at (3, 7)
constexpr int kTank = 5;           // side 0, at (4, 6)
constexpr int kComputerUnit = 10;  // side 1, at (11, 6)
constexpr int kComputerMortar = 13;
constexpr int kNeutral = 15;       // no owner
constexpr int kTransporter = 16;   // no owner, with a cargo hold, at (9, 4)
}  // namespace level90001

// A match of level 90001 with the task fixture mission: its callbacks say "done <name>".
class ScriptTaskMatch : public ScriptMatch {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The mission the match runs, a name below the fixtures of the test's own folder.
  virtual std::string missionScript() const { return "tasks.lua"; }

  static Unit* unit(int id);
  // The lines the script said while `act` ran, without the "script: " prefix.
  std::vector<std::string> said(const std::function<void()>& act);
  std::vector<std::string> saidSince(size_t mark) const;
  // 0 plays every animation at once; 1 at its normal speed.
  static void setAnimationSpeed(float speed);
  // Makes the computer side the active player (or side 0 again), as the turn cycle does.
  void setComputerTurn(bool computer);
  // Steps until the script said `line`; false when `frames` ran out first.
  bool stepUntilSaid(const std::string& line, int frames);
  // The ids of the running tasks, in table order.
  static std::vector<std::string> taskIds();

 private:
  float savedSpeed_ = 0;
};
