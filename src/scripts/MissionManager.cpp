#include "scripts/MissionManager.h"

#include "scripts/ScriptMission.h"

namespace {

MissionManager* instance = nullptr;

}  // namespace

MissionManager* MissionManager::sharedInstance() {
  if (!instance) instance = new MissionManager();
  return instance;
}

void MissionManager::purgeInstance() {
  delete instance;
  instance = nullptr;
}

MissionManager::~MissionManager() {
  for (auto& entry : missions_) entry.second->release();
}

bool MissionManager::addMission(ScriptMission* mission) {
  if (!mission || missions_.count(mission->getId()) != 0) return false;
  mission->retain();
  missions_[mission->getId()] = mission;
  return true;
}

ScriptMission* MissionManager::getMissionById(int id) const {
  auto found = missions_.find(id);
  return found == missions_.end() ? nullptr : found->second;
}
