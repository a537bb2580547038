/*
 * Runs a test's Lua script against a real match by lending the script and its triggers to the
 * shared level record. startMatch builds the match and saves the record's own values once;
 * setUpHost then writes the test's values and creates the script host, which reads them from the
 * level. restartHost repeats just the host part on the same match. The Lua helpers go through the
 * one LuaEngine instance and the log helpers read the current run_, so these need a started match.
 * TearDown undoes the loan.
 */
#include "ScriptMatch.h"

#include <tolua++.h>

#include <algorithm>

#include "gamedata/LevelData.h"
#include "gameevents/GameEventDispatcher.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaEngine.h"
#include "platform/FileUtils.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"

e2e::MatchOptions ScriptMatch::humanAgainstComputer() {
  e2e::MatchOptions options;
  options.levelId = kLevel;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  return options;
}

// Purges the host while the match it was created with still exists; the match goes last. The level
// is written back only if startMatch got as far as saving it.
void ScriptMatch::TearDown() {
  ScriptManager::purgeInstance();
  TriggerManager::purgeInstance();
  if (levelSaved_) {
    dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevel);
    level->scriptFilename = savedScript_;
    level->triggerData = savedTriggers_;
  }
  run_.reset();
}

bool ScriptMatch::startMatch(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers,
                             bool fromSavegame) {
  // A second match in one test: the first one's host goes before its match, and the level is
  // its own again, so the scene builds no host of the first one's script.
  ScriptManager::purgeInstance();
  run_.reset();
  if (levelSaved_) {
    dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevel);
    level->scriptFilename = savedScript_;
    level->triggerData = savedTriggers_;
  }
  run_ = std::make_unique<e2e::MatchRun>(options_);
  if (!run_->start()) return false;
  cocos2d::FileUtils::getInstance()->addSearchPath(std::string(DF_TEST_SOURCE_DIR) + "/fixtures/");
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevel);
  if (level == nullptr) return false;
  // Taken once per test, so a later start cannot overwrite the originals that TearDown puts back.
  if (!levelSaved_) {
    savedScript_ = level->scriptFilename;
    savedTriggers_ = level->triggerData;
    levelSaved_ = true;
  }
  return setUpHost(script, triggers, fromSavegame);
}

// Needs a startMatch that succeeded: setUpHost uses run_ and the level record without checking
// them.
bool ScriptMatch::restartHost(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers,
                              bool fromSavegame) {
  ScriptManager::purgeInstance();
  return setUpHost(script, triggers, fromSavegame);
}

bool ScriptMatch::setUpHost(const std::string& script, const std::vector<dunefront::LevelDataTrigger>& triggers,
                            bool fromSavegame) {
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevel);
  level->scriptFilename = script;
  level->triggerData = triggers;
  // Cleared first, so that the early return below cannot leave an earlier host's answer standing.
  hostReady_ = false;
  // As the game scene does for a new match: the store from the level, then the host.
  if (!fromSavegame) TriggerManager::sharedInstance()->initWithLevelId(kLevel);
  ScriptManager::createInstanceWithGameScene(run_->match(), fromSavegame);
  ScriptManager* host = ScriptManager::sharedInstance();
  if (host == nullptr) return false;
  // The set-up's answer is not kept by the host; it is read back from what it did.
  const auto receivers = GameEventDispatcher::sharedInstance()->receiversOf(EVENT_TURN_STARTED);
  // The host counts as ready when it is registered for the turn start. The cast compares it as the
  // receiver base, whose address may differ from the host's own.
  hostReady_ = std::find(receivers.begin(), receivers.end(), static_cast<IGameEventReceiver*>(host)) != receivers.end();
  return true;
}

cocos2d::LuaEngine* ScriptMatch::engine() const { return cocos2d::LuaEngine::getInstance(); }

int ScriptMatch::lua(const std::string& code) const { return engine()->executeString(code); }

// The pop leaves the Lua stack as it was found. The object is not retained, so the pointer is good
// only while something else keeps it alive.
void* ScriptMatch::globalObject(const std::string& name) const {
  lua_State* L = engine()->getLuaState();
  lua_getglobal(L, name.c_str());
  void* object = tolua_tousertype(L, -1, nullptr);
  lua_pop(L, 1);
  return object;
}

bool ScriptMatch::start(const std::string& body) {
  // A fresh global name per call: probe1, probe2 and so on.
  const std::string name = "probe" + std::to_string(++probes_);
  lua("function " + name + "(...)\n" + body + "\nend");
  return engine()->executeFunction(name);
}

void ScriptMatch::step(int frames) {
  for (int i = 0; i < frames; ++i) run_->driver()->step();
}

// Searches the whole log of the run, so a line from an earlier step of the test matches too.
bool ScriptMatch::logHas(const std::string& fragment) const {
  const auto& lines = run_->logLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

size_t ScriptMatch::logSize() const { return run_->logLines().size(); }

// `first` counts all log lines, not just the scripts' own: a logSize() taken before an action
// gives what was printed after it. Past the end, the result is empty.
std::vector<std::string> ScriptMatch::logFrom(size_t first) const {
  const auto& lines = run_->logLines();
  std::vector<std::string> tail;
  for (size_t i = first; i < lines.size(); ++i) {
    if (lines[i].rfind("script: ", 0) == 0) tail.push_back(lines[i]);
  }
  return tail;
}

dunefront::LevelDataTrigger ScriptMatch::trigger(int type, const std::string& callback, std::vector<int> params) {
  dunefront::LevelDataTrigger record;
  record.type = type;
  record.callback = callback;
  // Copies at most six values; with fewer, the remaining slots keep the record's defaults.
  for (size_t i = 0; i < params.size() && i < 6; ++i) record.params[i] = params[i];
  return record;
}
