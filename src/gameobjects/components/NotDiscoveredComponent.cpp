/*
 * Keeps the list of player indices that have discovered one unit and turns it into the unit's
 * hidden state for the watching player. Work arrives two ways: tasks on the unit save, load or
 * extend the list, and game events run the sight and neighbour checks. Those checks only add to
 * the list and never touch the display, so an event must run them before refresh, which reads the
 * finished list.
 */
#include "gameobjects/components/NotDiscoveredComponent.h"

#include <cstdlib>
#include <utility>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "record/SerializableUnit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {TASK_SAVE_UNIT_STATE, TASK_LOAD_UNIT_STATE, TASK_ATTACK};
constexpr std::pair<GameEvent, int> kEvents[] = {{EVENT_UNIT_CREATED, 100},
                                                 {EVENT_UNITS_CREATED_IN_TRANSPORTER, 0},
                                                 {EVENT_UNLOADING_FINISHED, 0},
                                                 {EVENT_LOADING_FINISHED, 0},
                                                 {EVENT_CAPTURE_FINISHED, 0},
                                                 {EVENT_UNIT_ENTERED_TILE, 0},
                                                 {EVENT_REPLAY_START, 100},
                                                 {EVENT_TURN_STARTED, 0},
                                                 {EVENT_GLOBAL_ABILITY_FINISHED, 100},
                                                 {EVENT_UNIT_SIGHTED, 0},
                                                 {EVENT_SUPPLY_FINISHED, 0}};

// A missing context, an empty key and an entry that is not a Player all end in null, because
// dynamic_cast passes null through, so callers need a single test. The unit itself must not be
// null.
Player* contextPlayer(const Unit* unit, const std::string& key) {
  Context* context = unit->getContext();
  return context ? dynamic_cast<Player*>(context->get(key)) : nullptr;
}

}  // namespace

NotDiscoveredComponent::~NotDiscoveredComponent() {
  // Needed even though disableComponent does the same: a component can be destroyed while still
  // enabled, and the dispatcher must not be left with a receiver that is gone.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
}

NotDiscoveredComponent* NotDiscoveredComponent::createNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight,
                                                                             const int& priority, const char* name) {
  // The constructor is private, so the shared createComponentForObject template cannot build this
  // class. It would also stop at initForObject and leave unit_ unset.
  return autoreleasedIfInitialised(new NotDiscoveredComponent(), [&](NotDiscoveredComponent* component) {
    return component->initNotDiscoveredComponent(unit, discoveredBySight, priority, name);
  });
}

bool NotDiscoveredComponent::initNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight, const int& priority,
                                                        const char* name) {
  if (!unit || !initForObject(unit, priority, name, 0)) return false;
  unit_ = unit;
  discoveredBySight_ = discoveredBySight;
  // Must come last, because enableComponent returns without registering anything while unit_ is
  // null.
  enableComponent();
  return true;
}

void NotDiscoveredComponent::enableComponent() {
  // Guards against registering the handlers and receivers a second time. The flag it reads is set
  // by the base call at the end, so that call must stay.
  if (IsActivated() || !unit_) return;
  addTaskHandlers(unit_, kHandledTasks, this);
  registerEventReceivers(this, kEvents);
  ObjectComponent::enableComponent();
}

void NotDiscoveredComponent::disableComponent() {
  if (!IsActivated()) return;
  // Has to precede the base call, which adds handlers for the two switch tasks to the owner again.
  // In the reverse order those would be taken off together with the rest. The discovery list
  // survives disabling.
  if (unit_) unit_->removeTaskHandler(this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  ObjectComponent::disableComponent();
}

void NotDiscoveredComponent::setDiscoveredBy(const int& playerIndex) {
  if (!discoveredBy(playerIndex)) discoveredBy_.push_back(playerIndex);
}

void NotDiscoveredComponent::onSave(SerializableUnit* snapshot) const {
  if (!snapshot || discoveredBy_.empty()) return;
  // Puts the indices in front of what the snapshot already holds: a list of 1, 2 saved into a
  // snapshot holding 0 gives 1, 2, 0.
  snapshot->discoveredBy.insert(snapshot->discoveredBy.begin(), discoveredBy_.begin(), discoveredBy_.end());
}

void NotDiscoveredComponent::onLoad(SerializableUnit* snapshot) {
  if (!snapshot) return;
  // Replaces the list instead of merging, and does not refresh, so the hidden state follows at the
  // next event that does.
  discoveredBy_.assign(snapshot->discoveredBy.begin(), snapshot->discoveredBy.end());
}

void NotDiscoveredComponent::refresh() {
  Player* watching = contextPlayer(unit_, Context::CONTEXT_KEY_WATCHING_PLAYER);
  // Without a watching player the hidden state stays as it was; the list is still kept up to date
  // by the checks.
  if (!watching) return;
  unit_->setIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED, !discoveredBy(watching->getPlayerIndex()), 0.0f);
}

// Tests every listed player and not just the watching one, so the list is already filled when
// somebody else starts watching. If players 0 and 2 can see the tile and 1 cannot, 0 and 2 are
// added. Nobody is ever taken off here.
void NotDiscoveredComponent::checkVisiblePlayer() {
  HexTile* tile = unit_->getCurrentTile();
  if (!tile) return;
  Context* context = unit_->getContext();
  auto* players = context ? dynamic_cast<CCPlayerList*>(context->get(Context::CONTEXT_KEY_PLAYER_LIST)) : nullptr;
  if (!players) return;
  for (Player* player : players->getPlayers()) {
    if (player && player->canSeeTile(tile)) setDiscoveredBy(player->getPlayerIndex());
  }
}

// Each unit on a tile within radius 1 adds its owner. There is no filter on who that is, so the
// unit's own player can be added as well. Units without a player are skipped.
void NotDiscoveredComponent::checkUnitsArround() {
  HexTile* tile = unit_->getCurrentTile();
  HexMap* map = tile ? tile->getMap() : nullptr;
  if (!map) return;
  for (HexTile* neighbour : map->getTilesInRadius(tile, 1, false)) {
    for (Unit* other : neighbour->getUnits()) {
      if (other && other->getPlayer()) setDiscoveredBy(other->getPlayer()->getPlayerIndex());
    }
  }
}

// Looks for this unit's tile in the sight range stored in the other unit's context, so that range
// must be current when the event arrives.
void NotDiscoveredComponent::checkUnitSight(Unit* other) {
  if (!other || !other->getPlayer() || !other->getContext()) return;
  auto* tiles = dynamic_cast<cocos2d::__Array*>(other->getContext()->get(Context::CONTEXT_KEY_UNIT_SIGHTRANGE));
  HexTile* tile = unit_->getCurrentTile();
  if (!tiles || !tile) return;
  for (cocos2d::Ref* entry : *tiles) {
    // Tiles are matched by identity, not by coordinates. The cast brings both sides to the same
    // base type for the comparison.
    if (entry == static_cast<cocos2d::Ref*>(tile)) {
      setDiscoveredBy(other->getPlayer()->getPlayerIndex());
      return;
    }
  }
}

// A coarse box test on map coordinates: from 5,5 the position 6,6 passes and 7,5 fails. A box has
// eight surrounding positions and a hex tile six neighbours, so a pass only makes
// checkUnitsArround worth running; that method decides who discovers the unit.
bool NotDiscoveredComponent::isNear(int x, int y) const {
  return std::abs(x - unit_->getMapPositionX()) <= 1 && std::abs(y - unit_->getMapPositionY()) <= 1;
}

// Null counts as not near, which lets handleEvent pass on the result of a failed cast unchecked.
bool NotDiscoveredComponent::isNear(const Unit* other) const {
  return other && isNear(other->getMapPositionX(), other->getMapPositionY());
}

void NotDiscoveredComponent::discoverByAttack(const TaskData& task) {
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  if (!combat || combat->getActiveUnit() != unit_) return;
  Unit* target = combat->getPassiveUnit();
  Player* targetPlayer = target ? target->getPlayer() : nullptr;
  // Only the attacked player learns of the unit. If that player knew it already, the attack leaves
  // the hidden state alone.
  if (!targetPlayer || discoveredBy(targetPlayer->getPlayerIndex())) return;
  setDiscoveredBy(targetPlayer->getPlayerIndex());
  // The attacker shows itself whoever watches; the next refresh hides it again from the others.
  unit_->setIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED, false, unit_->getContext()->getFloat("animation.speed"));
}

void NotDiscoveredComponent::handleTask(const TaskData& task) {
  if (!unit_) return;
  // True means the task was a save or load and is finished, so only the remaining tasks reach the
  // attack test.
  if (handleUnitStorageTask(task, this, &NotDiscoveredComponent::onSave, &NotDiscoveredComponent::onLoad)) return;
  if (task.getTaskIdentifier() == TASK_ATTACK) discoverByAttack(task);
}

void NotDiscoveredComponent::handleEvent(const Message& message) {
  if (!unit_) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
  // True when this unit is on either side of the interaction. The casts above give null for other
  // message types, so every case tests its pointer before use.
  const bool involved =
      interaction && (interaction->getActiveUnit() == unit_ || interaction->getPassiveUnit() == unit_);
  switch (message.getEventID()) {
    case EVENT_REPLAY_START: {
      const auto* players = dynamic_cast<const TwoPlayerMessage*>(&message);
      if (players && players->getPlayer1()) refresh();
      break;
    }
    case EVENT_TURN_STARTED: {
      const auto* turn = dynamic_cast<const PlayerMessage*>(&message);
      // A new turn adds nobody to the list; it only brings the hidden state in line with whoever
      // is watching now.
      if (turn && turn->getPlayer()) refresh();
      break;
    }
    case EVENT_UNIT_CREATED: {
      Unit* created = unitMessage ? unitMessage->getUnit() : nullptr;
      if (created == unit_) checkVisiblePlayer();
      // A unit is near itself at distance 0, so its own creation runs both the sight check and the
      // neighbour check.
      if (isNear(created)) checkUnitsArround();
      refresh();
      break;
    }
    case EVENT_UNIT_ENTERED_TILE: {
      Unit* entering = unitMessage ? unitMessage->getUnit() : nullptr;
      // Sight mode asks who sees this unit after its own move, or whether the mover sees it
      // otherwise. The other mode only cares about neighbours, and again the unit's own move
      // passes isNear.
      if (discoveredBySight_) {
        if (entering == unit_) {
          checkVisiblePlayer();
        } else {
          checkUnitSight(entering);
        }
      } else if (isNear(entering)) {
        checkUnitsArround();
      }
      refresh();
      break;
    }
    case EVENT_SUPPLY_FINISHED:
      // Only the passive side of a supply is checked, and unlike the neighbouring cases nothing is
      // refreshed for other units.
      if (interaction && interaction->getPassiveUnit() == unit_) {
        checkVisiblePlayer();
        refresh();
      }
      break;
    case EVENT_CAPTURE_FINISHED:
      if (involved) checkVisiblePlayer();
      if (interaction && isNear(interaction->getPassiveUnit())) checkUnitsArround();
      refresh();
      break;
    case EVENT_LOADING_FINISHED:
      if (involved) checkVisiblePlayer();
      if (interaction && isNear(interaction->getActiveUnit())) checkUnitsArround();
      refresh();
      break;
    case EVENT_UNLOADING_FINISHED: {
      if (involved) checkVisiblePlayer();
      const auto* targeted = dynamic_cast<const TargetedUnitInteractionMessage*>(&message);
      // Nearness is measured from the target tile in the message, whereas loading uses the active
      // unit's position and capturing the passive unit's.
      if (targeted && isNear(targeted->getTargetTileX(), targeted->getTargetTileY())) checkUnitsArround();
      refresh();
      break;
    }
    case EVENT_GLOBAL_ABILITY_FINISHED: {
      const auto* ability = dynamic_cast<const GlobalAbilityMessage*>(&message);
      if (!ability) break;
      // The radar's player index rides in the third argument, as with every ability's finish.
      const int player = ability->getArg3();
      const dunefront::AbilityData* record = dunefront::AbilityData::getAbilityDataById(ability->getAbilityID());
      // An already known unit, an unknown ability id or another ability type ends here, before any
      // tiles are collected.
      if (discoveredBy(player) || !record || record->type != kRadarAbilityType) break;
      HexTile* own = unit_->getCurrentTile();
      HexMap* map = own ? own->getMap() : nullptr;
      HexTile* centre = map ? map->getTile(ability->getTileX(), ability->getTileY()) : nullptr;
      if (!centre) break;
      for (HexTile* tile : map->getTilesInRadius(centre, kRadarRadius, true)) {
        // The unit is found when its own tile lies within kRadarRadius of the targeted tile. The
        // break below leaves only this loop.
        if (tile != own) continue;
        setDiscoveredBy(player);
        refresh();
        break;
      }
      break;
    }
    default:
      break;
  }
}
