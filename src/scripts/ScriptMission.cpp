#include "scripts/ScriptMission.h"

ScriptMission* ScriptMission::create(int id) {
  auto* mission = new ScriptMission();
  mission->id_ = id;
  mission->autorelease();
  return mission;
}
