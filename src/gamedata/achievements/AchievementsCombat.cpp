/*
 * Scores attacks and kills made by the profile player's units. onUnitAttacked filters out events
 * that earn nothing, passes a dead target to onKill and then counts the attack itself for gun
 * units. In onKill the checks are independent, so one kill can advance several achievements.
 * Template ids are tested in pairs 30 apart, such as 17 and 47, the same offset as between the two
 * tank sets in ownsTankSet.
 */
#include "gamedata/AchievementManager.h"
#include "gamedata/IncrementalAchievementData.h"
#include "gamedata/achievements/Achievements.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/FrameworkConstants.h"

namespace dunefront {

namespace fc = qzutil::FrameworkConstants;

namespace {

bool isGunCategory(Unit* unit) {
  const std::string category = unit->getCategoryString();
  return category == "UNIT_CAT_ARTILLERY" || category == "UNIT_CAT_ANTIAIR";
}

int distance(Unit* a, Unit* b) {
  return PathFinder::getDistance(a->getMapPositionX(), a->getMapPositionY(), b->getMapPositionX(),
                                 b->getMapPositionY());
}

// Killed from within the range the target could not fire into. A target without a weapon
// against the attacker has no such range.
bool killedPointBlank(Unit* attacker, Unit* target) {
  if (!isGunCategory(target)) return false;
  AttackComponent* weapon = target->getCombatComp(attacker);
  // The limit is inclusive: with a minimum range of 2, a kill from distance 2 counts and one from
  // 3 does not.
  return weapon && distance(attacker, target) <= weapon->getMinFiringRange();
}

}  // namespace

void Achievements::onUnitAttacked(Unit* attacker, Unit* target, bool withoutAttacker) {
  if (!trackAchievement() || withoutAttacker || !attacker || !target) return;
  if (!trackedForProfilePlayer(attacker)) return;
  // The target must already be marked dead when this hook is called, or the kill goes uncounted.
  if (target->isDead()) onKill(attacker, target);
  // Counts every tracked attack by a gun unit, whether or not it killed.
  if (isGunCategory(attacker)) reportProgress(fc::ACHIEVEMENT_HEAVYIMPACT, count(fc::ACHIEVEMENT_HEAVYIMPACT));
}

// Relies on onUnitAttacked for its preconditions: both units are non-null and the attacker has a
// player, which the leader loop uses unchecked.
void Achievements::onKill(Unit* attacker, Unit* target) {
  const int attackerTemplate = attacker->getTemplateID();
  const int targetTemplate = target->getTemplateID();
  if (targetTemplate == 17 || targetTemplate == 47) unlock(fc::ACHIEVEMENT_KINGSLAYER);
  if (attackerTemplate == 17 || attackerTemplate == 47) {
    reportProgress(fc::ACHIEVEMENT_LEADEXAMPLE, count(fc::ACHIEVEMENT_LEADEXAMPLE));
  }
  if (attacker->getAirplaneComp() && (attackerTemplate == 31 || attackerTemplate == 61)) {
    unlock(fc::ACHIEVEMENT_BOMBCARPET);
  }
  if (killedPointBlank(attacker, target)) unlock(fc::ACHIEVEMENT_POINTBLANK);
  if ((inRange(attackerTemplate, 27, 29) || inRange(attackerTemplate, 57, 59)) && target->getAirplaneComp()) {
    reportProgress(fc::ACHIEVEMENT_DOGFIGHTER, count(fc::ACHIEVEMENT_DOGFIGHTER));
  }
  if ((attackerTemplate == 16 || attackerTemplate == 46) && target->getCategoryString() == "UNIT_CAT_TANK") {
    // Counted past the unlock as well; the entry holds at its target.
    auto* trophy = AchievementManager::sharedInstance()->getAchievementByID<IncrementalAchievementData>(
        fc::ACHIEVEMENT_HUNTINGTROPHY);
    // If the table has no entry of this type for the id, neither the step nor the report is made.
    if (trophy) {
      trophy->incrementValue();
      reportProgress(fc::ACHIEVEMENT_HUNTINGTROPHY, trophy->getCurrentValue());
    }
  }
  if (attackerTemplate == 23 || attackerTemplate == 24 || attackerTemplate == 53 || attackerTemplate == 54) {
    reportProgress(fc::ACHIEVEMENT_ANTILANDAIR, count(fc::ACHIEVEMENT_ANTILANDAIR));
  }
  for (Unit* leader : attacker->getPlayer()->getLeaderUnits()) {
    LeaderUnitComponent* command = leader ? leader->getLeaderUnitComp() : nullptr;
    // Skipping the attacker's own template keeps a leader from inspiring itself; it also rules out
    // other leaders of that template. A leader without a tile has no place to measure from.
    if (!command || !leader->getCurrentTile() || leader->getTemplateID() == attackerTemplate) continue;
    if (distance(leader, attacker) <= command->getRadius()) {
      // Inside the loop, so a kill within reach of two leaders counts twice.
      reportProgress(fc::ACHIEVEMENT_INSPIRED, count(fc::ACHIEVEMENT_INSPIRED));
    }
  }
}

}  // namespace dunefront
