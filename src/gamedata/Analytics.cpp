/*
 * Turns game events into named analytics reports and passes them to one current sink. Gameplay
 * reports (abilities, moves, kills, units) first ask gameplaySuppressed and are dropped if it says
 * so; map, multiplayer, purchase and view reports go out regardless. The sink and the replay query
 * are shared by the whole program and can be exchanged at run time. Unknown values are reported
 * under placeholder names instead of being left out.
 */
#include "gamedata/Analytics.h"

#include "core/Context.h"
#include "gamedata/AnalyticsSink.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/CCSingleton.h"
#include "qzutil/StrUtil.h"

namespace dunefront {

namespace {

// Adapts the framework's manager to the sink interface, filling the manager's additional last
// argument with an empty string.
class ManagerSink : public AnalyticsSink {
 public:
  void enterView(const std::string& view) override { manager()->enterView(view, ""); }
  void logEvent(const std::string& event, const std::string& parameter, int value) override {
    manager()->logEvent(event, parameter, value, "");
  }

 private:
  // The singleton is fetched at each report, so building the global managerSink does not create
  // the manager.
  static qzutil::AnalyticsManager* manager() {
    return qzutil::CCSingleton<qzutil::AnalyticsManager, false>::sharedInstance();
  }
};

ManagerSink managerSink;
// Null selects managerSink. A sink set here is not owned, so it must outlive its use or be reset
// to null first.
AnalyticsSink* sink = nullptr;
std::function<bool()> replaying;

AnalyticsSink& currentSink() { return sink ? *sink : managerSink; }

const char* moveTypeName(MoveType type) {
  switch (type) {
    case MOVE_TYPE_CHARGE_ONLY:
      return "chargeOnly";
    case MOVE_TYPE_WITHOUT_CHARGE:
      return "withoutCharge";
    case MOVE_TYPE_SWITCHED:
      return "switched";
  }
  // Reached by a value outside the enum, for example one cast from an int.
  return "wrongType";
}

const char* killTypeName(KillType type) {
  switch (type) {
    case KILL_TYPE_NORMAL:
      return "normalAttack";
    case KILL_TYPE_SUPPRESSION:
      return "suppressionAttack";
    case KILL_TYPE_LEADER:
      return "leaderAttack";
    case KILL_TYPE_AOE:
      return "aoeAttack";
  }
  return "wrongType";
}

// Only destroyed units are reported separately for the computer player. Move and kill modes have
// reports of their own and give "NONE" here.
const char* unitEventName(UnitEventMode mode, bool computer) {
  switch (mode) {
    case UNIT_EVENT_PURCHASED:
      return "Purchased";
    case UNIT_EVENT_GLOBAL_ABILITY:
      return "GlobalAbilities";
    case UNIT_EVENT_DESTROYED:
      return computer ? "DestroyedAi" : "Destroyed";
    case UNIT_EVENT_BUILD:
      return "Build";
    default:
      return "NONE";
  }
}

// The trucks that carry infantry or tow guns, of both sides.
bool isSwitchTransport(int templateId) {
  return templateId == 18 || templateId == 19 || templateId == 48 || templateId == 49;
}

}  // namespace

void Analytics::setSink(AnalyticsSink* newSink) { sink = newSink; }

void Analytics::setReplayQuery(std::function<bool()> isReplaying) { replaying = std::move(isReplaying); }

void Analytics::enterView(const std::string& view) { currentSink().enterView(view); }

void Analytics::logEvent(const std::string&, const std::string& event, const std::string& parameter, int value) {
  currentSink().logEvent(event, parameter, value);
}

// Any one of three states suppresses a report: a cut scene, a running replay, or the tutorial. The
// tutorial setting counts in single player only, so a value left set does not silence other modes.
bool Analytics::gameplaySuppressed(GameMode mode) {
  Context* context = Utility::getApplicationContext();
  if (context->getInt("cutscene.mode") == 1) return true;
  if (replaying && replaying()) return true;
  return mode == GAME_MODE_SINGLE_PLAYER && context->getInt("game.tutorial") != 0;
}

// Uses the part of the level name before the first "-" as the map name. An unknown level, or a
// name that yields no pieces, is reported by number, so level 7 becomes "MAP_7".
std::string Analytics::getMapName(int levelId) {
  const std::string fallback = "MAP_" + std::to_string(levelId);
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (!level) return fallback;
  std::vector<std::string> pieces;
  qzutil::StrUtil::split(level->name, "-", pieces, false);
  return pieces.empty() ? fallback : pieces.front();
}

void Analytics::enterGameView(int levelId, GameMode mode) {
  // The prefix keeps views of turn-based online games apart from other views of the same map.
  const std::string prefix = mode == GAME_MODE_ONLINE_TURN_BASED ? "TBMP_" : "";
  enterView(prefix + getMapName(levelId));
}

void Analytics::onMapStarted(int levelId, GameMode) { logEvent("Map", "Started", getMapName(levelId), 1); }

void Analytics::onMapFinished(bool completed, bool surrendered, int levelId, GameMode) {
  // Surrender is tested first, so a surrendered map is reported as such even if completed is also
  // true.
  const char* result = surrendered ? "Surrendered" : (completed ? "Completed" : "Lost");
  logEvent("Map", result, getMapName(levelId), 1);
}

void Analytics::onSelectedTBMPOpponent(int levelId, bool automatic) {
  logEvent("Multiplayer", automatic ? "AutoMatch" : "FriendMatch", getMapName(levelId), 1);
}

void Analytics::onShareMPVictory(bool, int levelId) { logEvent("Multiplayer", "ShareVictory", getMapName(levelId), 1); }

void Analytics::logInappPurchase(bool inGame, const std::string& productId) {
  logEvent("Purchase", inGame ? "Ingame" : "LevelSelection", productId, 1);
}

void Analytics::logAbilityUse(GameMode mode, bool global, const std::string& ability, int value) {
  if (gameplaySuppressed(mode)) return;
  logEvent("Ability", global ? "GlobalAbilities" : "UnitAbilities", ability, value);
}

void Analytics::logMoveEvent(GameMode mode, UnitEventMode eventMode, MoveType type, int value, bool computer) {
  if (gameplaySuppressed(mode)) return;
  // A mode other than move is still sent, with "NONE" as its event name.
  const char* event = eventMode == UNIT_EVENT_MOVE ? (computer ? "MoveAi" : "Move") : "NONE";
  logEvent("Move", event, moveTypeName(type), value);
}

void Analytics::logKillEvent(GameMode mode, UnitEventMode eventMode, KillType type, int value, bool computer) {
  if (gameplaySuppressed(mode)) return;
  const char* event = eventMode == UNIT_EVENT_KILL ? (computer ? "KilledByAi" : "KilledBy") : "NONE";
  logEvent("Kill", event, killTypeName(type), value);
}

void Analytics::logUnitEvent(GameMode mode, UnitEventMode eventMode, int templateId, int value, bool computer) {
  if (gameplaySuppressed(mode)) return;
  // Negative ids are not looked up; like ids without data they are reported as "wrongID".
  const UnitData* unit = templateId >= 0 ? UnitData::get(templateId) : nullptr;
  logEvent("Unit", unitEventName(eventMode, computer), unit ? unit->identifier : "wrongID", value);
}

void Analytics::logSwitchMove(GameMode mode, UnitEventMode eventMode, MoveType type, int templateId, int value,
                              bool computer) {
  // Moves of other templates are not reported through this method. Suppression is left to
  // logMoveEvent.
  if (isSwitchTransport(templateId)) logMoveEvent(mode, eventMode, type, value, computer);
}

}  // namespace dunefront
