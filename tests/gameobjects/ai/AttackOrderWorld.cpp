/*
 * Builds and takes down the match that the attack order tests play in: a computer player with
 * squads and orders, a human side, armed units and fog. A test loads its templates, calls
 * makeComputerSide, and only then adds members and orders, since these need the player. Turns run
 * by sending the start event and stepping frames until the end event arrives. The take-down works
 * against registries and singletons that outlive a test, so its order matters: orders go first,
 * then units, then the player.
 */
#include "AttackOrderWorld.h"

#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "base/AutoreleasePool.h"
#include "headless/HeadlessDriver.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"

// The priority tables are static and would carry marks from one test into the next, so they are
// emptied both here and in TearDown.
void AttackOrderWorld::SetUp() {
  AttackWorld::SetUp();
  if (HasFatalFailure()) return;
  dunefront::Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  AttackOrder::clearPriorities();
  AttackOrder::clearPrioritiesOrder();
}

void AttackOrderWorld::TearDown() {
  dropComputerSide();
  AttackOrder::clearPriorities();
  AttackOrder::clearPrioritiesOrder();
  AiPlayer::setSeedSource(nullptr);
  AttackWorld::TearDown();
}

void AttackOrderWorld::makeComputerSide() {
  ai_ = Player::createWithFraction<AiPlayer>(1, 1, 0, 0, 0, false);
  ASSERT_NE(ai_, nullptr);
  // Keeps the player alive past the autorelease pool; dropComputerSide gives this reference back.
  ai_->retain();
  ai_->getContext()->setParentContext(context());
  CCPlayerList* list = CCPlayerList::create();
  list->addPlayer(player(0));
  list->addPlayer(ai_);
  setPlayers(list, player(0), ai_);
  // Handed straight to the player instead of being dispatched, so no other receiver hears of a
  // game start.
  ai_->handleEvent(Message(EVENT_GAME_STARTED, 0, 0));
}

// Safe to call again after a test has already called it, as TearDown does: without a player it
// returns at once. The computer's own units are removed along with it, while those of the human
// side stay until the test removes them.
void AttackOrderWorld::dropComputerSide() {
  if (!ai_) return;
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(ai_);
  if (ai_->isRunning()) ai_->onExit();
  // The orders hold their targets; they go before the units do.
  if (AiData* data = ai_->getAiData()) {
    for (const auto& entry : data->getSquads()) {
      if (SquadData* squad = data->getSquadData(entry.first)) squad->clearMainOrders();
    }
  }
  OrderScheduler::purgeInstance();
  Order::resetOrders();
  Order::resetReplayOrders();
  OrderEventHandler::purgeInstance();
  // Collected first, because removeUnit changes the registry that this loop walks.
  std::vector<Unit*> own;
  for (const auto& entry : Unit::getUnitList()) {
    if (entry.second && entry.second->getPlayer() == ai_) own.push_back(entry.second);
  }
  for (Unit* unit : own) removeUnit(unit);
  // Empties the pool while the player still exists, so objects waiting there are let go before it
  // is.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  ai_->release();
  ai_ = nullptr;
}

Unit* AttackOrderWorld::member(int templateId, int x, int y, int squadId) {
  return armed(spawn(templateId, 1, x, y, squadId), templateId, x, y);
}

Unit* AttackOrderWorld::enemy(int templateId, int x, int y) {
  return armed(spawn(templateId, 0, x, y), templateId, x, y);
}

Unit* AttackOrderWorld::armed(Unit* unit, int templateId, int x, int y) {
  EXPECT_NE(unit, nullptr) << "template " << templateId << " at " << x << "," << y;
  // Units without an attack handler, such as unarmed ones, are handed back as they are.
  if (unit && unit->getAttackHandlerComp()) unit->getAttackHandlerComp()->enableComponent();
  return unit;
}

AttackOrder* AttackOrderWorld::giveOrder(int squadId, int x, int y, int radius, const std::vector<int>& flags) {
  auto* order = static_cast<AttackOrder*>(Order::createOrder(map()->getTile(x, y), -1, radius, false, 0));
  // The flags are set before the squad receives the order, so it never holds the order without
  // them.
  for (int flag : flags) order->enableFlag(flag);
  SquadData* squad = ai_->getAiData()->getSquadData(squadId);
  EXPECT_NE(squad, nullptr) << "squad " << squadId;
  if (squad) {
    EXPECT_TRUE(squad->addMainOrder(order));
  }
  return order;
}

void AttackOrderWorld::removeUnit(Unit* unit) {
  if (!unit) return;
  // Holds the unit through the steps below, since each may drop a reference to it; the release at
  // the end matches this.
  unit->retain();
  if (HexTile* tile = unit->getCurrentTile()) tile->removeUnit(unit);
  // Nothing of the match may still point at it once it goes: the tiles it sees and both sides'
  // lists.
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      HexTile* tile = map()->getTile(x, y);
      if (tile && tile->isSeenByUnit(unit)) tile->setIsSeenByUnit(unit, false);
    }
  }
  for (Player* side : {static_cast<Player*>(player(0)), static_cast<Player*>(player(1)), static_cast<Player*>(ai_)}) {
    if (side) side->removeFromVisibleEnemyUnits(unit);
  }
  if (SquadData* squad =
          ai_ && unit->getPlayer() == ai_ ? ai_->getAiData()->getSquadData(unit->getSquadId()) : nullptr) {
    squad->removeSquadMember(unit);
    for (Unit* other : squad->getSquadMembers()) {
      SquadMemberComponent* link = other->getSquadMemberComp();
      // A member whose successor goes is left without one, not linked to the unit after it.
      if (link && link->nextMember == unit) link->nextMember = nullptr;
    }
  }
  if (Player* owner = unit->getPlayer()) owner->removeUnit(unit, false);
  unit->disableEvents();
  // The registry entry can remain with a null unit, which is why dropComputerSide tests each entry
  // before using it.
  Unit::nullUnitInUnitList(unit->getID());
  unit->removeFromParent();
  unit->release();
}

// Both corners are included, and places without a tile are skipped, so a box may reach past the
// edge of the map.
void AttackOrderWorld::revealBox(int x0, int y0, int x1, int y1, bool fog) {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      HexTile* tile = map()->getTile(x, y);
      if (!tile) continue;
      tile->setHasFogOfWar(player(0), fog, false);
      if (ai_) tile->setHasFogOfWar(ai_, fog, false);
      // As the fog layer's refresh leaves the units standing there.
      for (Unit* unit : tile->getUnits()) {
        if (fog) {
          unit->addHiddenState(HIDDEN_BY_FOG);
        } else {
          unit->removeHiddenState(HIDDEN_BY_FOG);
        }
      }
    }
  }
}

void AttackOrderWorld::frames(int count) {
  driver()->setDeltaTime(1.0f / 60.0f);
  driver()->step(count);
}

bool AttackOrderWorld::runComputerTurn(int maxFrames) {
  bool finished = false;
  {
    // Registered before the start message, so an end reported while that message is still being
    // sent is caught too and no frame is stepped. The inner block unregisters the hook before the
    // result is returned.
    EventHook watch(
        EVENT_AI_CALCULATION_FINISHED, [&](const Message&) { finished = true; }, 1000);
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai_));
    for (int i = 0; i < maxFrames && !finished; ++i) frames(1);
  }
  return finished;
}
