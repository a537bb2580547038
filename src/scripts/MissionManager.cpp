/*
 * Holds the objectives in a map ordered by id, owning one reference to each, and saves and loads
 * them as one block. addMission takes the reference; removeMission and the destructor give it
 * back. saveMissions and loadMissions must keep the same field order.
 */
#include "scripts/MissionManager.h"

#include <vector>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/ScriptMission.h"

namespace {

MissionManager* instance = nullptr;

// id, status, progress, target, xp, rank, an empty key, the two counter flags and the count.
constexpr size_t kSmallestRecord = 4 + 1 + 2 + 2 + 4 + 1 + 4 + 1 + 1 + 1;

}  // namespace

MissionManager* MissionManager::sharedInstance() {
  if (!instance) instance = new MissionManager();
  return instance;
}

// Pointers obtained from sharedInstance earlier are invalid afterwards. Clearing the variable lets
// the next call build a new manager.
void MissionManager::purgeInstance() {
  delete instance;
  instance = nullptr;
}

MissionManager::~MissionManager() {
  for (auto& entry : missions_) entry.second->release();
}

ScriptMission* MissionManager::createMission(int id, bool isPrimary, const std::string& textKey, int factionId) const {
  return ScriptMission::createByFactory(id, isPrimary, textKey, textParameters_.values(), factionId);
}

// When the id is taken, the new objective is never retained, so the autorelease pool disposes of
// it.
bool MissionManager::createAndAddMission(int id, bool isPrimary, const std::string& textKey, int factionId) {
  return addMission(createMission(id, isPrimary, textKey, factionId));
}

bool MissionManager::addMission(ScriptMission* mission) {
  if (!mission || missions_.count(mission->getId()) != 0) return false;
  mission->retain();
  missions_[mission->getId()] = mission;
  return true;
}

// Erases the entry before releasing, so the map never holds a pointer to an objective that the
// release may have destroyed.
void MissionManager::removeMission(int id) {
  auto found = missions_.find(id);
  if (found == missions_.end()) return;
  ScriptMission* mission = found->second;
  missions_.erase(found);
  mission->release();
}

ScriptMission* MissionManager::getMissionById(int id) const {
  auto found = missions_.find(id);
  return found == missions_.end() ? nullptr : found->second;
}

bool MissionManager::allPrimaryMissionsDone() const {
  for (const auto& entry : missions_) {
    if (entry.second->getIsPrimary() && entry.second->getStatus() != ScriptMission::kCompleted) return false;
  }
  return true;
}

// Counts every status other than kNotStarted, so completed objectives are included.
int MissionManager::getCountStartedMissions() const {
  int count = 0;
  for (const auto& entry : missions_) {
    if (entry.second->getStatus() != ScriptMission::kNotStarted) ++count;
  }
  return count;
}

void MissionManager::saveMissions(DataOutputStream* out, int version) const {
  out->writeInt32(medalXPOverride_);
  out->writeInt32(static_cast<int>(missions_.size()));
  for (const auto& entry : missions_) entry.second->write(out, version);
}

bool MissionManager::loadMissions(DataInputStream* in, int version) {
  const int medalOverride = in->readInt32();
  const int count = in->readInt32();
  // Tested before the count is used, since a short read makes both numbers meaningless.
  if (in->hasFailed()) {
    cocos2d::log("Mission block refused: its head is cut short");
    return false;
  }
  // Limits the count before anything is created. The smallest record is 21 bytes, so 100 remaining
  // bytes allow at most 100 / 21 = 4 objectives and a count of 5 is refused. Dividing avoids the
  // overflow that multiplying the count could cause.
  if (count > 0 && static_cast<size_t>(count) > in->getRemaining() / kSmallestRecord) {
    cocos2d::log("Mission block refused: %d objectives cannot fit the %zu bytes left", count, in->getRemaining());
    return false;
  }
  // Collects the records first, so a failure at the third of five leaves the map and the override
  // unchanged.
  std::vector<ScriptMission*> read;
  for (int i = 0; i < count; ++i) {
    ScriptMission* mission = ScriptMission::create(-1);
    if (!mission->read(in, version)) {
      cocos2d::log("Mission block refused at objective %d of %d", i + 1, count);
      return false;
    }
    read.push_back(mission);
  }
  // Reached only after every record was read. The map is not cleared, so objectives already held
  // stay.
  medalXPOverride_ = medalOverride;
  for (ScriptMission* mission : read) addMission(mission);
  return true;
}
