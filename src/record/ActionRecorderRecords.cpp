// The recording table: which event becomes which record, with its visible flag and the
// completion event the recorder then waits for.
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/BuildMessage.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/SandstormMessage.h"
#include "gameevents/SuppressMessage.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/TransformMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"

namespace {

// The value is compared with what getCamouflageType() returns, so it has to stay in step with the
// numbering used by UnitCamouflage.
constexpr int kCamouflageTypeNeverShown = 3;

// Begins a record about a unit with its ID and squad. A null unit gives -1 for both, which
// recordBuilt relies on, since it passes the builder on without a check. The visible flag and the
// AI state are left as the constructor set them, so a recorder that needs other values sets them
// itself.
RecordActionData start(int code, const Unit* unit) {
  RecordActionData r(code);
  r.setUnitID(unit ? unit->getID() : -1);
  r.setSquadID(unit ? unit->getSquadId() : -1);
  return r;
}

// The records that stand for no unit: every integer field -1.
RecordActionData bare(int code) {
  RecordActionData r(code);
  // The AI state has to be set by hand to keep the rule above. Records begun with start() don't
  // get this, which is why recordBuilt, recordBridge and recordSwitch set it themselves.
  r.setAiState(-1);
  return r;
}

// Copies the position the unit has at the moment of the event; later movement does not change the
// record. The unit must not be null.
void setTileOf(RecordActionData& r, const Unit* unit) {
  r.setTargetTileXY(unit->getMapPositionX(), unit->getMapPositionY());
}

bool hidden(const Unit* unit) { return unit->getIsHidden(); }

// True for a unit camouflaged now, and also for one whose camouflage type is the never-shown one
// even while isCamouflaged() is false. A unit without a camouflage component is judged by
// isCamouflaged() alone.
bool camouflagedOrNeverShown(const Unit* unit) {
  if (unit->isCamouflaged()) return true;
  const UnitCamouflage* camo = unit->getCamoComp();
  return camo && camo->getCamouflageType() == kCamouflageTypeNeverShown;
}

// Null both when the message is of another class and when it carries no unit, so one check in the
// caller covers both.
Unit* unitOf(const Message& m) {
  const auto* u = dynamic_cast<const UnitMessage*>(&m);
  return u ? u->getUnit() : nullptr;
}

// A non-null result guarantees an active unit. The passive unit may still be null: callers that
// need one must check it themselves.
const UnitInteractionMessage* interactionOf(const Message& m) {
  const auto* i = dynamic_cast<const UnitInteractionMessage*>(&m);
  return i && i->getActiveUnit() ? i : nullptr;
}

// The opponent of the unit's owner, which is not the same question as the opponent of the active
// player. Creation and removal records ask the latter, because the unit may belong to either side.
// The unit itself must not be null.
Player* opponentOf(const Unit* unit) { return unit->getPlayer() ? unit->getPlayer()->getOpponent() : nullptr; }

}  // namespace

// The result tells whether the event belongs to the table, not whether a record was made. A
// counter-attack during a fight shows the difference: the awaited event is then
// EVENT_COMBAT_FINISHED, gateOpen() is false, nothing is recorded, and the result is still true.
// Most cases use that gate; the creation, mine and building cases each have their own condition.
bool ActionRecorder::recordFromEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_UNIT_ENTERED_TILE:
      if (gateOpen()) recordMoveStep(message);
      return true;
    case EVENT_ATTACK_STARTED:
      if (gateOpen()) recordAttack(message);
      return true;
    case EVENT_AOE_ATTACK_STARTED:
      if (gateOpen()) recordAreaAttack(message);
      return true;
    case EVENT_SUPPLY_STARTED:
      if (gateOpen()) recordInteraction(message, RECORDED_SUPPLY, EVENT_SUPPLY_FINISHED);
      return true;
    case EVENT_CAPTURE_STARTED:
      if (gateOpen()) recordInteraction(message, RECORDED_CAPTURE, EVENT_CAPTURE_FINISHED);
      return true;
    case EVENT_LOADING_STARTED:
      if (gateOpen()) recordLoad(message);
      return true;
    case EVENT_UNLOADING_STARTED:
      if (gateOpen()) recordUnload(message);
      return true;
    case EVENT_FORTIFY_STARTED:
      if (gateOpen()) recordUnitAction(message, RECORDED_FORTIFY, EVENT_FORTIFY_FINISHED, true);
      return true;
    case EVENT_UNFORTIFY_STARTED:
      if (gateOpen()) recordUnitAction(message, RECORDED_UNFORTIFY, EVENT_UNFORTIFY_FINISHED, true);
      return true;
    case EVENT_CAMOUFLAGE_ENABLED:
      if (gateOpen()) recordUnitAction(message, RECORDED_CAMOUFLAGE, EVENT_CAMOUFLAGE_CYCLE_FINISHED, false);
      return true;
    case EVENT_CAMOUFLAGE_DISABLED:
      // The gate is open here, so awaitedEvent_ is -1 and the record waits for nothing, unlike the
      // camouflage record above it, which waits for its cycle to finish.
      if (gateOpen()) recordUnitAction(message, RECORDED_UNCAMOUFLAGE, awaitedEvent_, false);
      return true;
    case EVENT_SILENT_RUN_ENABLED:
      if (gateOpen()) recordUnitAction(message, RECORDED_SILENT_RUN_ON, -1, false);
      return true;
    case EVENT_SILENT_RUN_DISABLED:
      if (gateOpen()) recordUnitAction(message, RECORDED_SILENT_RUN_OFF, -1, false);
      return true;
    case EVENT_UNIT_DYING:
      // A death that follows from a pending action meets a closed gate and is left to the replay
      // of that action. What gets through is a death with no recorded action still running.
      if (gateOpen()) recordDeath(message);
      return true;
    case EVENT_UNIT_FULLY_RESUPPLIED:
      if (gateOpen()) recordUnitAction(message, RECORDED_FULL_RESUPPLY, -1, true);
      return true;
    case EVENT_INSTANT_SUPPLY:
      if (gateOpen()) {
        // An argument of 0 selects the single supply; every other value selects the fill.
        const int code = message.getArg1() == 0 ? RECORDED_INSTANT_SUPPLY_SINGLE : RECORDED_INSTANT_SUPPLY_FILL;
        recordUnitAction(message, code, -1, true);
      }
      return true;
    case EVENT_UNIT_CREATED:
      // A unit that appears while recording is disabled is neither recorded nor counted in
      // createdUnitsCount_.
      if (gateOpen() && recordingEnabled_) recordUnitCreated(message);
      return true;
    case EVENT_UNIT_CREATED_BY_UNIT:
      // Cargo made inside a transporter arrives while the transporter's own action is pending.
      if (!replaying_) recordUnitCreatedByUnit(message);
      return true;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      // Looser than the gate: a pending action does not block this record unless it is the wait
      // for EVENT_BUILDING_CREATED.
      if (recordingEnabled_ && !replaying_ && awaitedEvent_ != EVENT_BUILDING_CREATED) {
        recordUnitsCreatedInTransporter(message);
      }
      return true;
    case EVENT_MINE_LAID:
      // The reverse of the gate: this event is recorded just when the recorder is already waiting
      // for it. The record is made at the end of the laying, because the created unit's ID and
      // template are not known before. The building case below works the same way.
      if (!replaying_ && awaitedEvent_ == EVENT_MINE_LAID) recordBuilt(message, true);
      return true;
    case EVENT_BUILDING_CREATED:
      if (!replaying_ && awaitedEvent_ == EVENT_BUILDING_CREATED) recordBuilt(message, false);
      return true;
    case EVENT_UNIT_REMOVED:
      if (gateOpen()) recordUnitRemoved(message);
      return true;
    case EVENT_SURRENDER:
      if (gateOpen()) recordSurrender(message);
      return true;
    case EVENT_MINE_DETECTED:
      if (gateOpen()) recordMineDetected(message);
      return true;
    case EVENT_BRIDGE_REPAIR_STARTED:
      if (gateOpen()) recordBridge(message, RECORDED_BRIDGE_REPAIR, EVENT_BRIDGE_REPAIRED);
      return true;
    case EVENT_BRIDGE_DETONATION_STARTED:
      if (gateOpen()) recordBridge(message, RECORDED_BRIDGE_DETONATION, EVENT_BRIDGE_DETONATED);
      return true;
    case EVENT_SWITCH_STARTED:
      if (gateOpen()) recordSwitch(message);
      return true;
    case EVENT_SMOKE_STARTED:
      if (gateOpen()) recordSmoke(message);
      return true;
    case EVENT_GLOBAL_ABILITY_TARGETED:
      if (gateOpen()) recordGlobalAbility(message);
      return true;
    case EVENT_MINE_DISARMED:
      if (gateOpen()) recordMineDisarmed(message);
      return true;
    case EVENT_SUPPRESSION_MARKED:
      if (gateOpen()) recordSuppressionMark(message);
      return true;
    case EVENT_SUPPRESSION_ATTACK:
      if (gateOpen()) recordSuppressionAttack(message);
      return true;
    case EVENT_SANDSTORM_STARTED:
      if (gateOpen()) recordSandstorm(message);
      return true;
    default:
      // Tells the caller that the event is not a recording event and may be handled as something
      // else.
      return false;
  }
}

// Records one tile of a path; a longer move becomes a run of such records, which the replay
// consumes together.
void ActionRecorder::recordMoveStep(const Message& message) {
  Unit* unit = unitOf(message);
  if (!unit) return;
  RecordActionData r = start(RECORDED_MOVE_STEP, unit);
  setTileOf(r, unit);
  HexTile* entered = RecordTiles::tileOf(unit);
  Player* opponent = opponentOf(unit);
  // Seeing either tile is enough: the one named in the message or the one the unit stands on now.
  // A step that crosses the edge of the opponent's sight is therefore shown in both directions.
  const bool seen = opponent && (opponent->canSeeTile(RecordTiles::tileAt(message.getArg1(), message.getArg2())) ||
                                 opponent->canSeeTile(entered));
  // A unit without a tile, or a camouflaged one, still gets its record, but marked as not visible.
  r.setIsVisible(entered && !unit->isCamouflaged() && seen);
  // With the gate open awaitedEvent_ is -1, so a step starts no wait and the next step of the same
  // move can be recorded too.
  record(r, awaitedEvent_);
}

// The defender is optional. Without one the target fields stay as constructed and the record is
// still made. The message's meta value travels as the record's extra argument.
void ActionRecorder::recordAttack(const Message& message) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m) return;
  RecordActionData r = start(RECORDED_ATTACK, m->getActiveUnit());
  r.setTemplateID(m->getActiveUnit()->getTemplateID());
  if (Unit* defender = m->getPassiveUnit()) {
    r.setTargetUnitID(defender->getID());
    r.setTargetPlayerID(RecordTiles::playerIndexOf(defender));
  }
  r.addArg(m->getMeta());
  record(r, EVENT_COMBAT_FINISHED);
}

// The target unit is the one the message names as counter unit, or -1. The target tile comes from
// the attacker's current weapon, so it must be read now, while that weapon and its aim are still
// those of this attack.
void ActionRecorder::recordAreaAttack(const Message& message) {
  const auto* m = dynamic_cast<const AoeCombatMessage*>(&message);
  if (!m || !m->getActiveUnit()) return;
  Unit* attacker = m->getActiveUnit();
  RecordActionData r = start(RECORDED_AREA_ATTACK, attacker);
  r.setTemplateID(attacker->getTemplateID());
  r.setTargetUnitID(m->getCounterUnit() ? m->getCounterUnit()->getID() : -1);
  Player* opponent = opponentOf(attacker);
  r.setTargetPlayerID(opponent ? opponent->getPlayerIndex() : -1);
  const AttackHandlerComponent* weapons = attacker->getAttackHandlerComp();
  const AttackComponent* weapon = weapons ? weapons->getCurrentAttackComp() : nullptr;
  // Each link may be missing: no weapon handler, no current weapon or no target tile all end in
  // null, and the record then carries no tile of its own.
  HexTile* target = weapon ? weapon->getAoeTargetTile() : nullptr;
  if (target) r.setTargetTileXY(target->getMapPositionX(), target->getMapPositionY());
  // Three cases decide the flag. With a smoke mortar component the opponent must see the
  // attacker's tile or the tile in the message. Without a target tile the attack counts as
  // visible. Otherwise one seen tile around the target is enough, and with no opponent or no map
  // the flag stays false.
  bool visible = false;
  if (attacker->getSmokeMortarComp()) {
    visible = opponent && (opponent->canSeeTile(RecordTiles::tileOf(attacker)) ||
                           opponent->canSeeTile(RecordTiles::tileAt(message.getArg1(), message.getArg2())));
  } else if (!target) {
    visible = true;
  } else if (opponent && attacker->getMap()) {
    // Covers the tiles within radius 1 of the target. Once one of them is seen, the remaining ones
    // are no longer asked.
    for (HexTile* tile : attacker->getMap()->getTilesInRadius(target, 1, true))
      visible = visible || opponent->canSeeTile(tile);
  }
  r.setIsVisible(visible);
  record(r, EVENT_AOE_COMBAT_FINISHED);
}

// Shared by supply and capture; both need a passive unit, or nothing is recorded.
void ActionRecorder::recordInteraction(const Message& message, int code, int awaited) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m || !m->getPassiveUnit()) return;
  RecordActionData r = start(code, m->getActiveUnit());
  r.setTargetUnitID(m->getPassiveUnit()->getID());
  // A supply record takes the squad and the visibility from the unit being supplied, replacing the
  // supplier's squad set by start(). A capture keeps the active unit's squad and the constructed
  // flag.
  if (code == RECORDED_SUPPLY) {
    r.setSquadID(m->getPassiveUnit()->getSquadId());
    r.setIsVisible(!hidden(m->getPassiveUnit()));
  }
  record(r, awaited);
}

// The roles are swapped here: the record's unit is the cargo, the passive side of the message, and
// its target is the active unit. With active unit 7 and passive unit 12 a load stores unit 12 and
// target 7, while an unload stores unit 7 and target 12.
void ActionRecorder::recordLoad(const Message& message) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m || !m->getPassiveUnit()) return;
  Unit* cargo = m->getPassiveUnit();
  RecordActionData r = start(RECORDED_LOAD, cargo);
  r.setTargetUnitID(m->getActiveUnit()->getID());
  // The tile the cargo is on as loading starts.
  setTileOf(r, cargo);
  record(r, EVENT_LOADING_FINISHED);
}

void ActionRecorder::recordUnload(const Message& message) {
  const auto* m = dynamic_cast<const TargetedUnitInteractionMessage*>(&message);
  if (!m || !m->getActiveUnit() || !m->getPassiveUnit()) return;
  RecordActionData r = start(RECORDED_UNLOAD, m->getActiveUnit());
  r.setTargetUnitID(m->getPassiveUnit()->getID());
  // The tile comes from the message and not from the unloaded unit's own position.
  r.setTargetTileXY(m->getTargetTileX(), m->getTargetTileY());
  record(r, EVENT_UNLOADING_FINISHED);
}

void ActionRecorder::recordUnitAction(const Message& message, int code, int awaited, bool visibleUnlessHidden) {
  Unit* unit = unitOf(message);
  if (!unit) return;
  RecordActionData r = start(code, unit);
  // When the parameter is false the flag is left as constructed; it is not set to false.
  if (visibleUnlessHidden) r.setIsVisible(!hidden(unit));
  record(r, awaited);
}

void ActionRecorder::recordDeath(const Message& message) {
  Unit* unit = unitOf(message);
  if (!unit) return;
  RecordActionData r = start(RECORDED_DEATH, unit);
  setTileOf(r, unit);
  record(r, EVENT_UNIT_DEATH_FINISHED);
}

// Here the target unit field holds the unit's last player and not a unit ID, so a reader must look
// at the record's code before using that field.
void ActionRecorder::recordUnitCreated(const Message& message) {
  Unit* unit = unitOf(message);
  if (!unit) return;
  RecordActionData r = start(RECORDED_UNIT_CREATED, unit);
  r.setTemplateID(unit->getTemplateID());
  r.setTargetUnitID(unit->getLastPlayer());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(unit));
  setTileOf(r, unit);
  bool visible = !camouflagedOrNeverShown(unit);
  Player* active = MatchPlayers::activePlayer();
  Player* opponent = active ? active->getOpponent() : nullptr;
  // Asks the opponent of the active player, the one who will watch the turn, whoever owns the new
  // unit. Without an active player or an opponent, camouflage alone decides.
  if (visible && opponent && !opponent->canSeeTile(RecordTiles::tileOf(unit))) visible = false;
  r.setIsVisible(visible);
  record(r, -1);
  ++createdUnitsCount_;
}

// The created unit is the active side of the message and the passive unit is stored as its target,
// or -1 when there is none.
void ActionRecorder::recordUnitCreatedByUnit(const Message& message) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m) return;
  Unit* unit = m->getActiveUnit();
  RecordActionData r = start(RECORDED_UNIT_CREATED_IN_TRANSPORTER, unit);
  r.setTemplateID(unit->getTemplateID());
  r.setTargetUnitID(m->getPassiveUnit() ? m->getPassiveUnit()->getID() : -1);
  r.setTargetPlayerID(RecordTiles::playerIndexOf(unit));
  setTileOf(r, unit);
  record(r, -1);
  ++createdUnitsCount_;
}

// One record covers the transporter and its whole cargo, so the cargo goes into the extra
// arguments.
void ActionRecorder::recordUnitsCreatedInTransporter(const Message& message) {
  const auto* m = dynamic_cast<const UnitsMessage*>(&message);
  if (!m || !m->getActiveUnit()) return;
  Unit* transporter = m->getActiveUnit();
  RecordActionData r = start(RECORDED_UNITS_CREATED_IN_TRANSPORTER, transporter);
  r.setTemplateID(transporter->getTemplateID());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(transporter));
  setTileOf(r, transporter);
  const std::vector<Unit*> cargo = m->getPassiveUnits();
  for (const Unit* unit : cargo) {
    // Arguments come in pairs of unit ID and template ID. A null entry still adds a pair of -1,
    // which keeps the pairs aligned: unit 41 with template 5 followed by a null gives 41, 5, -1,
    // -1.
    r.addArg(unit ? unit->getID() : -1);
    r.addArg(unit ? unit->getTemplateID() : -1);
  }
  record(r, -1);
  // The extra one is the transporter itself: two cargo units raise the count by 3.
  createdUnitsCount_ += static_cast<int>(cargo.size()) + 1;
}

// The record's unit is the builder, who may be missing, while squad, template, target, last player
// and tile describe the created unit. Without a created unit there is nothing to record.
void ActionRecorder::recordBuilt(const Message& message, bool mine) {
  const auto* m = dynamic_cast<const BuildMessage*>(&message);
  if (!m || !m->getCreated()) return;
  Unit* created = m->getCreated();
  RecordActionData r = start(mine ? RECORDED_MINE_LAID : RECORDED_BUILD, m->getCreater());
  r.setSquadID(created->getSquadId());
  r.setTemplateID(created->getTemplateID());
  r.setTargetUnitID(created->getID());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(created));
  r.setLastPlayerID(created->getLastPlayer());
  setTileOf(r, created);
  r.setAiState(-1);
  r.setPrice(m->getPrice());
  // A mine is always stored as built with ammunition; for a building the message decides.
  r.setBuildWithAmmo(mine ? true : m->getUseAmmo());
  r.setIsVisible(mine ? false : !camouflagedOrNeverShown(created));
  // A building goes on to a second wait, from EVENT_BUILDING_CREATED to EVENT_BUILD_FINISHED. A
  // mine has no further event to wait for.
  record(r, mine ? -1 : EVENT_BUILD_FINISHED);
  ++createdUnitsCount_;
}

void ActionRecorder::recordUnitRemoved(const Message& message) {
  Unit* unit = unitOf(message);
  if (!unit) return;
  RecordActionData r = start(RECORDED_UNIT_REMOVED, unit);
  r.setTemplateID(unit->getTemplateID());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(unit));
  setTileOf(r, unit);
  Player* active = MatchPlayers::activePlayer();
  Player* opponent = active ? active->getOpponent() : nullptr;
  // Visible just when one of the watching player's own mines disappears. If player 0 is active and
  // the opponent is player 1, the removal of a mine of player 1 is shown; a mine of player 0 or
  // any other unit of player 1 is not.
  r.setIsVisible(RecordTiles::isMineTemplate(unit->getTemplateID()) && opponent &&
                 RecordTiles::playerIndexOf(unit) == opponent->getPlayerIndex());
  record(r, -1);
}

// The surrendering player's index is the record's whole content, in the target player field.
void ActionRecorder::recordSurrender(const Message& message) {
  const auto* m = dynamic_cast<const PlayerMessage*>(&message);
  if (!m || !m->getPlayer()) return;
  RecordActionData r = bare(RECORDED_SURRENDER);
  r.setTargetPlayerID(m->getPlayer()->getPlayerIndex());
  record(r, -1);
}

void ActionRecorder::recordMineDetected(const Message& message) {
  Unit* mine = unitOf(message);
  if (!mine) return;
  RecordActionData r = start(RECORDED_MINE_DETECTED, mine);
  r.setTemplateID(mine->getTemplateID());
  // Marked as not visible, so the opponent's view of the turn does not count the detection as
  // something to show.
  r.setIsVisible(false);
  record(r, -1);
}

// The passive unit is optional and becomes -1 when absent. Repair and detonation differ just in
// the code and the awaited event.
void ActionRecorder::recordBridge(const Message& message, int code, int awaited) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m) return;
  RecordActionData r = start(code, m->getActiveUnit());
  r.setTemplateID(m->getActiveUnit()->getTemplateID());
  r.setTargetUnitID(m->getPassiveUnit() ? m->getPassiveUnit()->getID() : -1);
  r.setAiState(-1);
  record(r, awaited);
}

void ActionRecorder::recordSwitch(const Message& message) {
  const auto* m = dynamic_cast<const TransformMessage*>(&message);
  if (!m || !m->getUnit()) return;
  const int unitId = m->getUnit()->getID();
  RecordActionData r = start(RECORDED_SWITCH, m->getUnit());
  // The message's third argument replaces the squad that start() took from the unit, and is stored
  // again below as an extra argument.
  r.setSquadID(m->getArg3());
  r.setTemplateID(m->getArg1());
  r.setTargetTemplateID(m->getArg2());
  r.setTargetUnitID(unitId);
  r.setTargetTileXY(m->getTileX(), m->getTileY());
  r.setAiState(-1);
  r.addArg(m->getArg3());
  record(r, EVENT_UNIT_TRANSFORMED);
  // A switch is kept in two lists, so transforms_ gets an entry with the same unit ID, templates
  // and third argument as the record.
  transforms_.emplace_back(unitId, m->getArg1(), m->getArg2(), m->getArg3(), unitId, false);
}

// Needs both a unit and an existing target tile. It begins as a bare record and gets the unit ID
// alone, so the squad stays -1.
void ActionRecorder::recordSmoke(const Message& message) {
  Unit* unit = unitOf(message);
  HexTile* target = RecordTiles::tileAt(message.getArg1(), message.getArg2());
  if (!unit || !target) return;
  RecordActionData r = bare(RECORDED_SMOKE);
  r.setUnitID(unit->getID());
  r.setTargetTileXY(target->getMapPositionX(), target->getMapPositionY());
  Player* opponent = opponentOf(unit);
  r.setIsVisible(opponent && (opponent->canSeeTile(RecordTiles::tileOf(unit)) || opponent->canSeeTile(target)));
  record(r, EVENT_SMOKE_FINISHED);
  // Notes the tiles that are about to gain smoke. This has to run at the start of the action,
  // before the smoke is laid, since tiles that already have smoke are left out: in an area of
  // seven tiles with two already covered, five are added.
  for (HexTile* tile : RecordTiles::smokeArea(unit, target)) {
    if (!tile->hasSmoke()) newSmokeTiles_.push_back(tile);
  }
}

// The fields are reused: the unit field holds the ability ID, and the message's three arguments go
// into template, target unit and target player. A target tile outside the map means no record.
void ActionRecorder::recordGlobalAbility(const Message& message) {
  const auto* m = dynamic_cast<const GlobalAbilityMessage*>(&message);
  if (!m) return;
  HexTile* tile = RecordTiles::tileAt(m->getTileX(), m->getTileY());
  if (!tile) return;
  RecordActionData r = bare(RECORDED_GLOBAL_ABILITY);
  r.setUnitID(m->getAbilityID());
  r.setTemplateID(m->getArg1());
  r.setTargetUnitID(m->getArg2());
  r.setTargetPlayerID(m->getArg3());
  r.setTargetTileXY(m->getTileX(), m->getTileY());
  Player* active = MatchPlayers::activePlayer();
  Player* opponent = active ? active->getOpponent() : nullptr;
  r.setIsVisible(opponent && opponent->canSeeTile(tile));
  record(r, EVENT_GLOBAL_ABILITY_FINISHED);
  // An ability that places a unit (template and player parameters both set) creates one.
  if (m->getArg1() >= 0 && m->getArg2() >= 0) ++createdUnitsCount_;
}

// The template is the mine's, not that of the unit disarming it.
void ActionRecorder::recordMineDisarmed(const Message& message) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m || !m->getPassiveUnit()) return;
  Unit* mine = m->getPassiveUnit();
  RecordActionData r = start(RECORDED_MINE_DISARMED, m->getActiveUnit());
  r.setTemplateID(mine->getTemplateID());
  r.setTargetUnitID(mine->getID());
  Player* opponent = opponentOf(m->getActiveUnit());
  // Derived from the disarming unit's side rather than read from the mine's own owner.
  r.setTargetPlayerID(opponent ? opponent->getPlayerIndex() : -1);
  r.setBuildWithAmmo(false);
  // An undetected mine, or a unit without a mine component, gives a record that is not visible.
  r.setIsVisible(mine->getMineComp() && mine->getMineComp()->isDetected());
  record(r, EVENT_MINE_DISARM_FINISHED);
}

// The marked unit must have an owner, because its player index goes into the record.
void ActionRecorder::recordSuppressionMark(const Message& message) {
  const UnitInteractionMessage* m = interactionOf(message);
  if (!m || !m->getPassiveUnit() || !m->getPassiveUnit()->getPlayer()) return;
  Unit* marked = m->getPassiveUnit();
  RecordActionData r = start(RECORDED_SUPPRESSION_MARK, m->getActiveUnit());
  r.setTemplateID(m->getActiveUnit()->getTemplateID());
  r.setTargetUnitID(marked->getID());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(marked));
  setTileOf(r, marked);
  record(r, EVENT_SUPPRESSION_MARK_FINISHED);
}

// The tile comes from the message here, while a suppression mark stores the marked unit's own
// position. The task identifier is kept with the record as well.
void ActionRecorder::recordSuppressionAttack(const Message& message) {
  const auto* m = dynamic_cast<const SuppressMessage*>(&message);
  if (!m || !m->getActiveUnit() || !m->getPassiveUnit()) return;
  RecordActionData r = start(RECORDED_SUPPRESSION_ATTACK, m->getActiveUnit());
  r.setTemplateID(m->getActiveUnit()->getTemplateID());
  r.setTargetUnitID(m->getPassiveUnit()->getID());
  r.setTargetPlayerID(RecordTiles::playerIndexOf(m->getPassiveUnit()));
  r.setTargetTileXY(m->getTileX(), m->getTileY());
  r.setTaskIdentifier(m->getTaskIdentifier());
  record(r, EVENT_SUPPRESSION_ATTACK_FINISHED);
}

void ActionRecorder::recordScriptRefill(const Unit* unit, int code) {
  if (unit == nullptr || replaying_) return;
  RecordActionData r = start(code, unit);
  r.setIsVisible(false);
  // Called directly and not through the event table, so an action may be pending. Passing the
  // current awaited event back leaves that wait in place; with nothing pending it is -1.
  record(r, awaitedEvent_);
}

// Stands for no unit: the target unit field carries the sandstorm's ID and the tile its position.
void ActionRecorder::recordSandstorm(const Message& message) {
  const auto* m = dynamic_cast<const SandstormMessage*>(&message);
  if (!m) return;
  RecordActionData r = bare(RECORDED_SANDSTORM);
  r.setTargetTileXY(m->getPosX(), m->getPosY());
  r.setTargetUnitID(m->getSandstormId());
  record(r, EVENT_SANDSTORM_FINISHED);
}
