// The event-to-trigger dispatch of the script host: every game event the host receives becomes
// one pass over the trigger store, in which each record of the event's kind is tested against
// the event and, when it matches, its Lua function is started with the event's values.
#include <typeinfo>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/system/abilities/AirstrikeAbility.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "gameobjects/system/abilities/RadarAbility.h"
#include "gameobjects/system/abilities/SpawnAbility.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "lua/LuaRandom.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"
#include "scripts/TriggerType.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

using dunefront::LevelDataTrigger;

namespace {

// The stop reasons a trigger hands the stop-movement task: met at a sighting, or at a tile.
constexpr int kStopBySighting = 2;
// Both reasons reach the unit as the second value of a stop-movement task, scheduled just for
// matching records with `flag` set.
constexpr int kStopByTile = 3;

// No current map, or no tile at the position, counts as no smoke.
bool tileHasSmoke(int x, int y) {
  HexTile* tile = HexMap::currentMap != nullptr ? HexMap::currentMap->getTile(x, y) : nullptr;
  return tile != nullptr && tile->hasSmoke();
}

// The manager is reached by way of the on-screen menu, so without a HUD, a menu or a manager there
// is no ability. A null result fails each cast in the ability case of the dispatch, and no
// function is started.
AbstractGlobalAbility* abilityById(int abilityId) {
  GlobalHud* hud = GameScene::getGlobalHud();
  GlobalAbilitiesMenu* menu = hud != nullptr ? hud->getGlobalAbilityMenu() : nullptr;
  GlobalAbilityManager* manager = menu != nullptr ? menu->getGlobalAbilityManager() : nullptr;
  return manager != nullptr ? manager->getAbilityById(abilityId) : nullptr;
}

bool isAbilityKind(int type) {
  return type == TRIGGER_AIRSTRIKE || type == TRIGGER_DROP_UNIT || type == TRIGGER_SPAWN_UNIT || type == TRIGGER_RADAR;
}

// Mixes the three values into one seed; equal games reaching equal turns draw alike.
uint32_t mixSeed(uint64_t a, uint64_t b, uint64_t c) {
  // Takes the values in order, eight bytes each from the lowest up, with an XOR and a
  // multiplication per byte, in the manner of FNV-1a. Shifting the bytes out rather than reading
  // them from memory gives the same result on machines of either byte order.
  uint64_t h = 0xcbf29ce484222325ULL;
  for (uint64_t value : {a, b, c}) {
    for (int i = 0; i < 8; ++i) {
      h ^= (value >> (8 * i)) & 0xff;
      h *= 0x100000001b3ULL;
    }
  }
  // Folds the upper half into the lower before cutting to 32 bits, so that both halves count.
  return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace

// Checks that the message has the class its event id calls for. On a mismatch the result is null
// and the caller starts nothing. insert() reports true for an id just the first time, so a misfit
// is logged once per event and later ones are skipped in silence. The pointer refers to `message`
// itself and holds no longer than it.
template <class M>
const M* ScriptManager::expect(const Message& message) {
  const M* typed = dynamic_cast<const M*>(&message);
  if (typed == nullptr && misfitEvents.insert(message.getEventID()).second) {
    cocos2d::log("Error: event %d arrived as %s, not as its sender's message; its triggers do not run",
                 static_cast<int>(message.getEventID()), typeid(message).name());
  }
  return typed;
}

// Runs `visit` on the records before returning, which is why the lambdas of the dispatch may
// capture locals and the message by reference. The kind is not filtered here; each visitor has to
// test it.
template <class Visit>
void ScriptManager::triggerPass(Visit visit) {
  TriggerManager* store = TriggerManager::sharedInstance();
  // A trigger function may end the match, purging the host and the store: both stay alive until
  // the pass is over, and the pass stops.
  retain();
  store->retain();
  store->lock();
  // Walks a copy of the list, so functions that add or drop triggers do not upset the loop. A
  // record added meanwhile is not in the copy and is first seen by a later pass.
  const std::vector<LevelDataTrigger*> records = store->getAllTriggers();
  for (LevelDataTrigger* record : records) {
    // Tested before each record, as the previous function may have replaced the host or the store.
    // It breaks rather than returns, since the unlock and both releases below still have to run.
    if (sharedInstance_ != this || !TriggerManager::isCurrent(store)) break;
    visit(*record);
  }
  // Unlock first, because the release may be the store's last. The host's own release comes at the
  // very end, and no member may be touched after it in this function.
  store->unlock();
  store->release();
  release();
}

// Turns one message into at most one pass. Cases that need units or a player first cast through
// expect(); those that need just numbers read them from the base message. Events without a case
// are ignored.
void ScriptManager::dispatchTriggers(const Message& message) {
  const GameEvent event = message.getEventID();
  switch (event) {
    case EVENT_GAME_STARTED:
      // A start whose first argument is not 1 runs no triggers.
      if (message.getArg1() == 1) onGameResumeEvent();
      return;
    case EVENT_REPLAY_START:
    case EVENT_CUTSCENE_STARTED:
      hideFinger();
      return;
    case EVENT_TURN_STARTED:
      if (const auto* m = expect<PlayerMessage>(message)) onTurnStartEvent(m->getPlayer());
      return;
    case EVENT_TURN_ENDED:
      // Outside the cast, so the finger is hidden even when the message is of the wrong class.
      hideFinger();
      if (const auto* m = expect<PlayerMessage>(message)) {
        Player* player = m->getPlayer();
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkTurnEndTrigger(r, player)) onTurnEnd(r.callback, player);
        });
      }
      return;
    case EVENT_UNIT_SELECTED:
    case EVENT_UNIT_MARKED_AS_TARGET:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitSelectedTrigger(r, m->getUnit())) onUnitSelected(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_UNIT_DESELECTED:
    case EVENT_UNIT_UNMARKED_AS_TARGET:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitDeselectedTrigger(r, m->getUnit())) onUnitDeselected(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_UNIT_PURCHASED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitPurchasedTrigger(r, m->getUnit())) onUnitPurchased(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_TILE_SELECTED:
    case EVENT_TILE_DESELECTED: {
      const int x = message.getArg1();
      const int y = message.getArg2();
      // The event's player is not read from the message: the active one is taken, once for the
      // whole pass. With none it is -1, and records naming a player do not match.
      Player* active = MatchPlayers::activePlayer();
      const int player = active != nullptr ? active->getIndex() : -1;
      const bool selected = event == EVENT_TILE_SELECTED;
      triggerPass([&](const LevelDataTrigger& r) {
        if (selected && checkTileSelectedTrigger(r, x, y, player)) onTileSelected(r.callback, x, y, player);
        if (!selected && checkTileDeselectedTrigger(r, x, y, player)) onTileDeselected(r.callback, x, y, player);
      });
      return;
    }
    case EVENT_UNIT_CREATED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitCreatedTrigger(r, m->getUnit())) onUnitCreated(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_DESTROYED_ALT:
      // 1: the unit only made way for another (a switch turning it); nothing was destroyed.
      if (message.getArg1() == 1) return;
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitDestroyedTrigger(r, m->getUnit())) onUnitDestroyed(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_UNIT_SIGHTED:
      // The sighting's meta is 1 when the unit was seen by attacking the spotter.
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (!checkUnitSightedTrigger(r, m->getPassiveUnit())) return;
          // The flag stops the spotter, not the unit seen, and is acted on just after a match. The
          // stop is scheduled before the function starts.
          if (r.flag && m->getActiveUnit() != nullptr) {
            m->getActiveUnit()->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopBySighting));
          }
          onUnitSighted(r.callback, m->getActiveUnit(), m->getPassiveUnit(), m->getMeta() == 1 ? 1 : 0);
        });
      }
      return;
    case EVENT_COMBAT_FINISHED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        // Wrapped into a list to share the check with area combat; a null target is skipped there.
        // The list given to the script stays empty, as the target goes separately.
        const std::vector<Unit*> targets = {m->getPassiveUnit()};
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitHasAttackedTrigger(r, m->getActiveUnit(), targets)) {
            onUnitHasAttacked(r.callback, m->getActiveUnit(), false, m->getPassiveUnit(), {});
          }
        });
      }
      return;
    case EVENT_AOE_COMBAT_FINISHED:
      if (const auto* m = expect<AoeCombatMessage>(message)) {
        const std::vector<Unit*> hit = m->getPassiveUnits();
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitHasAttackedTrigger(r, m->getActiveUnit(), hit)) {
            onUnitHasAttacked(r.callback, m->getActiveUnit(), true, nullptr, hit);
          }
        });
      }
      return;
    case EVENT_UNIT_ENTERED_TILE:
    case EVENT_UNIT_UNLOADED_ONTO_TILE:
      if (const auto* m = expect<UnitMessage>(message)) {
        Unit* unit = m->getUnit();
        // Both checks below dereference the unit, so an event without one must end here.
        if (unit == nullptr) return;
        // Read once before the pass, so records later in the list get the same answer whatever
        // earlier functions change.
        const bool smoke = tileHasSmoke(unit->getMapPositionX(), unit->getMapPositionY());
        // One pass serves two kinds. A record has a single type, so at most one of the two
        // branches can hold for it.
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkEnterTileTrigger(r, unit, smoke)) {
            if (r.flag) unit->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopByTile));
            onEnterTile(r.callback, unit, smoke);
          }
          if (checkMovedToTileTrigger(r, unit)) {
            if (r.flag) unit->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopByTile));
            onMovedToTile(r.callback, unit);
          }
        });
      }
      return;
    case EVENT_MOVEMENT_FINISHED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitMovedTrigger(r, m->getUnit())) onUnitMoved(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_SUPPLY_FINISHED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitSuppliedTrigger(r, m->getPassiveUnit())) {
            onUnitSupplied(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_CAPTURE_FINISHED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        // Just a meta of 1 lets the capture triggers run; another value ends the event here.
        if (m->getMeta() != 1) return;
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitCapturedTrigger(r, m->getPassiveUnit())) {
            onUnitCaptured(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_LOADING_FINISHED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        // Meta 0: the load was refused or cancelled; nothing was taken in.
        if (m->getMeta() != 1) return;
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitOccupiedTrigger(r, m->getPassiveUnit())) {
            onUnitOccupied(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_UNLOADING_FINISHED:
      // Unlike with loading, the meta is not looked at when unloading.
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitUnloadedTrigger(r, m->getPassiveUnit())) {
            onUnitUnloaded(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_INTERACTION_BUTTON_SELECTED:
    case EVENT_INTERACTION_BUTTON_DESELECTED:
      if (const auto* m = expect<UnitMessage>(message)) {
        const int button = message.getArg1();
        const bool selected = event == EVENT_INTERACTION_BUTTON_SELECTED;
        triggerPass([&](const LevelDataTrigger& r) {
          if (selected && checkInteractionButtonSelectedTrigger(r, m->getUnit(), button)) {
            onInteractionButtonSelected(r.callback, button, m->getUnit());
          }
          if (!selected && checkInteractionButtonDeselectedTrigger(r, m->getUnit(), button)) {
            onInteractionButtonDeselected(r.callback, button, m->getUnit());
          }
        });
      }
      return;
    case EVENT_INSTANT_SUPPLY:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkUnitInstantSuppliedTrigger(r, m->getUnit())) onUnitInstantSupplied(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_BUNKER_CLEARED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkBunkerClearedTrigger(r, m->getPassiveUnit())) {
            onBunkerCleared(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_UNIT_SONAR_DETECTED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkBySonarDetectedTrigger(r, m->getUnit())) onUnitBySonarDetected(r.callback, message.getArg1());
        });
      }
      return;
    case EVENT_MINE_DISARMED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        // The mine is the passive unit here but the active one in the mine-triggered event, so the
        // two cases pick it from opposite sides of the message.
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkMineDisarmed(r, m->getPassiveUnit()))
            onMineDisarmed(r.callback, m->getPassiveUnit(), m->getActiveUnit());
        });
      }
      return;
    case EVENT_MINE_DETECTED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkMineDetected(r, m->getUnit())) onMineDetected(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_MINE_TRIGGERED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkMineTriggered(r, m->getActiveUnit()))
            onMineTiggered(r.callback, m->getActiveUnit(), m->getPassiveUnit());
        });
      }
      return;
    case EVENT_AI_ORDERS_START:
    case EVENT_AI_ORDERS_CALCULATED:
      if (const auto* m = expect<AiCallbackMessage>(message)) {
        const int phase = event == EVENT_AI_ORDERS_START ? 1 : 0;
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkAiCalculatedTrigger(r, phase, m->getMainOrderData())) onAiCalculated(r.callback, *m);
        });
      }
      return;
    case EVENT_ORDER_DEFEND_HELP:
      triggerPass([&](const LevelDataTrigger& r) {
        if (checkOrderDefendHelpTrigger(r)) onOrderDefendHelp(r.callback, message.getArg1(), message.getArg2());
      });
      return;
    case EVENT_ORDER_CANT_CAPTURE:
      triggerPass([&](const LevelDataTrigger& r) {
        if (checkOrderCantCaptureTrigger(r)) onOrderCantCapture(r.callback, message.getArg1(), message.getArg2());
      });
      return;
    case EVENT_SQUAD_DESTROYED:
      triggerPass([&](const LevelDataTrigger& r) {
        if (checkSquadDestroyedTrigger(r, message.getArg1())) onSquadDestroyed(r.callback, message.getArg1());
      });
      return;
    case EVENT_PLAYER_SQUAD_DESTROYED:
      triggerPass([&](const LevelDataTrigger& r) {
        if (checkPlayerSquadDestroyedTrigger(r, message.getArg1()))
          onPlayerSquadDestroyed(r.callback, message.getArg1());
      });
      return;
    case EVENT_BRIDGE_REPAIRED:
    case EVENT_BRIDGE_DETONATED:
      if (const auto* m = expect<UnitInteractionMessage>(message)) {
        const bool repaired = event == EVENT_BRIDGE_REPAIRED;
        triggerPass([&](const LevelDataTrigger& r) {
          if (repaired && checkBridgeRepairedTrigger(r, m->getPassiveUnit())) {
            onBridgeRepaired(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
          if (!repaired && checkBridgeDetonatedTrigger(r, m->getPassiveUnit())) {
            onBridgeDetonated(r.callback, m->getActiveUnit(), m->getPassiveUnit());
          }
        });
      }
      return;
    case EVENT_UNIT_TRANSFORMED:
      if (const auto* m = expect<UnitMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          // The second argument is the new kind, compared with p3 of the record.
          if (checkTransformTrigger(r, m->getUnit(), message.getArg2())) onTransformed(r.callback, m->getUnit());
        });
      }
      return;
    case EVENT_SMOKE_FINISHED:
      if (const auto* m = expect<UnitMessage>(message)) {
        // The tile comes from the event, not from the unit's position, which may be elsewhere.
        const int x = message.getArg1();
        const int y = message.getArg2();
        triggerPass([&](const LevelDataTrigger& r) {
          if (checkSmokeTrigger(r, m->getUnit(), x, y)) onSmoke(r.callback, m->getUnit(), x, y);
        });
      }
      return;
    case EVENT_GLOBAL_ABILITY_FINISHED:
      if (const auto* m = expect<GlobalAbilityMessage>(message)) {
        triggerPass([&](const LevelDataTrigger& r) {
          // Passing the record's own type makes the type test hold by itself, leaving the removed
          // mark and the replay to be tested. This spares the ability lookup for records that
          // cannot match.
          if (!isAbilityKind(r.type) || !mayMatch(r, r.type)) return;
          AbstractGlobalAbility* ability = abilityById(m->getAbilityID());
          // The class of the ability picks the check, and the check then compares the record's
          // type: an airstrike record met during a radar event reaches checkRadarTrigger and fails
          // there. A missing ability, or one of another class, matches no branch.
          if (dynamic_cast<AirstrikeAbility*>(ability) != nullptr) {
            if (checkAirstrikeTrigger(r, *m)) onAirstrike(r.callback, *m);
          } else if (dynamic_cast<DropUnitAbility*>(ability) != nullptr) {
            if (checkDropUnitTrigger(r, *m)) onDropUnit(r.callback, *m);
          } else if (dynamic_cast<SpawnAbility*>(ability) != nullptr) {
            if (checkSpawnUnitTrigger(r, *m)) onSpawnUnit(r.callback, *m);
          } else if (dynamic_cast<RadarAbility*>(ability) != nullptr) {
            if (checkRadarTrigger(r, *m)) onRadar(r.callback, *m);
          }
        });
      }
      return;
    default:
      return;
  }
}

void ScriptManager::onGameResumeEvent() {
  // Runs during a replay too, and for records removed meanwhile: a resume restarts the script's
  // own bookkeeping whatever the turn being shown.
  triggerPass([&](const LevelDataTrigger& r) {
    if (r.type == TRIGGER_GAME_RESUME) onGameResume(r.callback);
  });
}

void ScriptManager::reseedScriptRandom() {
  TurnHandler* turns = gameScene != nullptr ? gameScene->getTurnHandler() : nullptr;
  const int levelId = gameScene != nullptr ? gameScene->getLevelId() : -1;
  const int turnCount = turns != nullptr ? turns->getTurnCount() : 0;
  // The casts to 32 bits keep a level of -1 from being widened with its sign: it enters the mix as
  // 4294967295, with four zero bytes above. The turn count falls back to 0, not to the -1 the turn
  // triggers use.
  cocos2d::LuaRandom::seed(
      mixSeed(static_cast<uint32_t>(levelId), static_cast<uint32_t>(turnCount), dunefront::Utility::getRandomSeed()));
}

void ScriptManager::onTurnStartEvent(Player* player) {
  // Must come before the pass, so that the turn's functions draw from the new sequence. It happens
  // whether or not there is a player or a replay is being shown.
  reseedScriptRandom();
  triggerPass([&](const LevelDataTrigger& r) {
    if (checkTurnStartTrigger(r, player)) onTurnStart(r.callback, player);
  });
  // A function of the pass may have replaced the host; the delayed functions are then not started
  // and the player's list is left uncleared.
  if (sharedInstance_ != this || player == nullptr) return;
  // A copy: a delayed function may queue the next ones.
  const std::vector<std::string> delayed = player->getDelayedScriptFuncList();
  // Cleared before the loop, not after: what a delayed function queues lands in the emptied list
  // and waits for the player's next turn start, where a later clear would throw it away.
  player->clearDelayedScriptFuncList();
  // Keeps the host alive while the delayed functions run, as triggerPass has already let go of its
  // own hold.
  retain();
  for (const std::string& function : delayed) {
    if (sharedInstance_ != this) break;
    // Started without arguments, and during a replay as well, since mayMatch is not asked here.
    luaEngine->executeFunction(function);
  }
  // Asked again because the last function may have replaced the host. This step also runs for a
  // computer player whose list was empty.
  if (sharedInstance_ == this && player->getIsAI()) {
    restoreAnimationSpeed = false;
    skipCutscene();
  }
  release();
}
