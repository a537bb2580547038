/*
 * Turns events of play into achievement progress, kept in a local table and sent to the game
 * service. Most hooks first ask trackedForProfilePlayer, which combines the match conditions with
 * ownership of the unit, and then test category or template. One-off achievements go through
 * unlock; counted ones step the local counter with count and hand the new value to reportProgress.
 * That order matters, because the service is sent the total and not the step.
 */
#include "gamedata/achievements/Achievements.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SocialGamingManager.h"
#include "record/ActionRecorder.h"

namespace dunefront {

namespace fc = qzutil::FrameworkConstants;

namespace {

// The service picks its only module for an empty id.
const std::string kAnyModule;

bool hasCategory(Unit* unit, const char* category) { return unit->getCategoryString() == category; }

// The unit's player is checked for null first; otherwise a unit without a player would match when
// there is no profile player either.
bool ownedByProfilePlayer(Unit* unit) {
  Player* player = unit ? unit->getPlayer() : nullptr;
  return player && player == Utility::getProfilePlayer();
}

}  // namespace

void Achievements::unlock(const std::string& id) {
  AchievementManager::sharedInstance()->unlockAchievement(id);
  qzutil::SocialGamingManager::sharedInstance()->unlockAchievement(id, false, kAnyModule);
}

int Achievements::count(const std::string& id) {
  return AchievementManager::sharedInstance()->incrementAchievement(id);
}

void Achievements::reportProgress(const std::string& id, int value) {
  // An id missing from the local table counts -1; the service takes no negative progress.
  qzutil::SocialGamingManager::sharedInstance()->setAchievementProgress(id, static_cast<unsigned>(std::max(value, 0)),
                                                                        false, kAnyModule);
}

bool Achievements::trackAchievement() {
  // With no context the mode cannot be read, so nothing is tracked.
  Context* root = Utility::getApplicationContext();
  if (!root) return false;
  if (root->getInt("cutscene.mode") == 1) return false;
  const int mode = root->getInt("game.mode");
  if (mode == 2 || mode == 6) return false;
  if (root->getInt("game.tutorial") == 1) return false;
  return !ActionRecorder::sharedInstance()->isReplaying();
}

// Also the null check for the hooks: it is false for a null unit, so they may use the unit once it
// has returned true.
bool Achievements::trackedForProfilePlayer(Unit* unit) { return trackAchievement() && ownedByProfilePlayer(unit); }

void Achievements::onIncreaseXP(int xp) {
  // Rank 6 is the rank "General".
  if (Utility::getRank(xp) >= 6) unlock(fc::ACHIEVEMENT_GENERAL);
}

void Achievements::submitGameScore(int score) {
  // A negative score is raised to 0 before the cast, which would otherwise wrap it to a huge
  // value.
  qzutil::SocialGamingManager::sharedInstance()->sendScore(
      fc::LEADERBOARD_XP, static_cast<unsigned long long>(std::max(score, 0)), kAnyModule);
}

void Achievements::onUnitMoved(Unit* unit) {
  if (trackedForProfilePlayer(unit) && hasCategory(unit, "UNIT_CAT_INFANTRY")) {
    reportProgress(fc::ACHIEVEMENT_MOVE, count(fc::ACHIEVEMENT_MOVE));
  }
}

void Achievements::onUsedFortify(Unit* unit) {
  if (trackedForProfilePlayer(unit)) reportProgress(fc::ACHIEVEMENT_DEFMODE, count(fc::ACHIEVEMENT_DEFMODE));
}

void Achievements::onUseSwitch(Unit* unit) {
  // Both ends of the range count, so templates 4 and 8 qualify.
  if (trackedForProfilePlayer(unit) && inRange(unit->getTemplateID(), 4, 8)) {
    reportProgress(fc::ACHIEVEMENT_CLOUDSNJEEP, count(fc::ACHIEVEMENT_CLOUDSNJEEP));
  }
}

void Achievements::onAbilitiesEngineer(Unit* unit) {
  if (trackedForProfilePlayer(unit) && unit->getTemplateID() == 38) {
    reportProgress(fc::ACHIEVEMENT_ENGINEERING, count(fc::ACHIEVEMENT_ENGINEERING));
  }
}

void Achievements::onTrenchifyUnit(Unit* unit) {
  if (!trackedForProfilePlayer(unit)) return;
  const int templateId = unit->getTemplateID();
  if (inRange(templateId, 4, 8) || inRange(templateId, 34, 38)) {
    reportProgress(fc::ACHIEVEMENT_ENTRENCHED, count(fc::ACHIEVEMENT_ENTRENCHED));
  }
}

void Achievements::onCaptureBuilding(Unit* unit) {
  // No ownership test here, unlike the other unit hooks, so the null check has to be made
  // explicitly.
  if (!unit || !trackAchievement()) return;
  const int templateId = unit->getTemplateID();
  if (templateId == 32 || templateId == 33 || inRange(templateId, 62, 64)) {
    reportProgress(fc::ACHIEVEMENT_CONQUERER, count(fc::ACHIEVEMENT_CONQUERER));
  }
}

void Achievements::onDiscoverEnemy(Unit* unit) {
  if (unit && unit->getAirplaneComp() && trackedForProfilePlayer(unit)) {
    reportProgress(fc::ACHIEVEMENT_EYESINTHESKY, count(fc::ACHIEVEMENT_EYESINTHESKY));
  }
}

void Achievements::onUnitPurchased(Unit* unit) {
  if (trackedForProfilePlayer(unit) && hasCategory(unit, "UNIT_CAT_TANK") && ownsTankSet(unit)) {
    unlock(fc::ACHIEVEMENT_SHAPESNSIZES);
  }
}

// Tells whether the player has at least one active unit of each of seven consecutive templates.
// The unit must have a player, which onUnitPurchased has established before calling.
bool Achievements::ownsTankSet(Unit* unit) {
  const std::string suffix = unit->getPlayer()->getFactionSuffix();
  // Suffix "X" needs templates 40 to 46, suffix "L" needs 10 to 16.
  const int first = suffix == "X" ? 40 : suffix == "L" ? 10 : -1;
  // An unknown faction looks for seven units of template 0, which never form a set of tanks.
  std::vector<int> missing(7, 0);
  if (first >= 0) {
    for (int i = 0; i < 7; ++i) missing[static_cast<size_t>(i)] = first + i;
  }
  for (Unit* owned : unit->getPlayer()->getActiveUnits()) {
    if (!owned) continue;
    auto found = std::find(missing.begin(), missing.end(), owned->getTemplateID());
    // Each unit strikes off at most one entry, so a second unit of template 10 finds nothing left
    // to remove and duplicates cannot complete the set.
    if (found != missing.end()) missing.erase(found);
  }
  return missing.empty();
}

void Achievements::onGlobalAbilityUsed(int abilityType, int templateId, int count) {
  Context* root = Utility::getApplicationContext();
  auto* player = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
  // There is no unit to test, so the active player stands in for the owner and must not be an AI.
  if (!player || player->getIsAI() || !trackAchievement()) return;
  if (abilityType == 0) {
    const UnitData* data = UnitData::get(templateId);
    if (data && !data->airplaneData.empty()) {
      // The class name is needed because the parameter count hides the method of that name.
      reportProgress(fc::ACHIEVEMENT_PARATROOPERS, Achievements::count(fc::ACHIEVEMENT_PARATROOPERS));
    }
    return;
  }
  if (abilityType == 2) {
    int value = 0;
    // Steps the local counter once per count but reports only the final value: a count of 3 makes
    // three steps and one report.
    for (int i = 0; i < count; ++i) value = Achievements::count(fc::ACHIEVEMENT_NOPLACETOHIDE);
    reportProgress(fc::ACHIEVEMENT_NOPLACETOHIDE, value);
  }
}

}  // namespace dunefront
