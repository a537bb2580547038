/*
 * Writes and reads the script part of a saved game: missions, then triggers, then the host's own
 * state. Both directions work on one stream, so the order of the parts must stay the same in each.
 * A part that cannot be read ends the loading with false.
 */
#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"

bool ScriptManager::saveScriptSection(DataOutputStream* out, int version) {
  MissionManager::sharedInstance()->saveMissions(out, version);
  if (!TriggerManager::sharedInstance()->saveTriggers(*out)) return false;
  if (ScriptManager* host = sharedInstance()) host->save(out);
  // The mission and host parts return nothing that is looked at above, so a failed write in them
  // shows only here.
  return !out->hasFailed();
}

bool ScriptManager::loadScriptSection(DataInputStream* in, int version, GameScene* scene, bool levelHasScript) {
  // The objectives come first, so those the script creates again at its start are dropped in
  // favour of the loaded ones.
  if (!MissionManager::sharedInstance()->loadMissions(in, version)) return false;
  if (!TriggerManager::sharedInstance()->loadTriggers(*in, version)) return false;
  // A level without a script has no host part to read, and no host is created for it.
  if (!levelHasScript) return true;
  // The host must exist before its state can be loaded into it.
  createInstanceWithGameScene(scene, true);
  ScriptManager* host = sharedInstance();
  if (host == nullptr) {
    cocos2d::log("Script section refused: the level's script host could not be set up");
    return false;
  }
  return host->load(in, version);
}
