#pragma once

#include <functional>
#include <string>

#include "gamedata/GameMode.h"

namespace dunefront {

class AnalyticsSink;

enum UnitEventMode {
  UNIT_EVENT_PURCHASED = 0,
  UNIT_EVENT_GLOBAL_ABILITY = 1,
  UNIT_EVENT_DESTROYED = 2,
  UNIT_EVENT_BUILD = 3,
  UNIT_EVENT_MOVE = 4,
  UNIT_EVENT_KILL = 5,
};

enum MoveType : int { MOVE_TYPE_CHARGE_ONLY = 0, MOVE_TYPE_WITHOUT_CHARGE = 1, MOVE_TYPE_SWITCHED = 2 };

enum KillType { KILL_TYPE_NORMAL = 0, KILL_TYPE_SUPPRESSION = 1, KILL_TYPE_LEADER = 2, KILL_TYPE_AOE = 3 };

// Turns game facts into analytics events. Gameplay events are held back in cut scenes, in
// the tutorial and while a recorded turn is replayed, so a replay never counts twice.
class Analytics {
 public:
  // Null sends to the framework's analytics manager again. The sink is not owned.
  static void setSink(AnalyticsSink* sink);
  // The turn recorder tells whether it is replaying; without it nothing counts as a replay.
  static void setReplayQuery(std::function<bool()> isReplaying);

  static void enterView(const std::string& view);
  // The first text names the caller's category and is not passed on.
  static void logEvent(const std::string& category, const std::string& event, const std::string& parameter, int value);

  static std::string getMapName(int levelId);
  static void enterGameView(int levelId, GameMode mode);

  static void onMapStarted(int levelId, GameMode mode);
  static void onMapFinished(bool completed, bool surrendered, int levelId, GameMode mode);
  static void onSelectedTBMPOpponent(int levelId, bool automatic);
  static void onShareMPVictory(bool onlineMatch, int levelId);
  static void logInappPurchase(bool inGame, const std::string& productId);
  static void logAbilityUse(GameMode mode, bool global, const std::string& ability, int value);
  static void logMoveEvent(GameMode mode, UnitEventMode eventMode, MoveType type, int value, bool computer);
  static void logKillEvent(GameMode mode, UnitEventMode eventMode, KillType type, int value, bool computer);
  static void logUnitEvent(GameMode mode, UnitEventMode eventMode, int templateId, int value, bool computer);
  static void logSwitchMove(GameMode mode, UnitEventMode eventMode, MoveType type, int templateId, int value,
                            bool computer);
  static void onFacebookLikeClicked() {}

 private:
  static bool gameplaySuppressed(GameMode mode);
};

}  // namespace dunefront
