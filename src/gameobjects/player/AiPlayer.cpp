/*
 * Sets up and tears down the computer player and refreshes its strategic map. The AI data is
 * created once, held by the player and published in the player's context; event registration
 * follows, and the events then drive the turn. The lists of units awaiting removal hold a
 * reference on each entry, so whatever empties them has to release too.
 */
#include "gameobjects/player/AiPlayer.h"

#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"

AiPlayer::~AiPlayer() {
  // Taken out of the context first, so that nothing finds the AI data there once the player's hold
  // has been released.
  if (Context* context = getContext()) context->set(AiData::CONTEXT_KEY, nullptr);
  if (aiData_) aiData_->release();
  aiData_ = nullptr;
  combatUnits_.clear();
  for (Unit* unit : pendingRemovals_) unit->release();
  pendingRemovals_.clear();
  for (Unit* unit : deferredLeaders_) unit->release();
  deferredLeaders_.clear();
  if (isRunning()) onExit();
}

bool AiPlayer::initWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive) {
  if (!Player::initWithFraction(factionId, playerIndex, gold, startX, startY, isActive)) return false;
  if (!aiData_) {
    aiData_ = AiData::create();
    // create returns an autoreleased object; this retain keeps it past the current pool, and the
    // destructor gives it back.
    aiData_->retain();
  }
  if (Context* context = getContext()) context->set(AiData::CONTEXT_KEY, aiData_);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0);
  dispatcher->registerEventReceiver(this, EVENT_MOVEMENT_FINISHED, 0);
  dispatcher->registerEventReceiver(this, EVENT_GAME_OVER, 0);
  dispatcher->registerEventReceiver(this, EVENT_AI_CALCULATION_START, 100);
  dispatcher->registerEventReceiver(this, EVENT_UNIT_HIT, 0);
  dispatcher->registerEventReceiver(this, EVENT_ATTACK_STARTED, 0);
  dispatcher->registerEventReceiver(this, EVENT_AOE_ATTACK_STARTED, 0);
  combatUnits_.clear();
  for (Unit* unit : pendingRemovals_) unit->release();
  pendingRemovals_.clear();
  return true;
}

void AiPlayer::updateStrategicMap() {
  if (!aiData_ || aiData_->getWidth() == 0) return;
  Context* mapContext = HexMap::currentMap ? HexMap::currentMap->getContext() : nullptr;
  if (!mapContext || mapContext->get(Context::CONTEXT_KEY_ACTIVE_PLAYER) != this) return;
  // Has to run before the additions: it drops units on tiles in sight, so run afterwards it would
  // remove the ones just recorded there.
  aiData_->resetMap();
  for (const auto& entry : Unit::getUnitList()) {
    Unit* unit = entry.second;
    if (!unit || !unit->getPlayer() || unit->getPlayer() == this) continue;
    // This player is the active one here, which is whom the unit would ask about by default.
    if (!unit->getIsHiddenByMechanic(false, this) || unit->isSignalUnit()) aiData_->addUnitToMap(unit);
  }
}
