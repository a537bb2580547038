/*
 * Sets up one side of a match, connects it to the event dispatcher, and keeps its gold, abilities
 * and turn state. Both ways of creating a player end in initWithFraction, so a loaded player
 * registers for events only after its record was read. Gold is stored before its message goes out,
 * so receivers that ask the player get the new amount. An event goes to handleUnitEvent first and
 * reaches handleTurnEvent only when that returns false.
 */
#include "gameobjects/player/Player.h"

#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace {

struct Registration {
  GameEvent event;
  // Lower numbers are served earlier, so an entry at -1 runs before receivers of the same event at
  // 0.
  int priority;
};

// The turn start at 99 runs after the recorder (50) and before the abilities (100).
const Registration kRegistrations[] = {
    {EVENT_UNIT_CREATED, 0},
    {EVENT_UNIT_CREATED_BY_UNIT, 0},
    {EVENT_UNITS_CREATED_IN_TRANSPORTER, 0},
    {EVENT_UNIT_REMOVED, 0},
    {EVENT_UNIT_DESTROYED, 0},
    {EVENT_TURN_STARTED, 99},
    {EVENT_TURN_ENDED, 0},
    {EVENT_GAME_STARTED, 0},
    {EVENT_GAME_EXIT, -1},
    {EVENT_END_TURN_REQUESTED, 0},
    {EVENT_UNIT_POSITION_CHANGED, 100},
    {EVENT_UNIT_ENTERED_TILE, 100},
    {EVENT_COMBAT_FINISHED, 10},
    {EVENT_AOE_COMBAT_FINISHED, 10},
    {EVENT_CAPTURE_FINISHED, 0},
    {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
    {EVENT_BUNKER_CLEARED, 0},
    {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0},
    {EVENT_LOADING_FINISHED, 0},
    {EVENT_UNLOADING_FINISHED, 0},
    {EVENT_UNIT_DEATH_FINISHED, 0},
    {EVENT_REPLAY_FINISHED, 0},
    {EVENT_SMOKE_FINISHED, -1},
};

void sendPlayerMessage(GameEvent event, int first, int second, Player* player) {
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(event, first, second, player));
}

}  // namespace

Player::~Player() {
  std::vector<Unit*> units;
  // Emptying units_ first means that code reached through dispose finds no units in this player.
  // The local list still carries the references, and each is released only after its unit's
  // dispose.
  units.swap(units_);
  leaderUnits_.clear();
  clearVisibleEnemyUnits();
  for (Unit* unit : selfDestroyList_) unit->release();
  selfDestroyList_.clear();
  for (Unit* unit : units) {
    unit->dispose();
    unit->release();
  }
}

bool Player::initWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive) {
  if (!initWithContext(nullptr)) {
    return false;
  }
  factionId_ = factionId;
  playerIndex_ = playerIndex;
  gold_ = gold;
  cameraX_ = static_cast<float>(startX);
  cameraY_ = static_cast<float>(startY);
  isActive_ = isActive;
  cameraRestore_ = true;
  registerEvents();
  return true;
}

bool Player::initWithSaveGame(DataInputStream& in, int version) {
  if (!read(in, version)) {
    return false;
  }
  // The camera keeps only its whole part, as the start tile does.
  return initWithFraction(factionId_, playerIndex_, gold_, static_cast<int>(cameraX_), static_cast<int>(cameraY_),
                          isActive_);
}

void Player::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const Registration& r : kRegistrations) dispatcher->registerEventReceiver(this, r.event, r.priority);
}

void Player::setName(const std::string& name) { name_ = name; }

std::string Player::getFactionSuffix() const { return dunefront::Utility::getFactionSuffix(factionId_); }

bool Player::isMyTurn() const {
  Context* root = dunefront::Utility::getApplicationContext();
  // Compares addresses, so the active player must be this very object; another player with the
  // same index does not count.
  return root && root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER) == static_cast<const cocos2d::Ref*>(this);
}

Player* Player::getOpponent() const {
  Context* root = dunefront::Utility::getApplicationContext();
  auto* list = root ? dynamic_cast<CCPlayerList*>(root->get(Context::CONTEXT_KEY_PLAYER_LIST)) : nullptr;
  if (!list) return nullptr;
  // Looks up list positions, not player indices. With a single player in the list, position 1 is
  // out of range and the result is null.
  if (playerIndex_ == 0) return list->getPlayer(1);
  if (playerIndex_ == 1) return list->getPlayer(0);
  return nullptr;
}

void Player::setGold(int gold) {
  gold_ = gold;
  // Sends the new amount twice, while addGold sends the new and the old one; the difference of the
  // two arguments is therefore 0 here.
  sendPlayerMessage(EVENT_GOLD_CHANGED, gold, gold, this);
}

void Player::addGold(int delta) {
  const int before = gold_;
  gold_ += delta;
  sendPlayerMessage(EVENT_GOLD_CHANGED, gold_, before, this);
}

void Player::setLocalGold(int gold) {
  localGold_ = gold;
  sendPlayerMessage(EVENT_LOCAL_GOLD_CHANGED, gold, gold, this);
}

void Player::addLocalGold(int delta) {
  const int before = localGold_;
  localGold_ += delta;
  if (localGold_ < 0) {
    const int shortfall = localGold_;
    // Local gold is set to 0 before addGold sends its event, so receivers read a correct combined
    // sum. With 30 local, 100 gold and a delta of -50, the shortfall is -20: local becomes 0, gold
    // 80, and the sum is 80.
    localGold_ = 0;
    addGold(shortfall);
  }
  // Counts the whole expense, including the part taken from gold: the delta of -50 raises
  // spentGold_ by 50.
  if (delta < 0) spentGold_ -= delta;
  sendPlayerMessage(EVENT_LOCAL_GOLD_CHANGED, localGold_, before, this);
}

void Player::setXp(int xp) {
  if (xp > xp_) xp_ = xp;
}

AbilityDataStore* Player::getAbilityDataStore(int abilityId) {
  // Using find keeps a query from creating a store. The returned pointer stays valid while other
  // ids are added, because map entries do not move.
  const auto it = abilityStores_.find(abilityId);
  return it == abilityStores_.end() ? nullptr : &it->second;
}

void Player::addAbilityData(int abilityId, int cooldown, int useCount, int cost, bool blocked, bool enabled) {
  abilityStores_.emplace(abilityId, AbilityDataStore(cooldown, useCount, cost, blocked, enabled));
}

void Player::addDelayedScriptFunc(const std::string& name) {
  if (!name.empty()) delayedScriptFuncs_.push_back(name);
}

void Player::startAICalculation(float) {
  // Cancelling first makes this a one-time callback; a repeating schedule would otherwise queue
  // another calculation start on each call.
  getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(Player::startAICalculation), this);
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(new PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, this));
}

bool Player::replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

int Player::gameMode() const {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? root->getInt("game.mode") : 0;
}

void Player::handleEvent(const Message& message) {
  if (handleUnitEvent(message)) return;
  handleTurnEvent(message);
}
