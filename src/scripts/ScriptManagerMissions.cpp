/*
 * Gives a script access to its objectives by number: it creates, reads, changes, announces and
 * removes them through the shared MissionManager. A call looks its mission up afresh and keeps no
 * pointer, so a number may still be used after its mission is gone; a reader then answers -1 and a
 * setter does nothing. The text parameters carry no mission number, so they belong to the manager
 * and not to one mission.
 */
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/MissionMessage.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"

namespace {

// Gives null for a number the manager does not know, which the callers below test for.
ScriptMission* missionById(int id) { return MissionManager::sharedInstance()->getMissionById(id); }

}  // namespace

bool ScriptManager::createMission(int id, bool isPrimary, const std::string& textKey, int factionId) {
  return MissionManager::sharedInstance()->createAndAddMission(id, isPrimary, textKey, factionId);
}

void ScriptManager::prepareMissionText() { MissionManager::sharedInstance()->prepareMissionText(); }

void ScriptManager::addMissionTextParameter(const std::string& name, const std::string& value) {
  MissionManager::sharedInstance()->addTextParameter(name, value);
}

int ScriptManager::getMissionStatus(int id) const {
  ScriptMission* mission = missionById(id);
  // -1 tells the script that the mission does not exist: with no mission 7, getMissionStatus(7)
  // gives -1.
  return mission != nullptr ? mission->getStatus() : -1;
}

void ScriptManager::setMissionStatus(int id, int status) {
  if (ScriptMission* mission = missionById(id)) mission->setStatus(status);
}

int ScriptManager::getMissionProgress(int id) const {
  ScriptMission* mission = missionById(id);
  return mission != nullptr ? mission->getProgress() : -1;
}

void ScriptManager::setMissionProgress(int id, int progress) {
  if (ScriptMission* mission = missionById(id)) mission->setProgress(progress);
}

int ScriptManager::getMaxMissionProgress(int id) const {
  ScriptMission* mission = missionById(id);
  return mission != nullptr ? mission->getMaxProgress() : -1;
}

// Progress and maximum are set independently and are not compared here, so a script may set them
// in either order.
void ScriptManager::setMaxMissionProgress(int id, int maxProgress) {
  if (ScriptMission* mission = missionById(id)) mission->setMaxProgress(maxProgress);
}

void ScriptManager::setMissionXp(int id, int xp) {
  if (ScriptMission* mission = missionById(id)) mission->setXp(xp);
}

void ScriptManager::setMissionReverseCount(int id, bool reverse) {
  if (ScriptMission* mission = missionById(id)) mission->setIsReverseCount(reverse);
}

void ScriptManager::setMissionInfinitCount(int id, bool infinite) {
  if (ScriptMission* mission = missionById(id)) mission->setIsInfinitCount(infinite);
}

void ScriptManager::removeMission(int id) { MissionManager::sharedInstance()->removeMission(id); }

void ScriptManager::showMissionStatus(int id) {
  ScriptMission* mission = missionById(id);
  if (mission == nullptr) return;
  // Keeps the mission alive while the message is handled, since a listener may remove it from the
  // manager; the release below gives the reference back.
  mission->retain();
  GameEventDispatcher::sharedInstance()->sendMessage(MissionMessage(EVENT_MISSION_STATUS_CHANGED, mission));
  mission->release();
}
