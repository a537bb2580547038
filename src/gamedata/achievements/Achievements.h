#pragma once

#include <string>

class GameScene;
class Unit;

namespace dunefront {

// The moments of play that can earn an achievement. Each hook tests its condition, steps the
// local achievement table and then reports the same step to the game service, so that the two
// stay in step. No state of its own.
class Achievements {
 public:
  // Whether this match earns progress at all: not in pass-and-play, mode 6, the tutorial, a
  // cutscene or the replay of a recorded turn.
  static bool trackAchievement();

  static void onIncreaseXP(int xp);
  static void onFinishMap(GameScene* scene, bool won);
  static void submitGameScore(int score);
  static void onUnitMoved(Unit* unit);
  // withoutAttacker: an airstrike hit, with no attacking unit.
  static void onUnitAttacked(Unit* attacker, Unit* target, bool withoutAttacker);
  static void onUsedFortify(Unit* unit);
  static void onUseSwitch(Unit* unit);
  static void onAbilitiesEngineer(Unit* unit);
  static void onTrenchifyUnit(Unit* unit);
  // unit: the captured building; the caller has checked who captured it.
  static void onCaptureBuilding(Unit* unit);
  // A unit of the local side saw an enemy for the first time.
  static void onDiscoverEnemy(Unit* unit);
  static void onUnitPurchased(Unit* unit);
  // templateId and count are -1 where the ability has none.
  static void onGlobalAbilityUsed(int abilityType, int templateId, int count);
  static void outputAllAchievementIds() {}

 private:
  static bool inRange(int value, int low, int high) { return value >= low && value <= high; }
  static void unlock(const std::string& id);
  // The counter after the step.
  static int count(const std::string& id);
  static void reportProgress(const std::string& id, int value);
  static bool trackedForProfilePlayer(Unit* unit);
  static void onKill(Unit* attacker, Unit* target);
  static bool ownsTankSet(Unit* unit);
};

}  // namespace dunefront
