#pragma once

#include <map>
#include <string>

#include "scripts/TextParameters.h"

class DataInputStream;
class DataOutputStream;
class ScriptMission;

// The objectives of the running map, by id, with the parameters waiting for the next
// objective's text and the debriefing's medal reward override. One per match: the game scene's
// destructor purges it.
class MissionManager {
 public:
  static MissionManager* sharedInstance();
  // Releases every objective; a later sharedInstance starts empty.
  static void purgeInstance();
  ~MissionManager();

  // Parameters stay for every objective created until the next prepareMissionText.
  void prepareMissionText() { textParameters_.clear(); }
  void addTextParameter(const std::string& name, const std::string& value) { textParameters_.add(name, value); }
  const TextParameters& getTextParameters() const { return textParameters_; }

  // Autoreleased, with a copy of the pending parameters.
  ScriptMission* createMission(int id, bool isPrimary, const std::string& textKey, int factionId) const;
  bool createAndAddMission(int id, bool isPrimary, const std::string& textKey, int factionId);
  // Stores and retains the objective; false, storing nothing, for null or an id already held.
  bool addMission(ScriptMission* mission);
  void removeMission(int id);
  // Null when the map has no objective with that id.
  ScriptMission* getMissionById(int id) const;
  // Every objective, by ascending id; a copy, so a status change may remove objectives.
  std::map<int, ScriptMission*> getMissions() const { return missions_; }
  // True without any primary objective.
  bool allPrimaryMissionsDone() const;
  int getCountStartedMissions() const;
  int getMedalXPOverride() const { return medalXPOverride_; }
  void setMedalXPOverride(int xp) { medalXPOverride_ = xp; }

  void saveMissions(DataOutputStream* out, int version) const;
  // All or nothing: a block whose bytes cannot hold what it names is refused with a log line
  // and nothing is stored. Records with an id already held are dropped.
  bool loadMissions(DataInputStream* in, int version);

 private:
  MissionManager() = default;

  TextParameters textParameters_;
  std::map<int, ScriptMission*> missions_;
  int medalXPOverride_ = -1;
};
