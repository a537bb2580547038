/*
 * Keeps the match-wide registry of units and lets each unit react to game events. The registry
 * holds one reference per registered unit, and the id counter beside it is reset together with it.
 * Events become scheduled tasks, changes to the hidden bits and fades, often depending on whether
 * the watching player owns the unit. Destruction takes two steps: the event marks the unit
 * destroyed and takes it out of the tiles' sight, and a later asynchronous message drops its map
 * and event subscriptions.
 */
#include "gameobjects/units/Unit.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/player/Player.h"

namespace {

// Built on first use, so the order in which static objects are initialised does not matter.
Unit::UnitList& registry() {
  static Unit::UnitList units;
  return units;
}

int& issuedIds() {
  static int count = 0;
  return count;
}

// The events a unit listens to, with the priority it listens at.
constexpr std::pair<GameEvent, int> kUnitEvents[] = {
    {EVENT_GAME_STARTED, 1000},
    {EVENT_GAME_EXIT, 1000},
    {EVENT_REPLAY_START, 0},
    {EVENT_CUTSCENE_STARTED, -100},
    {EVENT_TURN_STARTED, 0},
    {EVENT_TURN_ENDED, 0},
    {EVENT_UNIT_DESELECTED, 0},
    {EVENT_MOVEMENT_FINISHED, 0},
    {EVENT_UNIT_DESTROYED, 0},
    {EVENT_UNIT_REMOVED, 0},
    {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
    {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0},
    {EVENT_UNIT_DEFERRED_CLEANUP, 0},
};

}  // namespace

// Counts up before returning: the first id after a reset is 1, so 0 is not handed out by a fresh
// counter.
int Unit::getNextUnitID() { return ++issuedIds(); }

void Unit::addUnitToUnitList(Unit* unit, int id) {
  Unit*& slot = registry()[id];
  // Registering the same unit again must not retain it twice, as only one release will follow.
  if (slot == unit) {
    return;
  }
  // The new unit is retained before the old one is released, in case the old one held the last
  // reference to it.
  if (unit) {
    unit->retain();
  }
  if (slot) {
    slot->release();
  }
  slot = unit;
}

void Unit::nullUnitInUnitList(int id) {
  Unit*& slot = registry()[id];
  if (slot) {
    // The slot is emptied before the release, so a lookup made while the unit is being destroyed
    // finds null rather than a dying object.
    Unit* unit = slot;
    slot = nullptr;
    unit->release();
  }
}

Unit* Unit::getUnitByID(int id) {
  // Uses find because operator[] would add a null entry for an unknown id.
  const auto it = registry().find(id);
  return it == registry().end() ? nullptr : it->second;
}

const Unit::UnitList& Unit::getUnitList() { return registry(); }

int Unit::getCountUnitIDs() { return issuedIds(); }

void Unit::setCountUnitIDs(int count) { issuedIds() = count; }

void Unit::resetUnitList() {
  // Released after the map is emptied, so a unit dying here never sees a half-cleared registry.
  UnitList units;
  units.swap(registry());
  issuedIds() = 0;
  for (auto& entry : units) {
    if (entry.second) {
      entry.second->release();
    }
  }
}

Unit* Unit::create() {
  Unit* unit = new Unit();
  if (!unit->init()) {
    delete unit;
    return nullptr;
  }
  unit->autorelease();
  return unit;
}

Unit::~Unit() {
  // The components reach back into the unit as they go (its socket, its links, its actions), so
  // they go while it is still whole, not from the base class's destructor.
  dispose();
  impactSpots_.clear();
  stopAllActions();
}

bool Unit::init() {
  if (!initWithContext(nullptr)) {
    return false;
  }
  // Taken once at creation; a unit made before a current map exists keeps a null map.
  map_ = HexMap::currentMap;
  return true;
}

void Unit::enableEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : kUnitEvents) {
    dispatcher->registerEventReceiver(this, event, priority);
  }
}

void Unit::disableEvents() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

Player* Unit::contextPlayer(const std::string& key) const {
  Context* context = getContext();
  // A missing context, a missing key and a value of another type all give null.
  return context ? dynamic_cast<Player*>(context->get(key)) : nullptr;
}

bool Unit::getIsSelected() const {
  Context* context = getContext();
  return context && context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == static_cast<const cocos2d::Ref*>(this);
}

bool Unit::getIsMyTurn() const {
  Context* root = dunefront::Utility::getApplicationContext();
  return player_ && root && root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER) == static_cast<cocos2d::Ref*>(player_);
}

void Unit::handleEvent(const Message& message) {
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  // Events reach all subscribed units, so the cases that concern a single unit have to test this.
  // Turn and game events apply to each receiver.
  const bool aboutMe = unitMessage && unitMessage->getUnit() == this;
  Context* root = dunefront::Utility::getApplicationContext();
  Player* watching = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_WATCHING_PLAYER)) : nullptr;

  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      // A unit without an owner is hidden too, even when there is no watching player and both
      // pointers are null.
      if (camouflaged_ && (!player_ || player_ != watching)) {
        fadeOut(0);
      }
      break;
    case EVENT_REPLAY_START:
      applyCamouflageVisibility(watching);
      break;
    case EVENT_CUTSCENE_STARTED:
      if (getIsSelected()) {
        scheduleTask(TaskData(TASK_TAP, -1, -1));
      }
      break;
    case EVENT_TURN_STARTED:
      handleTurnStarted(message);
      break;
    case EVENT_TURN_ENDED:
      if (getIsSelected()) {
        scheduleTask(TaskData(TASK_TAP, -2, -1));
      }
      scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
      break;
    case EVENT_UNIT_DESELECTED:
    case EVENT_MOVEMENT_FINISHED:
      if (getContext()) {
        getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, nullptr);
      }
      break;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
      if (aboutMe) {
        handleDestroyedOrRemoved(message);
      }
      break;
    case EVENT_CAMOUFLAGE_CYCLE_FINISHED:
      if (aboutMe && player_ && player_ != watching) {
        addHiddenState(HIDDEN_BY_CAMOUFLAGE);
        fadeOut(0.3f);
      }
      break;
    case EVENT_UNCAMOUFLAGE_CYCLE_FINISHED:
      if (aboutMe && player_ != watching && hiddenState_ != 0) {
        removeHiddenState(HIDDEN_BY_CAMOUFLAGE);
        fadeIn(0.3f);
      }
      break;
    case EVENT_UNIT_DEFERRED_CLEANUP:
      if (aboutMe) {
        deferredCleanup();
      }
      break;
    default:
      break;
  }
}

void Unit::applyCamouflageVisibility(Player* watching) {
  if (camouflaged_ && player_ != watching) {
    addHiddenState(HIDDEN_BY_CAMOUFLAGE);
    fadeOut(0);
  } else if (hiddenState_ != 0) {
    // Takes away just the camouflage bit. A unit that is also under fog keeps HIDDEN_BY_FOG and so
    // stays hidden by state.
    removeHiddenState(HIDDEN_BY_CAMOUFLAGE);
    fadeIn(0);
  }
}

void Unit::handleTurnStarted(const Message& message) {
  Context* root = dunefront::Utility::getApplicationContext();
  Player* watching = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_WATCHING_PLAYER)) : nullptr;

  if (player_ && !player_->isMyTurn() && getIsSelected()) {
    scheduleTask(TaskData(TASK_TAP, 0, 0));
  }
  if (getCamoComp()) {
    applyCamouflageVisibility(watching);
  }
  if (!transportingUnit_ && !mineComp_) {
    HexTile* tile = getCurrentTile();
    // A unit without a current tile counts as not fogged. Carried units and mines do not get here
    // and keep the fog bit they have.
    setIsHiddenBy(HIDDEN_BY_FOG, tile && tile->getHasFogOfWar(watching, nullptr), 0);
  }
  // A resumed game starts its turn with the state the savegame restored.
  if (message.getArg1() == 1) {
    return;
  }
  // Runs whichever side's turn begins; only the aircraft countdown below depends on whose turn it
  // is.
  refillForNewTurn();
  const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  const Player* turnPlayer = playerMessage ? playerMessage->getPlayer() : nullptr;
  // The countdown needs the owner's own turn and a second argument of at least 1: with arguments 0
  // and 0 it stands still, with 0 and 1 it drops by one.
  if (turnPlayer == player_ && message.getArg1() <= 0 && airplaneComp_ && message.getArg2() >= 1) {
    airplaneComp_->reduceTurnsLeft(1);
  }
}

void Unit::handleDestroyedOrRemoved(const Message&) {
  destroyed_ = true;
  if (Context* context = getContext()) {
    if (auto* tiles = dynamic_cast<cocos2d::__Array*>(context->get(Context::CONTEXT_KEY_UNIT_SIGHTRANGE))) {
      for (cocos2d::Ref* entry : *tiles) {
        if (auto* tile = dynamic_cast<HexTile*>(entry)) {
          // Without this the tiles would go on counting a destroyed unit among those that see
          // them.
          tile->setIsSeenByUnit(this, false);
        }
      }
    }
  }
  // A computer player on turn retires its squad leaders itself once its calculation is done.
  const bool aiLeaderOnTurn = squadLeaderComp_ && player_ && player_->isMyTurn() && player_->getIsAI();
  if (!aiLeaderOnTurn) {
    // Sent asynchronously, so the other receivers of the current event still meet a unit with its
    // map, and the unit does not unsubscribe in the middle of the delivery.
    GameEventDispatcher::sharedInstance()->sendAsyncMessage(new UnitMessage(EVENT_UNIT_DEFERRED_CLEANUP, 0, 0, this));
  }
}

void Unit::deferredCleanup() {
  impactSpots_.clear();
  // Makes getImpactSpots return null again instead of an empty list.
  impactSpotsSorted_ = false;
  map_ = nullptr;
  disableEvents();
}
