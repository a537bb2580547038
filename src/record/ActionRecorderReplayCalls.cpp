// The replayed actions that are calls rather than tasks: supplies filled, units created again
// with their recorded ids, component calls of builders, minelayers and suppressors, sandstorms,
// surrenders and global abilities.
#include <vector>

#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "base/Dictionary.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

namespace {

// Both the length of the fade and the pause after a creation, so the next step waits until the
// unit has faded in.
constexpr float kFogFadeSeconds = 0.5f;
constexpr float kSupplySeconds = 1.5f;
constexpr float kRemovalSeconds = 1.0f;
constexpr float kDisarmSeconds = 1.0f;

// The manager is reached through the menu of the HUD. Where either is absent the result is null,
// and the ability record is dropped later.
GlobalAbilityManager* abilityManager() {
  GlobalHud* hud = GameScene::getGlobalHud();
  GlobalAbilitiesMenu* menu = hud ? hud->getGlobalAbilityMenu() : nullptr;
  return menu ? menu->getGlobalAbilityManager() : nullptr;
}

}  // namespace

// Fills in the ability without starting it. An ability record uses the common fields in its own
// way: the unit id is the ability's id, and the template, target unit and target player are its
// three parameters. It runs on every pass, so twice for a record that first moves the camera, with
// the same values both times.
AbstractGlobalAbility* ActionRecorder::prepareAbility(const RecordActionData& r) {
  if (r.getActionType() != RECORDED_GLOBAL_ABILITY) return nullptr;
  currentAbilityId_ = r.getUnitID();
  GlobalAbilityManager* manager = abilityManager();
  AbstractGlobalAbility* ability = manager ? manager->getAbilityById(r.getUnitID()) : nullptr;
  if (!ability) return nullptr;
  // The tile may be null here; replayGlobalAbility() tests it before the start.
  ability->setTargetTile(RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY()));
  ability->setParam1(r.getTemplateID());
  ability->setParam2(r.getTargetUnitID());
  ability->setParam3(r.getTargetPlayerID());
  return ability;
}

ActionRecorder::Continuation ActionRecorder::replayGlobalAbility(const RecordActionData& r) {
  AbstractGlobalAbility* ability = currentAbility_;
  // Also null when the HUD or its menu is absent, since prepareAbility() finds no manager then.
  if (!ability) return dropped(r, "the match has no such ability");
  if (!ability->getTargetTile()) return dropped(r, "the ability's tile is not on the map");
  // Raised before the start: an ability that ends within it has lowered the flag again.
  abilityRunning_ = true;
  // Set before the start, like the flag, because the ability may finish inside abilityStart().
  awaitedEvent_ = EVENT_GLOBAL_ABILITY_FINISHED;
  ability->abilityStart();
  return {Continuation::Await, EVENT_GLOBAL_ABILITY_FINISHED};
}

// The supplies are filled directly and the animation is just shown alongside, so the replay uses a
// fixed pause and waits for no event.
ActionRecorder::Continuation ActionRecorder::replaySupply(const RecordActionData& r) {
  Unit* unit = currentUnit_;
  if (!unit) return dropped(r, "the unit is gone");
  if (r.getActionType() == RECORDED_FULL_RESUPPLY) {
    // Each store is filled on its own: a unit without a supply load or weapons still gets its
    // fuel, provided it consumes any.
    if (SupplyComponent* supply = unit->getSupplyComp()) supply->fillSupplyLoad();
    if (AttackHandlerComponent* weapons = unit->getAttackHandlerComp()) weapons->fillAmmunition();
    if (unit->consumesFuel()) unit->fillFuel();
    unit->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, unit, nullptr));
    return {Continuation::After, -1, kSupplySeconds};
  }
  if (r.getActionType() == RECORDED_INSTANT_SUPPLY_SINGLE) {
    unit->performInstantSupplySingle();
  } else {
    unit->performInstantSupplyFill();
  }
  unit->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, unit, nullptr));
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (!skipping_ && currentActionVisible_) return {Continuation::After, -1, kSupplySeconds};
  // NextAtOnce sends no skip tasks from the replay loop, so the unit is sent one here.
  unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  return {Continuation::NextAtOnce};
}

// Units come back under their recorded ids. Later records find their units by id, so a unit
// created under another one would be missing for all of them.
ActionRecorder::Continuation ActionRecorder::replayCreation(const RecordActionData& r) {
  UnitFactory* factory = UnitFactory::sharedInstance();
  switch (r.getActionType()) {
    case RECORDED_UNIT_CREATED: {
      // The -1 stands where the creation inside a transporter passes the transporter's id.
      Unit* created = factory->createPlayerUnitWithUnitTemplate(r.getUnitID(), r.getTemplateID(), r.getTargetPlayerID(),
                                                                r.getTargetTileX(), r.getTargetTileY(), r.getSquadID(),
                                                                -1, r.getTargetUnitID());
      // The replay goes on without the unit; a later task record that names it as the acting unit
      // finds none and is dropped.
      if (!created) return {Continuation::NextAtOnce};
      // Hidden at once first, so that the call below has a hidden unit to fade in.
      created->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
      HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
      // Row 0 is an ordinary row: only a missing or fogged tile keeps the new unit hidden.
      const bool keepHidden = !tile || RecordTiles::isFogged(tile, MatchPlayers::activePlayer());
      created->setIsHiddenBy(HIDDEN_BY_FOG, keepHidden, skipping_ ? 0.0f : kFogFadeSeconds);
      // A mine gets a hidden state of its own besides the fog, so lifting the fog does not remove
      // this one.
      if (created->getMineComp()) created->addHiddenState(HIDDEN_BY_MINE);
      created->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      if (!r.getIsVisible()) return {Continuation::NextAtOnce};
      // A mine gets a pause of 0, which the replay loop treats as going on at once.
      return {Continuation::After, -1, created->getMineComp() ? 0.0f : kFogFadeSeconds};
    }
    case RECORDED_UNIT_CREATED_IN_TRANSPORTER: {
      // In this record the target is the transporter, and its id is what places the new unit
      // inside it.
      if (!currentTarget_) return dropped(r, "the transporter is gone");
      Unit* created = factory->createPlayerUnitWithUnitTemplate(r.getUnitID(), r.getTemplateID(), r.getTargetPlayerID(),
                                                                r.getTargetTileX(), r.getTargetTileY(), r.getSquadID(),
                                                                currentTarget_->getID(), -1);
      if (created) {
        // Left hidden, unlike a unit created on the map: no reveal follows here.
        created->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
        created->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      }
      return {Continuation::NextAtOnce};
    }
    default:
      // Of the three codes that executeAction() sends here, this is the remaining one.
      return replayUnitsCreatedInTransporter(r);
  }
}

// Here the record's unit id is the transporter's own, and the argument list holds its cargo: [21,
// 4, 22, 4] means unit 21 and unit 22, both of template 4. An empty list passes the check and
// makes a transporter without cargo pairs.
ActionRecorder::Continuation ActionRecorder::replayUnitsCreatedInTransporter(const RecordActionData& r) {
  const std::vector<int>& cargo = r.getArgList();
  if (cargo.size() % 2 != 0) return dropped(r, "the cargo list is not made of (id, template) pairs");
  Unit* transporter = UnitFactory::sharedInstance()->createPlayerUnitsWithinTransporter(
      cargo, r.getUnitID(), r.getTemplateID(), r.getTargetPlayerID(), r.getTargetTileX(), r.getTargetTileY(),
      r.getSquadID());
  if (!transporter) return dropped(r, "the transporter could not be placed");
  transporter->setIsHiddenBy(HIDDEN_BY_FOG, true, 0);
  HexTile* tile = RecordTiles::tileOf(transporter);
  // The fog is lifted only where the transporter really stands on a tile that the active player
  // sees; otherwise it stays hidden.
  if (tile && !RecordTiles::isFogged(tile, MatchPlayers::activePlayer())) {
    transporter->setIsHiddenBy(HIDDEN_BY_FOG, false, skipping_ ? 0.0f : kFogFadeSeconds);
  }
  transporter->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  return {Continuation::After, -1, transporter->getMineComp() ? 0.0f : kFogFadeSeconds};
}

ActionRecorder::Continuation ActionRecorder::replayComponentCall(const RecordActionData& r) {
  const int code = r.getActionType();
  // Handled before the test for a unit, because a sandstorm has none: the target unit id holds the
  // key of the storm.
  if (code == RECORDED_SANDSTORM) {
    SandstormHandler* storms = SandstormHandler::sharedInstance();
    cocos2d::__Dictionary* known = storms->getSandstorms();
    // Checked before the event is set, as an unknown storm would leave the replay waiting for a
    // finish that does not come.
    if (!known || !known->objectForKey(static_cast<intptr_t>(r.getTargetUnitID()))) {
      return dropped(r, "the match has no such sandstorm");
    }
    awaitedEvent_ = EVENT_SANDSTORM_FINISHED;
    storms->spawnSandstormReplay(r.getTargetUnitID(), r.getTargetTileX(), r.getTargetTileY());
    return {Continuation::Await, EVENT_SANDSTORM_FINISHED};
  }
  Unit* unit = currentUnit_;
  Unit* target = currentTarget_;
  if (!unit) return dropped(r, "the unit is gone");
  HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
  switch (code) {
    case RECORDED_MINE_LAID: {
      MinelayerComponent* layer = unit->getMinelayerComp();
      if (!layer || !tile) return dropped(r, "no minelayer or no tile");
      // The recorded target id is handed on with the tile, and no completion is awaited.
      layer->handleTargetSelection(tile, r.getTargetUnitID());
      return {Continuation::NextAtOnce};
    }
    case RECORDED_BUILD: {
      BuilderComponent* builder = unit->getBuilderComp();
      if (!builder || !tile) return dropped(r, "no builder or no tile");
      // Set before the call, since the build may finish inside it.
      awaitedEvent_ = EVENT_BUILD_FINISHED;
      builder->handleTargetSelection(r.getTemplateID(), tile, r.getTargetUnitID());
      // A build the builder refuses makes no unit and never finishes.
      const bool built = r.getTargetUnitID() < 1 || Unit::getUnitByID(r.getTargetUnitID()) != nullptr;
      // The event is compared as well because a finish inside the call has already cleared it, and
      // such a build must not be dropped. Dropping clears the event, so the replay does not hang
      // on it.
      if (awaitedEvent_ == EVENT_BUILD_FINISHED && !built) return dropped(r, "the builder built nothing");
      return {Continuation::Await, EVENT_BUILD_FINISHED};
    }
    case RECORDED_UNIT_REMOVED:
      // The reference held by setCurrent() keeps the unit's memory valid after its removal, until
      // the next record replaces it.
      UnitFactory::sharedInstance()->removeUnit(unit, false);
      return {Continuation::After, -1, kRemovalSeconds};
    case RECORDED_MINE_DETECTED:
      // The record's unit is the mine itself, not the one that found it; a unit without a mine
      // component is passed over.
      if (UnitMine* mine = unit->getMineComp()) mine->gotDetected();
      return {Continuation::NextAtOnce};
    case RECORDED_MINE_DISARMED: {
      DisarmMineComponent* disarmer = unit->getDisarmMineComp();
      // The acting unit disarms and the target is the mine, so both are needed.
      if (!disarmer || !target) return dropped(r, "no disarming component or no mine");
      // The disarm raises its finish at once, which clears this again.
      awaitedEvent_ = EVENT_MINE_DISARM_FINISHED;
      disarmer->disarmMine(target);
      if (!skipping_ && currentActionVisible_) return {Continuation::After, -1, kDisarmSeconds};
      // The mine is still held as the current target, so it can take this task after the disarm.
      // NextAtOnce would send it none.
      target->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      return {Continuation::NextAtOnce};
    }
    case RECORDED_SUPPRESSION_MARK: {
      SuppressionComponent* suppressor = unit->getSuppressComp();
      if (!suppressor || !target) return dropped(r, "no suppression component or no target");
      // Named before the call, so that a mark which finishes at once is not missed.
      awaitedEvent_ = EVENT_SUPPRESSION_MARK_FINISHED;
      suppressor->markSuppressAttack(target);
      return {Continuation::Await, EVENT_SUPPRESSION_MARK_FINISHED};
    }
    // Of the codes that executeAction() sends here, only the suppression attack is left.
    default: {
      SuppressionComponent* suppressor = unit->getSuppressComp();
      // The attack fires at the unit the suppressor holds; without one it starts nothing.
      if (!suppressor || !suppressor->getSuppressedUnit()) return dropped(r, "nothing is suppressed");
      awaitedEvent_ = EVENT_SUPPRESSION_ATTACK_FINISHED;
      suppressor->doSuppressAttack();
      return {Continuation::Await, EVENT_SUPPRESSION_ATTACK_FINISHED};
    }
  }
}

// Sets the player's state directly, with no task or event, so the next record follows at once
// whether or not the surrender was applied.
ActionRecorder::Continuation ActionRecorder::replaySurrender(const RecordActionData& r) {
  // Only the player whose turn is replayed can have given up in it.
  const bool ownSurrender = recordedPlayer_ && r.getTargetPlayerID() == recordedPlayer_->getPlayerIndex();
  if (!ownSurrender) {
    cocos2d::log("Replay: a surrender of player %d in a turn of another player is dropped", r.getTargetPlayerID());
  } else if (Player* player = RecordTiles::playerWithIndex(r.getTargetPlayerID())) {
    player->setSurrendered(true);
  }
  return {Continuation::NextAtOnce};
}
