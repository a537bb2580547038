#pragma once

#include <map>

class ScriptMission;

// The objectives of the running map, by id. Only storing and finding them so far; mission
// scripting creates them from the map's script.
class MissionManager {
 public:
  static MissionManager* sharedInstance();
  // Releases every objective; a later sharedInstance starts empty.
  static void purgeInstance();
  ~MissionManager();

  // Stores and retains the objective; false, storing nothing, for null or an id already held.
  bool addMission(ScriptMission* mission);
  // Null when the map has no objective with that id.
  ScriptMission* getMissionById(int id) const;
  // Every objective, by ascending id.
  const std::map<int, ScriptMission*>& getMissions() const { return missions_; }

 private:
  MissionManager() = default;

  std::map<int, ScriptMission*> missions_;
};
