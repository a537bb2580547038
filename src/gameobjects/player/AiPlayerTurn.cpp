/*
 * Runs the computer player's turn as a chain of callbacks. The start event schedules
 * onAiCalculationStart, then calculateAI steps through the squads by id; for each,
 * calculateAiForSquad links the members into a chain and starts the first, and squadContinuation
 * hands the order from member to member until calculateAiForSquadFinished closes it and moves on.
 * After the last squad, onAiCalculationFinished cleans up and asks for the end of the turn.
 * Meanwhile handleEvent keeps squads and strategic map in step with units that appear, move, fight
 * or vanish, postponing removals that would break the chain in use.
 */
#include <algorithm>
#include <ctime>
#include <vector>

#include "actions/CallFunc.h"
#include "actions/ActionInterval.h"
#include "actions/Sequence.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "core/Float.h"
#include "gamedata/AiUtility.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AiCallbackMessage.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Rand.h"

namespace {

// The delayed end-of-turn request; restarted, never doubled, when the turn ends again.
constexpr int kEndTurnActionTag = 9852;
constexpr float kEndTurnDelay = 0.25f;

// Kept inside a function so that it exists before its first use, and returned by reference so that
// setSeedSource can replace it.
std::function<unsigned long()>& seedSource() {
  static std::function<unsigned long()> source = [] { return static_cast<unsigned long>(std::clock()); };
  return source;
}

bool aiShown() {
  Context* root = dunefront::Utility::getApplicationContext();
  return root && root->getInt("ai.show") == 1;
}

OrderMessageData* summarise(Order* order, bool withErrors) {
  OrderMessageData* data = OrderMessageData::create();
  data->setOrderId(order->getID());
  data->setOrderType(order->getType());
  data->setIsCompleted(order->IsCompleted());
  if (withErrors) data->setErrors(order->getErrorCodes());
  return data;
}

}  // namespace

void AiPlayer::setSeedSource(const std::function<unsigned long()>& source) {
  seedSource() = source ? source : [] { return static_cast<unsigned long>(std::clock()); };
}

unsigned long AiPlayer::nextSeed() { return seedSource()(); }

namespace {
constexpr int kMaxNestedSquadFinishes = 64;
}  // namespace

void AiPlayer::scheduleStep(void (AiPlayer::*step)(), const char* key) {
  // A delay of zero still goes through the scheduler, so the step starts from a fresh call stack
  // and not inside the caller.
  scheduleOnce([this, step](float) { (this->*step)(); }, 0.0f, key);
}

void AiPlayer::handleEvent(const Message& message) {
  Player::handleEvent(message);
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      onGameStarted();
      return;
    case EVENT_TURN_STARTED: {
      const auto* m = dynamic_cast<const PlayerMessage*>(&message);
      Context* root = dunefront::Utility::getApplicationContext();
      // Zero while the AI plays unseen; onAiCalculationFinished puts the player's own speed back.
      if (m && m->getPlayer() == this && root && !aiShown()) root->set("animation.speed", Float::createWithValue(0.0f));
      return;
    }
    case EVENT_AI_CALCULATION_START: {
      const auto* m = dynamic_cast<const PlayerMessage*>(&message);
      if (m && m->getPlayer() == this && !stopped_) scheduleStep(&AiPlayer::onAiCalculationStart, "ai.start");
      return;
    }
    case EVENT_UNIT_CREATED:
      if (const auto* m = dynamic_cast<const UnitMessage*>(&message)) handleNewCreatedUnit(m->getUnit());
      return;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      if (const auto* m = dynamic_cast<const UnitsMessage*>(&message)) {
        handleNewCreatedUnit(m->getActiveUnit());
        for (Unit* cargo : m->getPassiveUnits()) handleNewCreatedUnit(cargo);
      }
      return;
    case EVENT_UNIT_CREATED_BY_UNIT:
      if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message))
        handleNewCreatedUnit(m->getActiveUnit());
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED: {
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (stopped_ || !unit) return;
      if (unit->getSquadLeaderComp() && isMyTurn()) {
        // A leader drives its squad's step; it is retired only once the calculation is over.
        unit->retain();
        deferredLeaders_.push_back(unit);
        return;
      }
      // A unit dying mid-attack keeps its place in the squad until the attack is over, so the
      // order in progress walks a consistent member chain.
      if (std::find(combatUnits_.begin(), combatUnits_.end(), unit) != combatUnits_.end()) {
        unit->retain();
        pendingRemovals_.push_back(unit);
      } else {
        handleRemoveUnit(unit, false);
      }
      return;
    }
    case EVENT_ATTACK_STARTED:
    case EVENT_AOE_ATTACK_STARTED:
      if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message)) {
        combatUnits_.push_back(m->getActiveUnit());
        combatUnits_.push_back(m->getPassiveUnit());
      } else if (const auto* aoe = dynamic_cast<const AoeCombatMessage*>(&message)) {
        combatUnits_.push_back(aoe->getActiveUnit());
        for (Unit* unit : aoe->getPassiveUnits()) combatUnits_.push_back(unit);
      }
      return;
    case EVENT_COMBAT_FINISHED:
    case EVENT_AOE_COMBAT_FINISHED:
      finishAttack();
      return;
    case EVENT_MOVEMENT_FINISHED:
    case EVENT_UNCAMOUFLAGE_CYCLE_FINISHED:
      if (!stopped_) updateStrategicMap();
      return;
    case EVENT_CAPTURE_FINISHED: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      // Forced because the unit may belong to another player by now, while its place is in this
      // player's squad.
      if (m && m->getMeta() == 1 && !stopped_) handleRemoveUnit(m->getPassiveUnit(), true);
      return;
    }
    case EVENT_UNIT_HIT: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      if (m && !stopped_) handleRemoveUnit(m->getPassiveUnit(), true);
      return;
    }
    case EVENT_GAME_OVER:
      stopped_ = true;
      // The player's node is not in the scene: leaving the running state is what stops its
      // pending steps and the delayed end-of-turn request.
      if (isRunning()) onExit();
      return;
    default:
      return;
  }
}

void AiPlayer::onGameStarted() {
  if (!aiData_) return;
  aiData_->setOwner(this);
  // Sizing resets every tile's partner to itself, so it has to precede the search for gaps.
  if (HexMap* map = HexMap::currentMap) aiData_->resize(map->getMapWidth(), map->getMapHeight());
  aiData_->calculatePathblockingTiles(HexMap::currentMap);
  // In cocos2d a node's scheduled callbacks and actions stay paused until onEnter, so this node,
  // which no scene enters, is entered by hand.
  if (!isRunning()) onEnter();
}

void AiPlayer::finishAttack() {
  combatUnits_.clear();
  std::vector<Unit*> pending;
  // Swapped into a local list because a removal sends events, whose handlers may add to
  // pendingRemovals_ while the loop below runs.
  pending.swap(pendingRemovals_);
  for (Unit* unit : pending) {
    handleRemoveUnit(unit, false);
    unit->release();
  }
}

void AiPlayer::handleNewCreatedUnit(Unit* unit) {
  if (!unit || unit->getPlayer() != this || !aiData_) return;
  SquadData* squad = aiData_->getOrCreateSquadData(unit->getSquadId());
  // A unit that changed sides or squads keeps the member component it had.
  SquadMemberComponent* member = unit->getSquadMemberComp();
  if (!member) {
    member = SquadMemberComponent::createSquadMemberComponent(unit, 0, "squadMember");
    if (!member) return;
    unit->setSquadMemberComp(member);
    unit->addObjectComponent(member);
  }
  // Appends the unit to the member chain in use, so that a squad in mid-order still reaches it:
  // with A linked to B and B to nothing, a new C goes behind B.
  for (Unit* other : squad->getSquadMembers()) {
    SquadMemberComponent* link = other->getSquadMemberComp();
    if (link && !link->nextMember && SquadMemberComponent::takesPart(other)) {
      link->nextMember = unit;
      break;
    }
  }
  // Added only after the search, or the first unit of a squad could find its own empty link and
  // point to itself, and the chain would never end.
  squad->addSquadMember(unit);
}

void AiPlayer::leaveSquad(Unit* unit) {
  if (!unit || !aiData_) return;
  SquadData* squad = aiData_->getSquadData(unit->getSquadId());
  if (!squad) return;
  const SquadMemberComponent* component = unit->getSquadMemberComp();
  for (Unit* other : squad->getSquadMembers()) {
    SquadMemberComponent* link = other->getSquadMemberComp();
    // Closes the gap in the chain: A to B to C becomes A to C when B leaves.
    if (link && link->nextMember == unit) link->nextMember = component ? component->nextMember : nullptr;
  }
  // No squad-destroyed event: the restore puts back an earlier state, and an emptied squad is
  // dropped at the next calculation.
  squad->removeSquadMember(unit);
  if (currentExecutor_ == unit) currentExecutor_ = nullptr;
}

void AiPlayer::joinSquad(Unit* unit) {
  // The link it had led through its old squad.
  if (SquadMemberComponent* member = unit ? unit->getSquadMemberComp() : nullptr) member->nextMember = nullptr;
  handleNewCreatedUnit(unit);
}

// Takes a unit out of its squad, the member chain and the strategic map. Without force only a unit
// this player still owns leaves the squad; the map part runs for any unit, so opposing ones lose
// their entries too.
void AiPlayer::handleRemoveUnit(Unit* unit, bool force) {
  if (!unit || !aiData_) return;
  SquadMemberComponent* component = unit->getSquadMemberComp();
  if (component && (unit->getPlayer() == this || force)) {
    if (SquadData* squad = aiData_->getSquadData(unit->getSquadId())) {
      for (Unit* other : squad->getSquadMembers()) {
        SquadMemberComponent* link = other->getSquadMemberComp();
        if (link && link->nextMember == unit) link->nextMember = component->nextMember;
      }
      // The squad id is looked up among this player's squads, and a forced unit of another side
      // may carry the same number. The test keeps such a unit from reporting an already empty
      // squad as destroyed.
      const bool wasMember = std::find(squad->getSquadMembers().begin(), squad->getSquadMembers().end(), unit) !=
                             squad->getSquadMembers().end();
      squad->removeSquadMember(unit);
      if (wasMember && squad->getSquadMembers().empty()) {
        GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_SQUAD_DESTROYED, unit->getSquadId(), 0));
      }
    }
  }
  aiData_->removeUnitFromMap(unit);
  updateStrategicMap();
}

void AiPlayer::onAiCalculationStart() {
  updateStrategicMap();
  if (aiData_) {
    std::vector<int> ids;
    for (const auto& entry : aiData_->getSquads()) ids.push_back(entry.first);
    for (int id : ids) {
      SquadData* squad = aiData_->getSquadData(id);
      if (!squad) continue;  // a script dropped it in an earlier callback
      const std::vector<Order*> orders = squad->getMainOrders();
      OrderMessageData* first = orders.empty() ? nullptr : summarise(orders.front(), false);
      std::vector<OrderMessageData*> all;
      // Inserted at the front, so the list comes out reversed: orders A, B, C are sent as C, B, A,
      // while first is still A.
      for (Order* order : orders) all.insert(all.begin(), summarise(order, true));
      GameEventDispatcher::sharedInstance()->sendMessage(AiCallbackMessage(EVENT_AI_ORDERS_START, id, first, all));
    }
  }
  currentSquadId_ = -1;
  if (!aiShown()) skipping_ = true;
  scheduleStep(&AiPlayer::calculateAI, "ai.calculate");
}

void AiPlayer::calculateAI() {
  if (!aiData_ || aiData_->getSquads().empty()) {
    scheduleStep(&AiPlayer::onAiCalculationFinished, "ai.finish");
    return;
  }
  const auto& squads = aiData_->getSquads();
  if (currentSquadId_ == -1) {
    currentSquadId_ = squads.begin()->first;
    calculateAiForSquad(currentSquadId_, false, true);
    return;
  }
  // upper_bound needs only the id, so the walk continues even when the current squad has been
  // dropped: with squads 1, 4 and 7 and 4 as the current one, it finds 7.
  auto following = squads.upper_bound(currentSquadId_);
  const int followingId = following == squads.end() ? -1 : following->first;
  const bool hasFollowing = following != squads.end();
  SquadData* current = aiData_->getSquadData(currentSquadId_);
  if (current && current->getSquadMembers().empty()) aiData_->eraseSquad(currentSquadId_);
  if (!hasFollowing) {
    scheduleStep(&AiPlayer::onAiCalculationFinished, "ai.finish");
    return;
  }
  currentSquadId_ = followingId;
  calculateAiForSquad(currentSquadId_, false, true);
}

// Picks the order, lets it prepare, links the members that take part and starts the first; the
// others follow from the completion callbacks. A squad without orders is finished at once, and an
// unknown id does nothing.
void AiPlayer::calculateAiForSquad(int squadId, bool useSecondOrder, bool installCallback) {
  SquadData* squad = aiData_ ? aiData_->getSquadData(squadId) : nullptr;
  if (!squad) return;
  if (squad->getMainOrders().empty()) {
    calculateAiForSquadFinished(squadId, nullptr);
    return;
  }
  const std::vector<Order*>& orders = squad->getMainOrders();
  // With useSecondOrder and fewer than two orders the result is null, and the block below falls
  // back to the front order.
  Order* order = useSecondOrder ? (orders.size() > 1 ? orders[1] : nullptr) : orders.front();
  if (!order || order->IsCompleted()) {
    if (order) squad->removeMainOrder(order);
    if (squad->getMainOrders().empty()) {
      calculateAiForSquadFinished(squadId, nullptr);
      return;
    }
    order = squad->getMainOrders().front();
  }
  order->preOrderExecutionCalculation(nullptr);

  Unit* first = nullptr;
  SquadMemberComponent* previous = nullptr;
  for (Unit* member : squad->getSquadMembers()) {
    if (!SquadMemberComponent::takesPart(member)) continue;
    SquadMemberComponent* component = member->getSquadMemberComp();
    // Links from an earlier run are wiped, so the last member ends the chain. With members A, B
    // and C, where B takes no part, the result is A to C to nothing.
    component->nextMember = nullptr;
    if (previous) previous->nextMember = member;
    component->completionCallback = [this, installCallback](bool skip, Unit* executor, Order* done) {
      squadContinuation(skip, executor, done, installCallback);
    };
    if (!first) first = member;
    previous = component;
  }
  if (first) {
    // Set before executeOrder, which may run through to the squad's finish before it returns and
    // clear the field again.
    currentExecutor_ = first;
    first->getSquadMemberComp()->executeOrder(order, installCallback);
    return;
  }
  // Nobody takes part, yet the order still gets its closing calculation. A true result leaves the
  // step open; false finishes it, passing no order, so that the squad's list stays as it is and
  // the next squad follows.
  if (!order->postOrderExecutionCalculation()) calculateAiForSquadFinished(squadId, nullptr);
}

// Called when a member completes: hands the same order to the next in the chain, or closes the
// order after the last. A skipped completion stops here and starts nothing.
void AiPlayer::squadContinuation(bool skip, Unit* executor, Order* order, bool installCallback) {
  if (skip || !executor || !order) return;
  SquadMemberComponent* component = executor->getSquadMemberComp();
  if (Unit* next = component ? component->nextMember : nullptr) {
    currentExecutor_ = next;
    if (SquadMemberComponent* nextComponent = next->getSquadMemberComp()) {
      nextComponent->executeOrder(order, installCallback);
      return;
    }
  }
  if (!order->postOrderExecutionCalculation()) calculateAiForSquadFinished(executor->getSquadId(), order);
}

// Gives the squad its camouflage and fortify tasks, then picks what comes next: the squad's
// following order if this one is completed and others remain, else the next squad. An order not
// yet completed stays in the list.
void AiPlayer::calculateAiForSquadFinished(int squadId, Order* order) {
  SquadData* squad = aiData_ ? aiData_->getSquadData(squadId) : nullptr;
  if (squad) applyCamouflageAndFortify(*squad);
  currentExecutor_ = nullptr;
  bool nextOrderOfSquad = false;
  if (squad && order && order->IsCompleted()) {
    squad->removeMainOrder(order);
    nextOrderOfSquad = !squad->getMainOrders().empty();
  }
  // An order that completes at once calls the next one from inside its own completion, so a
  // level with very many idle squads or orders would nest without end and overflow the stack.
  // Past a generous depth the next step waits for the scheduler instead; ordinary turns never
  // get there and keep their timing.
  if (nestedSquadFinishes_ >= kMaxNestedSquadFinishes) {
    if (nextOrderOfSquad) {
      scheduleOnce([this, squadId](float) { calculateAiForSquad(squadId, false, true); }, 0.0f, "ai.squad.deferred");
    } else {
      scheduleStep(&AiPlayer::calculateAI, "ai.calculate.deferred");
    }
    return;
  }
  ++nestedSquadFinishes_;
  if (nextOrderOfSquad) {
    calculateAiForSquad(squadId, false, true);
  } else {
    calculateAI();
  }
  --nestedSquadFinishes_;
}

// Fills the squad's quotas for camouflaged and fortified units, then may send the first member
// into one of the two states by a random roll. The roll is made only when there is no camouflage
// quota, and its fortify side also needs the fortify quota to be 0.
void AiPlayer::applyCamouflageAndFortify(SquadData& squad) {
  const std::vector<Unit*> members = squad.getSquadMembers();
  struct Quota {
    int count;
    int (*counted)(const std::vector<Unit*>&);
    std::vector<Unit*> (*able)(const std::vector<Unit*>&);
    TaskIdentifier task;
  };
  const Quota quotas[] = {
      {squad.getCamouflageCount(), &dunefront::AiUtility::getCountCamouflagedUnits,
       &dunefront::AiUtility::getUnitsAbleToCamouflage, TASK_CAMOUFLAGE},
      {squad.getFortifyCount(), &dunefront::AiUtility::getCountFortifiedUnits,
       &dunefront::AiUtility::getUnitsAbleToFortify, TASK_FORTIFY},
  };
  // Flipped with each pick, so that two draws close together get different seeds even when the
  // processor clock has not advanced: a reading of 500 is used first as 500, then as -500.
  long sign = 1;
  for (const Quota& quota : quotas) {
    if (quota.count == 0) continue;
    // A member that stays able after its task did not take it; it is not tried again this step,
    // so the loop ends even then.
    std::vector<Unit*> tried;
    // The count is taken afresh in each round. With a quota of 3, one member done and four able, 2
    // are needed, so one is picked at random; if it takes the task, the next round needs 1 from
    // the remaining three.
    while (quota.counted(members) < quota.count) {
      std::vector<Unit*> able;
      for (Unit* unit : quota.able(members)) {
        if (std::find(tried.begin(), tried.end(), unit) == tried.end()) able.push_back(unit);
      }
      if (able.empty()) break;
      const int needed = quota.count - quota.counted(members);
      if (static_cast<int>(able.size()) > needed) {
        qzutil::Rand rand(static_cast<unsigned long>(static_cast<long>(nextSeed()) * sign));
        sign = -sign;
        Unit* chosen = able[static_cast<size_t>(rand.inRange(0, static_cast<int>(able.size()) - 1))];
        tried.push_back(chosen);
        chosen->scheduleTask(TaskData(quota.task));
        chosen->scheduleTask(TaskData(OBJECT_TASK_SKIP));
        continue;
      }
      for (Unit* unit : able) {
        unit->scheduleTask(TaskData(quota.task));
        unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      }
      break;
    }
  }

  if (squad.getCamouflageCount() != 0 || members.empty()) return;
  Unit* first = members.front();
  // Drawn before the tile is checked, so one seed is used up here even when the member has no
  // tile, which matters to an injected sequence.
  qzutil::Rand rand(static_cast<unsigned long>(static_cast<long>(nextSeed()) * sign));
  const float g = rand.nextGauss();
  HexTile* tile = first->getCurrentTile();
  if (!tile) return;
  const dunefront::TileCategoryData* data = tile->getTileData();
  bool enemyNear = false;
  if (HexMap* map = HexMap::currentMap) {
    for (HexTile* near : map->getTilesInRadius(tile, 1, false)) {
      for (Unit* other : near->getUnits()) {
        if (other && other->getPlayer() != this) enemyNear = true;
      }
    }
  }
  UnitCamouflage* camo = first->getCamoComp();
  // A single roll decides both cases, and their ranges do not meet: -0.8 can lead to camouflage,
  // 0.7 to fortifying and 0.1 to neither.
  if (!enemyNear && g < -0.6f && first->getCanCamouflage(true) && data && data->camouflageAllowed &&
      !first->isCamouflaged() && !first->getIsHiddenBy(1) && !first->getIsFortified() &&
      !(camo && camo->getIsCamoBlocked())) {
    first->scheduleTask(TaskData(TASK_CAMOUFLAGE));
    first->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  if (squad.getFortifyCount() == 0 && g > 0.5f && first->getCanFortify(true) && data && data->fortifyAllowed &&
      !first->getIsFortified() && !first->isCamouflaged() && !first->getIsHiddenBy(1)) {
    first->scheduleTask(TaskData(TASK_FORTIFY));
    first->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
}

void AiPlayer::onAiCalculationFinished() {
  std::vector<Unit*> leaders;
  // Swapped out so that leaders lost while these are being handled go to a fresh list.
  leaders.swap(deferredLeaders_);
  for (Unit* unit : leaders) {
    handleRemoveUnit(unit, false);
    GameEventDispatcher::sharedInstance()->sendAsyncMessage(new UnitMessage(EVENT_UNIT_DEFERRED_CLEANUP, 0, 0, unit));
    unit->release();
  }
  skipping_ = false;
  for (Unit* unit : getActiveUnits()) {
    if (SquadMemberComponent* member = unit ? unit->getSquadMemberComp() : nullptr) member->setOrder(nullptr);
  }
  if (Context* root = dunefront::Utility::getApplicationContext()) {
    // The profile's value is inverted: a setting of 0.25 gives a speed value of 0.75.
    root->set("animation.speed",
              Float::createWithValue(1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed()));
  }
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_FINISHED, 0, 0, this));
  stopActionByTag(kEndTurnActionTag);
  auto* request = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(kEndTurnDelay), cocos2d::CallFunc::create([this] {
        GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, this));
      }),
      nullptr);
  request->setTag(kEndTurnActionTag);
  runAction(request);
}
