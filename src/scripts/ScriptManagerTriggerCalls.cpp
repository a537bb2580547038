// The tests and calls of the trigger dispatch, one pair per kind: whether a record matches the
// event's values, and the Lua arguments its function is started with.
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "gamedata/LevelRecords.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerType.h"

using dunefront::LevelDataTrigger;

namespace {

// A -1 is a wildcard on the record's side alone: any(-1, 7) and any(3, 3) hold, any(3, -1) fails.
// Callers pass -1 for a value they could not find, so such an event reaches just the records that
// leave that value open.
bool any(int param, int value) { return param == -1 || param == value; }

// Folds a missing unit and a missing owner into the same -1, which any() then accepts just where
// the record leaves the player open.
int playerIndexOf(const Unit* unit) {
  return unit != nullptr && unit->getPlayer() != nullptr ? unit->getPlayer()->getIndex() : -1;
}

// p1 the owner's index, p2 the template id, p3 the unit id, from `first` on. A unit without an
// owner fails whenever the player is named; a missing unit matches only a record naming nothing.
bool unitRule(const LevelDataTrigger& r, const Unit* unit, int first = 0, int parts = 3) {
  // With params {1, -1, 42} the rule takes player 1's unit 42 whatever its template. A `parts` of
  // 2 leaves p3 unread, for kinds that ignore the unit id or keep another value there.
  const int* p = r.params + first;
  if (unit == nullptr) {
    for (int i = 0; i < parts; ++i) {
      if (p[i] != -1) return false;
    }
    return true;
  }
  if (p[0] != -1 && (unit->getPlayer() == nullptr || unit->getPlayer()->getIndex() != p[0])) return false;
  if (parts > 1 && !any(p[1], unit->getTemplateID())) return false;
  return parts <= 2 || any(p[2], unit->getID());
}

// The record's area adds its tiles to those its coordinate pair accepts; the area is held in 8
// bits, so a tile is compared on its low 8 bits.
bool tileRule(const LevelDataTrigger& r, int x, int y, int first) {
  // Masked to 8 bits, a coordinate of -1 would become 255 and could hit an area point stored as
  // 255, so the area is passed over and the pair alone decides.
  if (x != -1 && y != -1) {
    for (const dunefront::TriggerPoint& point : r.points) {
      // Tile x 260 is compared as 4, so it meets a point whose x is 4. A hit here ends the test,
      // even if the coordinate pair names another tile.
      if ((point.x & 0xff) == (x & 0xff) && (point.y & 0xff) == (y & 0xff)) return true;
    }
  }
  // Each coordinate is open on its own: {5, -1} accepts any tile with x 5. When both are -1 every
  // tile passes, so the area then narrows nothing.
  return any(r.params[first], x) && any(r.params[first + 1], y);
}

}  // namespace

bool ScriptManager::mayMatch(const LevelDataTrigger& trigger, int type) const {
  // The gate in front of the checks below: they read the event's values after it has passed. The
  // removed mark is read afresh for each record, so one set by a function earlier in a pass holds
  // back records still to come. During a replay it refuses every record.
  return !trigger.removed && trigger.type == type && !ActionRecorder::sharedInstance()->isReplaying();
}

// Tests and calls, in the order of the kinds.

namespace {

// Values that cannot be had become -1, so without a scene or a turn handler a record naming a turn
// count or a round fails. Params {0, 3, -1} match player 0 on turn count 3 in whichever round.
bool turnRule(const LevelDataTrigger& r, Player* player, GameScene* scene) {
  TurnHandler* turns = scene != nullptr ? scene->getTurnHandler() : nullptr;
  const int index = player != nullptr ? player->getIndex() : -1;
  const int turnCount = turns != nullptr ? turns->getTurnCount() : -1;
  const int round = turns != nullptr ? turns->getRound() : -1;
  return any(r.params[0], index) && any(r.params[1], turnCount) && any(r.params[2], round);
}

}  // namespace

bool ScriptManager::checkTurnStartTrigger(const LevelDataTrigger& r, Player* player) const {
  return mayMatch(r, TRIGGER_TURN_START) && turnRule(r, player, gameScene);
}

// The arguments are handed to the engine one by one and executeFunction then starts the function
// with them, so the add calls and the start belong together and their order is the script's
// argument order. The values are the three turnRule compares, with the same -1 fallbacks.
void ScriptManager::onTurnStart(const std::string& function, Player* player) {
  TurnHandler* turns = gameScene != nullptr ? gameScene->getTurnHandler() : nullptr;
  luaEngine->addIntegerParameter(player != nullptr ? player->getIndex() : -1);
  luaEngine->addIntegerParameter(turns != nullptr ? turns->getTurnCount() : -1);
  luaEngine->addIntegerParameter(turns != nullptr ? turns->getRound() : -1);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkTurnEndTrigger(const LevelDataTrigger& r, Player* player) const {
  return mayMatch(r, TRIGGER_TURN_END) && turnRule(r, player, gameScene);
}

void ScriptManager::onTurnEnd(const std::string& function, Player* player) { onTurnStart(function, player); }

namespace {

// Adds its unit behind whatever the caller has already put on the engine, which
// onInteractionButtonSelected uses to place the button first. The pointer goes on without a null
// check, and a null can get here: unitRule accepts one for a record naming nothing.
void callWithUnit(cocos2d::LuaEngine* engine, const std::string& function, Unit* unit) {
  engine->addObjectParameter(unit, "Unit");
  engine->executeFunction(function);
}

// Callers keep one order: the acting unit first, the unit the record was matched against second.
void callWithUnits(cocos2d::LuaEngine* engine, const std::string& function, Unit* first, Unit* second) {
  engine->addObjectParameter(first, "Unit");
  engine->addObjectParameter(second, "Unit");
  engine->executeFunction(function);
}

// Null entries are dropped, so the list can be shorter than `units`; callers take the count they
// report from the list. createWithCapacity returns an autoreleased array that retains the units
// added to it, so callers must not release it.
cocos2d::__Array* arrayOf(const std::vector<Unit*>& units) {
  cocos2d::__Array* list = cocos2d::__Array::createWithCapacity(static_cast<ssize_t>(units.size()));
  for (Unit* unit : units) {
    if (unit != nullptr) list->addObject(unit);
  }
  return list;
}

}  // namespace

bool ScriptManager::checkUnitSelectedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_SELECTED) && unitRule(r, unit);
}
void ScriptManager::onUnitSelected(const std::string& function, Unit* unit) { callWithUnit(luaEngine, function, unit); }

bool ScriptManager::checkUnitDeselectedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_DESELECTED) && unitRule(r, unit);
}
void ScriptManager::onUnitDeselected(const std::string& function, Unit* unit) {
  callWithUnit(luaEngine, function, unit);
}

// Looks at the owner alone; p2 and p3 are not read. Unlike with unitRule, a missing unit matches
// even a record that names a player, while a unit without an owner counts as -1 and fails such a
// record.
bool ScriptManager::checkUnitPurchasedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  if (!mayMatch(r, TRIGGER_UNIT_PURCHASED)) return false;
  return unit == nullptr || r.params[0] == -1 || playerIndexOf(unit) == r.params[0];
}
void ScriptManager::onUnitPurchased(const std::string& function, Unit* unit) {
  callWithUnit(luaEngine, function, unit);
}

// The tile takes p1 and p2 here, the player p3. The player test also applies to tiles accepted
// through the record's area, because tileRule decides just the tile.
bool ScriptManager::checkTileSelectedTrigger(const LevelDataTrigger& r, int x, int y, int player) const {
  return mayMatch(r, TRIGGER_TILE_SELECTED) && any(r.params[2], player) && tileRule(r, x, y, 0);
}
void ScriptManager::onTileSelected(const std::string& function, int x, int y, int player) {
  luaEngine->addIntegerParameter(x);
  luaEngine->addIntegerParameter(y);
  luaEngine->addIntegerParameter(player);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkTileDeselectedTrigger(const LevelDataTrigger& r, int x, int y, int player) const {
  return mayMatch(r, TRIGGER_TILE_DESELECTED) && any(r.params[2], player) && tileRule(r, x, y, 0);
}
void ScriptManager::onTileDeselected(const std::string& function, int x, int y, int player) {
  onTileSelected(function, x, y, player);
}

// The id is left out of the test: a record with 7 as its third value still matches a new unit with
// another id.
bool ScriptManager::checkUnitCreatedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_CREATED) && unitRule(r, unit, 0, 2);
}
void ScriptManager::onUnitCreated(const std::string& function, Unit* unit) { callWithUnit(luaEngine, function, unit); }

bool ScriptManager::checkUnitDestroyedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  if (!mayMatch(r, TRIGGER_UNIT_DESTROYED)) return false;
  // A unit still inside a transporter does not set the trigger off, even for a record naming its
  // id.
  if (unit != nullptr && unit->getTransportingUnit() != nullptr) return false;
  return unitRule(r, unit);
}
void ScriptManager::onUnitDestroyed(const std::string& function, Unit* unit) {
  callWithUnit(luaEngine, function, unit);
}

bool ScriptManager::checkUnitSightedTrigger(const LevelDataTrigger& r, Unit* sighted) const {
  return mayMatch(r, TRIGGER_UNIT_SIGHTED) && unitRule(r, sighted);
}
void ScriptManager::onUnitSighted(const std::string& function, Unit* spotter, Unit* sighted, int first) {
  luaEngine->addObjectParameter(spotter, "Unit");
  luaEngine->addObjectParameter(sighted, "Unit");
  luaEngine->addIntegerParameter(first);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkUnitHasAttackedTrigger(const LevelDataTrigger& r, Unit* attacker,
                                                const std::vector<Unit*>& targets) const {
  // Unlike with unitRule, an attacker without an owner is refused even by a record naming nothing.
  if (!mayMatch(r, TRIGGER_UNIT_HAS_ATTACKED) || attacker == nullptr || attacker->getPlayer() == nullptr) return false;
  if (!any(r.params[0], attacker->getPlayer()->getIndex())) return false;
  // Template and id may each be met by the attacker or by a target, not necessarily by the same
  // unit. With params {0, 12, 7}, player 0's attacker of template 12 and id 3 hitting a target of
  // template 5 and id 7 matches: the attacker settles the template, the target the id. The player
  // is compared with the attacker's owner alone.
  bool templateHolds = any(r.params[1], attacker->getTemplateID());
  bool idHolds = any(r.params[2], attacker->getID());
  for (const Unit* target : targets) {
    if (target == nullptr) continue;
    templateHolds = templateHolds || target->getTemplateID() == r.params[1];
    idHolds = idHolds || target->getID() == r.params[2];
  }
  return templateHolds && idHolds;
}
// Serves both kinds of combat. For a single target the dispatch passes `area` false, the target
// and an empty list; for an area attack it passes true, a null target and the units hit. The count
// is the list's, so null entries of `hit` are not in it.
void ScriptManager::onUnitHasAttacked(const std::string& function, Unit* attacker, bool area, Unit* target,
                                      const std::vector<Unit*>& hit) {
  cocos2d::__Array* list = arrayOf(hit);
  luaEngine->addObjectParameter(attacker, "Unit");
  luaEngine->addIntegerParameter(area ? 1 : 0);
  luaEngine->addObjectParameter(target, "Unit");
  luaEngine->addObjectParameter(list, "Array");
  luaEngine->addIntegerParameter(static_cast<int>(list->count()));
  luaEngine->executeFunction(function);
}

// p1 and p2 are the tile, p3 the player, p4 the template, p5 the unit id and p6 the smoke demand.
// The unit must not be null, as its template, id and position are read directly; the dispatch
// drops an event without a unit before the pass.
bool ScriptManager::checkEnterTileTrigger(const LevelDataTrigger& r, Unit* unit, bool smoke) const {
  if (!mayMatch(r, TRIGGER_ENTER_TILE)) return false;
  if (!any(r.params[2], playerIndexOf(unit)) || !any(r.params[3], unit->getTemplateID()) ||
      !any(r.params[4], unit->getID())) {
    return false;
  }
  // Just the value 1 asks for smoke; with another value the tile matches with or without it.
  if (r.params[5] == 1 && !smoke) return false;
  return tileRule(r, unit->getMapPositionX(), unit->getMapPositionY(), 0);
}
void ScriptManager::onEnterTile(const std::string& function, Unit* unit, bool smoke) {
  luaEngine->addIntegerParameter(unit->getMapPositionX());
  luaEngine->addIntegerParameter(unit->getMapPositionY());
  luaEngine->addIntegerParameter(playerIndexOf(unit));
  luaEngine->addIntegerParameter(unit->getTemplateID());
  luaEngine->addIntegerParameter(unit->getID());
  luaEngine->addIntegerParameter(smoke ? 1 : 0);
  luaEngine->executeFunction(function);
}

// Tested in the same pass as checkEnterTileTrigger, when a unit enters or is unloaded onto a tile,
// not when its movement finishes; that event goes to checkUnitMovedTrigger. p4 is the squad here,
// where the enter-tile kind keeps the template.
bool ScriptManager::checkMovedToTileTrigger(const LevelDataTrigger& r, Unit* unit) const {
  if (!mayMatch(r, TRIGGER_MOVED_TO_TILE)) return false;
  if (!any(r.params[2], playerIndexOf(unit)) || !any(r.params[3], unit->getSquadId())) return false;
  return tileRule(r, unit->getMapPositionX(), unit->getMapPositionY(), 0);
}
void ScriptManager::onMovedToTile(const std::string& function, Unit* unit) {
  luaEngine->addIntegerParameter(unit->getMapPositionX());
  luaEngine->addIntegerParameter(unit->getMapPositionY());
  luaEngine->addIntegerParameter(unit->getSquadId());
  luaEngine->addIntegerParameter(unit->getID());
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkUnitMovedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_MOVED) && unitRule(r, unit);
}
void ScriptManager::onUnitMoved(const std::string& function, Unit* unit) { callWithUnit(luaEngine, function, unit); }

bool ScriptManager::checkUnitSuppliedTrigger(const LevelDataTrigger& r, Unit* supplied) const {
  return mayMatch(r, TRIGGER_UNIT_SUPPLIED) && unitRule(r, supplied);
}
void ScriptManager::onUnitSupplied(const std::string& function, Unit* supplier, Unit* supplied) {
  callWithUnits(luaEngine, function, supplier, supplied);
}

bool ScriptManager::checkUnitCapturedTrigger(const LevelDataTrigger& r, Unit* captured) const {
  return mayMatch(r, TRIGGER_UNIT_CAPTURED) && unitRule(r, captured);
}
void ScriptManager::onUnitCaptured(const std::string& function, Unit* captor, Unit* captured) {
  callWithUnits(luaEngine, function, captor, captured);
}

// The record names the cargo, here and when unloading; the transporter is passed to the script but
// has no part in the match.
bool ScriptManager::checkUnitOccupiedTrigger(const LevelDataTrigger& r, Unit* cargo) const {
  return mayMatch(r, TRIGGER_UNIT_OCCUPIED) && unitRule(r, cargo);
}
void ScriptManager::onUnitOccupied(const std::string& function, Unit* transporter, Unit* cargo) {
  callWithUnits(luaEngine, function, transporter, cargo);
}

bool ScriptManager::checkUnitUnloadedTrigger(const LevelDataTrigger& r, Unit* cargo) const {
  return mayMatch(r, TRIGGER_UNIT_UNLOADED) && unitRule(r, cargo);
}
void ScriptManager::onUnitUnloaded(const std::string& function, Unit* transporter, Unit* cargo) {
  callWithUnits(luaEngine, function, transporter, cargo);
}

bool ScriptManager::checkInteractionButtonSelectedTrigger(const LevelDataTrigger& r, Unit* unit, int button) const {
  if (!mayMatch(r, TRIGGER_INTERACTION_BUTTON_SELECTED)) return false;
  // A missing unit skips the unit rule, so even a record naming a player or an id can match; the
  // button in p4 is still compared.
  if (unit != nullptr && !unitRule(r, unit)) return false;
  return any(r.params[3], button);
}
void ScriptManager::onInteractionButtonSelected(const std::string& function, int button, Unit* unit) {
  // The button has to be added before callWithUnit, which adds the unit and starts the function at
  // once.
  luaEngine->addIntegerParameter(button);
  callWithUnit(luaEngine, function, unit);
}

bool ScriptManager::checkInteractionButtonDeselectedTrigger(const LevelDataTrigger& r, Unit* unit, int button) const {
  if (!mayMatch(r, TRIGGER_INTERACTION_BUTTON_DESELECTED)) return false;
  // Kept as the game always had it: without a unit the button is not looked at.
  if (unit == nullptr) return true;
  return unitRule(r, unit) && any(r.params[3], button);
}
void ScriptManager::onInteractionButtonDeselected(const std::string& function, int button, Unit* unit) {
  onInteractionButtonSelected(function, button, unit);
}

bool ScriptManager::checkUnitInstantSuppliedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_INSTANT_SUPPLIED) && unitRule(r, unit);
}
void ScriptManager::onUnitInstantSupplied(const std::string& function, Unit* unit) {
  callWithUnit(luaEngine, function, unit);
}

bool ScriptManager::checkBunkerClearedTrigger(const LevelDataTrigger& r, Unit* bunker) const {
  return mayMatch(r, TRIGGER_BUNKER_CLEARED) && unitRule(r, bunker);
}
void ScriptManager::onBunkerCleared(const std::string& function, Unit* attacker, Unit* bunker) {
  callWithUnits(luaEngine, function, attacker, bunker);
}

bool ScriptManager::checkBySonarDetectedTrigger(const LevelDataTrigger& r, Unit* unit) const {
  return mayMatch(r, TRIGGER_UNIT_BY_SONAR_DETECTED) && unitRule(r, unit);
}
// The script receives a single number, which the dispatch takes from the message's first argument;
// the detected unit serves the match alone.
void ScriptManager::onUnitBySonarDetected(const std::string& function, int first) {
  luaEngine->addIntegerParameter(first);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkMineDisarmed(const LevelDataTrigger& r, Unit* mine) const {
  // The owner is the single value compared. The null test is what allows onMineDisarmed to read
  // the mine's position without a check of its own.
  return mayMatch(r, TRIGGER_MINE_DISARMED) && mine != nullptr && any(r.params[0], playerIndexOf(mine));
}
void ScriptManager::onMineDisarmed(const std::string& function, Unit* mine, Unit* disarmer) {
  luaEngine->addIntegerParameter(mine->getMapPositionX());
  luaEngine->addIntegerParameter(mine->getMapPositionY());
  luaEngine->addIntegerParameter(disarmer != nullptr ? disarmer->getID() : -1);
  luaEngine->executeFunction(function);
}

namespace {

// p1 the owner (-1 for a mine without one), p2 the mine's id, p3 its template.
bool mineRule(const LevelDataTrigger& r, const Unit* mine) {
  // Id and template are the other way round than in unitRule: params {-1, 40, 9} name the mine
  // with id 40 and template 9. A null mine fails even a record naming nothing, and onMineDetected
  // and onMineTiggered rely on that when they dereference it.
  return mine != nullptr && any(r.params[0], playerIndexOf(mine)) && any(r.params[1], mine->getID()) &&
         any(r.params[2], mine->getTemplateID());
}

}  // namespace

bool ScriptManager::checkMineDetected(const LevelDataTrigger& r, Unit* mine) const {
  return mayMatch(r, TRIGGER_MINE_DETECTED) && mineRule(r, mine);
}
void ScriptManager::onMineDetected(const std::string& function, Unit* mine) {
  luaEngine->addIntegerParameter(mine->getMapPositionX());
  luaEngine->addIntegerParameter(mine->getMapPositionY());
  luaEngine->addIntegerParameter(mine->getID());
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkAiCalculatedTrigger(const LevelDataTrigger& r, int phase,
                                             const OrderMessageData* mainOrder) const {
  // The phase is compared exactly, so -1 is no wildcard here; the dispatch passes 1 when the
  // orders start and 0 when they are calculated. A missing main order is accepted, but one that is
  // present must have an id of 0 or more.
  return mayMatch(r, TRIGGER_AI_CALCULATION) && r.params[0] == phase &&
         (mainOrder == nullptr || mainOrder->getOrderId() >= 0);
}
void ScriptManager::onAiCalculated(const std::string& function, const AiCallbackMessage& message) {
  const std::vector<OrderMessageData*> orders = message.getMainOrdersData();
  // Null orders are left out of the list, which goes to the script without a separate count,
  // unlike the unit lists. The main order is passed as it stands and can be null, since the check
  // accepts that.
  cocos2d::__Array* list = cocos2d::__Array::createWithCapacity(static_cast<ssize_t>(orders.size()));
  for (OrderMessageData* order : orders) {
    if (order != nullptr) list->addObject(order);
  }
  luaEngine->addIntegerParameter(message.getSquadId());
  luaEngine->addObjectParameter(message.getMainOrderData(), "OrderMessageData");
  luaEngine->addObjectParameter(list, "Array");
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkMineTriggered(const LevelDataTrigger& r, Unit* mine) const {
  return mayMatch(r, TRIGGER_MINE_TRIGGERED) && mineRule(r, mine);
}
// The position given is the victim's, not the mine's, and turns to -1 together with the id when
// there is no victim.
void ScriptManager::onMineTiggered(const std::string& function, Unit* mine, Unit* victim) {
  luaEngine->addIntegerParameter(victim != nullptr ? victim->getMapPositionX() : -1);
  luaEngine->addIntegerParameter(victim != nullptr ? victim->getMapPositionY() : -1);
  luaEngine->addIntegerParameter(victim != nullptr ? victim->getID() : -1);
  luaEngine->addIntegerParameter(mine->getID());
  luaEngine->executeFunction(function);
}

namespace {

// The order's target as the computer's help calls hand it on; an order that is gone (the event
// was queued, or its squad fell meanwhile) gives -1 for all four.
void queueOrderValues(cocos2d::LuaEngine* engine, int first, int orderId) {
  const Order* order = Order::getOrderById(orderId);
  int unitId = -1;
  int x = -1;
  int y = -1;
  int radius = -1;
  if (order != nullptr) {
    unitId = order->getTargetUnitId();
    radius = order->getTargetRadius();
    // A unit target takes precedence: with target unit 12 and a tile set, the script gets 12, -1,
    // -1 and the radius. The coordinates are filled in just when the unit id is negative.
    if (order->getTargetTile() != nullptr && unitId < 0) {
      x = order->getTargetTile()->getMapPositionX();
      y = order->getTargetTile()->getMapPositionY();
    }
  }
  engine->addIntegerParameter(first);
  engine->addIntegerParameter(unitId);
  engine->addIntegerParameter(x);
  engine->addIntegerParameter(y);
  engine->addIntegerParameter(radius);
}

}  // namespace

// Nothing beyond mayMatch is tested, so each record of this kind that is not removed starts its
// function.
bool ScriptManager::checkOrderDefendHelpTrigger(const LevelDataTrigger& r) const {
  return mayMatch(r, TRIGGER_ORDER_DEFEND_HELP);
}
void ScriptManager::onOrderDefendHelp(const std::string& function, int first, int orderId) {
  queueOrderValues(luaEngine, first, orderId);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkOrderCantCaptureTrigger(const LevelDataTrigger& r) const {
  return mayMatch(r, TRIGGER_ORDER_CANT_CAPTURE);
}
void ScriptManager::onOrderCantCapture(const std::string& function, int first, int orderId) {
  onOrderDefendHelp(function, first, orderId);
}

bool ScriptManager::checkSquadDestroyedTrigger(const LevelDataTrigger& r, int squad) const {
  return mayMatch(r, TRIGGER_SQUAD_DESTROYED) && any(r.params[0], squad);
}
void ScriptManager::onSquadDestroyed(const std::string& function, int squad) {
  luaEngine->addIntegerParameter(squad);
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkPlayerSquadDestroyedTrigger(const LevelDataTrigger& r, int squad) const {
  return mayMatch(r, TRIGGER_PLAYER_SQUAD_DESTROYED) && any(r.params[0], squad);
}
void ScriptManager::onPlayerSquadDestroyed(const std::string& function, int squad) {
  onSquadDestroyed(function, squad);
}

bool ScriptManager::checkBridgeRepairedTrigger(const LevelDataTrigger& r, Unit* bridge) const {
  return mayMatch(r, TRIGGER_BRIDGE_REPAIR) && unitRule(r, bridge);
}
void ScriptManager::onBridgeRepaired(const std::string& function, Unit* active, Unit* bridge) {
  callWithUnits(luaEngine, function, active, bridge);
}

bool ScriptManager::checkBridgeDetonatedTrigger(const LevelDataTrigger& r, Unit* bridge) const {
  return mayMatch(r, TRIGGER_BRIDGE_DETONATE) && unitRule(r, bridge);
}
void ScriptManager::onBridgeDetonated(const std::string& function, Unit* active, Unit* bridge) {
  callWithUnits(luaEngine, function, active, bridge);
}

bool ScriptManager::checkTransformTrigger(const LevelDataTrigger& r, Unit* unit, int newKind) const {
  // p3 holds the new kind, not a unit id, which is why unitRule stops after two parts here. Params
  // {0, 15, 3} take player 0's unit of template 15 when the new kind is 3.
  return mayMatch(r, TRIGGER_TRANSFORMED) && unitRule(r, unit, 0, 2) && any(r.params[2], newKind);
}
void ScriptManager::onTransformed(const std::string& function, Unit* unit) { callWithUnit(luaEngine, function, unit); }

bool ScriptManager::checkSmokeTrigger(const LevelDataTrigger& r, Unit* unit, int x, int y) const {
  // The unit takes p1 to p3, so the tile starts at index 3.
  return mayMatch(r, TRIGGER_SMOKE) && unitRule(r, unit) && tileRule(r, x, y, 3);
}
void ScriptManager::onSmoke(const std::string& function, Unit* unit, int x, int y) {
  std::vector<Unit*> inSmoke;
  // Without a map, a tile at x/y or a mortar on the unit the list stays empty, and the function is
  // still started, with a count of 0. The units are gathered anew for each matching record, at
  // most one per tile.
  HexTile* centre = hexMap != nullptr ? hexMap->getTile(x, y) : nullptr;
  const SmokeMortarComponent* mortar = unit != nullptr ? unit->getSmokeMortarComp() : nullptr;
  if (centre != nullptr && mortar != nullptr) {
    for (HexTile* tile : hexMap->getTilesInRadius(centre, mortar->getRadius(), true)) {
      if (Unit* first = tile->getFirstUnit()) inSmoke.push_back(first);
    }
  }
  cocos2d::__Array* list = arrayOf(inSmoke);
  luaEngine->addObjectParameter(unit, "Unit");
  luaEngine->addIntegerParameter(x);
  luaEngine->addIntegerParameter(y);
  luaEngine->addObjectParameter(list, "Array");
  luaEngine->addIntegerParameter(static_cast<int>(list->count()));
  luaEngine->executeFunction(function);
}

namespace {

// p1 the ability, p2 the player (`player`), p4/p5 the tile.
bool abilityRule(const LevelDataTrigger& r, const GlobalAbilityMessage& m, int player) {
  // p3 is not read here; the drop check uses it for a value of its own. Callers hand in the player
  // because the message carries it in a different argument depending on the ability: the fourth
  // for a drop, the third for the other three.
  return any(r.params[0], m.getAbilityID()) && any(r.params[1], player) && tileRule(r, m.getTileX(), m.getTileY(), 3);
}

int tileXOf(const Unit* unit) { return unit != nullptr ? unit->getMapPositionX() : -1; }
int tileYOf(const Unit* unit) { return unit != nullptr ? unit->getMapPositionY() : -1; }

}  // namespace

bool ScriptManager::checkAirstrikeTrigger(const LevelDataTrigger& r, const GlobalAbilityMessage& m) const {
  return mayMatch(r, TRIGGER_AIRSTRIKE) && abilityRule(r, m, m.getArg3());
}
void ScriptManager::onAirstrike(const std::string& function, const GlobalAbilityMessage& m) {
  luaEngine->addIntegerParameter(m.getTileX());
  luaEngine->addIntegerParameter(m.getTileY());
  luaEngine->addIntegerParameter(m.getArg3());
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkDropUnitTrigger(const LevelDataTrigger& r, const GlobalAbilityMessage& m) const {
  return mayMatch(r, TRIGGER_DROP_UNIT) && abilityRule(r, m, m.getArg4()) && any(r.params[2], m.getArg1());
}
void ScriptManager::onDropUnit(const std::string& function, const GlobalAbilityMessage& m) {
  luaEngine->addIntegerParameter(m.getArg2());
  luaEngine->addIntegerParameter(m.getArg3());
  luaEngine->addIntegerParameter(m.getTileX());
  luaEngine->addIntegerParameter(m.getTileY());
  luaEngine->addObjectParameter(m.getUnit(), "Unit");
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkSpawnUnitTrigger(const LevelDataTrigger& r, const GlobalAbilityMessage& m) const {
  return mayMatch(r, TRIGGER_SPAWN_UNIT) && abilityRule(r, m, m.getArg3());
}
void ScriptManager::onSpawnUnit(const std::string& function, const GlobalAbilityMessage& m) {
  luaEngine->addIntegerParameter(m.getTileX());
  luaEngine->addIntegerParameter(m.getTileY());
  // The second pair is where the unit stands now, which may differ from the message's tile; both
  // values become -1 without a unit.
  luaEngine->addIntegerParameter(tileXOf(m.getUnit()));
  luaEngine->addIntegerParameter(tileYOf(m.getUnit()));
  luaEngine->addObjectParameter(m.getUnit(), "Unit");
  luaEngine->executeFunction(function);
}

bool ScriptManager::checkRadarTrigger(const LevelDataTrigger& r, const GlobalAbilityMessage& m) const {
  return mayMatch(r, TRIGGER_RADAR) && abilityRule(r, m, m.getArg3());
}
void ScriptManager::onRadar(const std::string& function, const GlobalAbilityMessage& m) {
  luaEngine->addIntegerParameter(m.getTileX());
  luaEngine->addIntegerParameter(m.getTileY());
  // The script gets the message's first argument here, although the record's player was matched
  // against the third.
  luaEngine->addIntegerParameter(m.getArg1());
  luaEngine->executeFunction(function);
}
