// The loading and unloading cycles of one (transporter, cargo) pair, and their skip.
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransport.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"

namespace {

// Tags the cycle's timer so that skip can stop that one action and leave the unit's other actions
// running.
constexpr int kCycleActionTag = 3;
constexpr float kFadeSeconds = 0.3f;
const char* const kClickedTileKey = "game.clicked.tile";

// Keeps a unit alive across calls that may let go of its last other reference.
class Held {
 public:
  // Null is accepted, so callers can hold a transporter or cargo that may not be set.
  explicit Held(Unit* unit) : unit_(unit) {
    if (unit_) unit_->retain();
  }
  ~Held() {
    if (unit_) unit_->release();
  }
  // A copy would release the same unit a second time without having retained it.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  Unit* unit_;
};

}  // namespace

// Sorts the pair by who has a transport component, so callers may pass the units in either order.
// If both transport, a is the transporter and b the cargo. The load then starts at once, waits for
// a walk that checkStartTransport asked for, or ends through refuseLoading.
void UnitTransport::startLoadingCycle(Unit* a, Unit* b) {
  transporter = a->getTransportComp() ? a : b;
  cargo = transporter == a ? b : a;
  if (!transporter->getTransportComp()) {
    cocos2d::log("Unit %d: refused a load between units %d and %d, neither of which transports", unit->getID(),
                 a->getID(), b->getID());
    refuseLoading();
    return;
  }
  if (!checkStartTransport()) {
    refuseLoading();
    return;
  }
  if (!waitingForMove) {
    startLoading(0.0f);
    return;
  }
  // Cleared before the walk is requested, so the check after the call sees only a start that this
  // request caused.
  walkStarted = false;
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, -1, -1));
  // A walk that the movement refused to start never ends, and the cycle would wait for it.
  if (waitingForMove && !walkStarted) refuseLoading();
}

// Returns whether the load may go ahead, and sets waitingForMove when this unit must walk first.
// With 5 action points, a path costing 3 returns true and waits, one costing 6 returns false, and
// one costing 0 returns true with no walk. Replays and watched games skip these checks and leave
// waitingForMove as it was.
bool UnitTransport::checkStartTransport() {
  if (isReplaying() || dunefront::Utility::profilePlayerWatching()) return true;
  waitingForMove = false;
  Unit* other = unit == transporter ? cargo : transporter;
  // The clicked tile takes precedence; without one, the walk aims at the other unit's tile.
  HexTile* destination = dynamic_cast<HexTile*>(unit->getContext()->get(kClickedTileKey));
  if (!destination && other) destination = other->getCurrentTile();
  Path* path = dynamic_cast<Path*>(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  const bool stored = path != nullptr;
  if (!path && destination) path = pathTo(destination->getMapPositionX(), destination->getMapPositionY());
  if (!path || !path->getHasPath()) return false;
  // A stored path already walked to its end leaves nothing to walk.
  const int cost = path->getPathSize() > 0 ? path->getPathCost() : 0;
  if (cost <= 0) return true;
  if (cost > unit->getCurrentActionPoints()) return false;
  // Only a path searched here has to be stored under the context key; one that came from the
  // context is already there.
  if (!stored) unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  waitingForMove = true;
  return true;
}

// The members are cleared before the event goes out, so a listener finds no load in progress. The
// local copies and holds keep both units valid for the message, whose last argument 0 tells a
// refused load from a completed one, sent with 1.
void UnitTransport::refuseLoading() {
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  Unit* refusedTransporter = transporter;
  Unit* refusedCargo = cargo;
  loading = false;
  waitingForMove = false;
  transporter = nullptr;
  cargo = nullptr;
  sendEvent(UnitInteractionMessage(EVENT_LOADING_FINISHED, refusedTransporter, refusedCargo, 0));
}

// A result of -1 lets the load go on; any other value cancels it. Loading starts from the
// scheduler rather than inside this call, and the input block covers the gap until startLoading
// lowers it.
void UnitTransport::handleMovementFinished(int result) {
  waitingForMove = false;
  if (result != -1) {
    cancelLoading();
    return;
  }
  dunefront::Utility::incrementBlockCount();
  blockRaised = true;
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(UnitTransport::startLoading), this,
                                                             0.0f, false);
}

void UnitTransport::cancelLoading() {
  // Once both halves have started the units are already moving into each other: the cycle ends
  // as it began.
  if (loading && loadAnimationStarted) return;
  // Read before the fields are cleared. A cancel with no load in progress still resets the state
  // and targets but sends no finish event.
  const bool wasLoading = loading && transporter != nullptr;
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  Unit* cancelledTransporter = transporter;
  Unit* cancelledCargo = cargo;
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(UnitTransport::startLoading), this);
  if (blockRaised) {
    dunefront::Utility::decrementBlockCount();
    blockRaised = false;
  }
  loading = false;
  waitingForMove = false;
  transporter = nullptr;
  cargo = nullptr;
  unit->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
  clearTargets();
  if (wasLoading) sendEvent(UnitInteractionMessage(EVENT_LOADING_FINISHED, cancelledTransporter, cancelledCargo, 0));
}

// Plays both halves of the load and starts the timer that ends it. It is called directly when no
// walk is needed, or by the scheduler after one.
void UnitTransport::startLoading(float) {
  // A schedule with interval 0 repeats every frame, so without this the load would start again on
  // the next one.
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(UnitTransport::startLoading), this);
  if (!transporter || !cargo) return;
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  transporter->scheduleTask(TaskData(TASK_CARGO_LOADING_STARTED));
  cargo->scheduleTask(TaskData(TASK_LOADING_STARTED));
  if (transporter->isSignalUnit() && !transporter->getIsHiddenBy(HIDDEN_BY_FOG) &&
      contextPlayer(Context::CONTEXT_KEY_ACTIVE_PLAYER.c_str())) {
    transporter->setIsHiddenBy(HIDDEN_BY_CAMOUFLAGE, false, kFadeSeconds);
  }
  sendEvent(UnitInteractionMessage(EVENT_LOADING_STARTED, transporter, cargo, 1));
  // The block is lowered only if this cycle raised it. A load that started without a walk never
  // did, and lowering it anyway would upset someone else's count.
  if (blockRaised) {
    dunefront::Utility::decrementBlockCount();
    blockRaised = false;
  }
  // One visible unit of the pair is enough to show the animation.
  const bool visible = !transporter->getIsHidden() || !cargo->getIsHidden();
  UnitTransport* cargoSide = cargoSideOf(cargo);
  UnitTransport* carrierSide = transporterSideOf(transporter);
  // Each half returns its own length and the timer runs for the longer one: 0.3 and 0.5 seconds
  // give 0.5. A missing side counts as 0.
  const float d1 = cargoSide ? cargoSide->loadUnit(visible, transporter) : 0.0f;
  const float d2 = carrierSide ? carrierSide->loadUnit(visible, cargo) : 0.0f;
  loadAnimationStarted = true;
  runCycleTimer(visible ? std::max(d1, d2) : 0.0f, &UnitTransport::finishedLoading);
}

// Runs the completion after the given seconds as an action on the unit. Even with 0 seconds it is
// called when the action is next stepped, not inside this call, so callers can finish their own
// work first.
void UnitTransport::runCycleTimer(float seconds, void (UnitTransport::*completion)()) {
  cocos2d::Action* timer = cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(seconds),
                                                                   cocos2d::CallFunc::create([this, completion]() {
                                                                     // Flag 1 may destroy the unit.
                                                                     Held held(unit);
                                                                     // The component is retained as well as its unit,
                                                                     // because the member call is still running on it if
                                                                     // the completion destroys the unit.
                                                                     retain();
                                                                     (this->*completion)();
                                                                     release();
                                                                   }));
  timer->setTag(kCycleActionTag);
  unit->runAction(timer);
}

// Ends a load for both units, from the timer or from skip. A cleared transporter means the load
// was already ended, so a second call does nothing.
void UnitTransport::finishedLoading() {
  if (!transporter) return;
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  Unit* carrier = transporter;
  Unit* carried = cargo;
  carrier->setIsVisibleForTask(false, animationSpeed() * kFadeSeconds, nullptr);
  if (UnitTransport* side = transporterSideOf(carrier)) side->loadingFinished();
  if (UnitTransport* side = cargoSideOf(carried)) side->loadingFinished();
  carrier->scheduleTask(TaskData(TASK_CARGO_LOADING_FINISHED));
  if (carried) carried->scheduleTask(TaskData(TASK_LOADING_FINISHED));
  // Cleared before the event, so a listener that asks isLoading gets false.
  loading = false;
  sendEvent(UnitInteractionMessage(EVENT_LOADING_FINISHED, carrier, carried, 1));
  transporter = nullptr;
  cargo = nullptr;
}

// Starts an unload only if the cargo is really inside this carrier, the tile exists and no other
// cycle runs on this component. A refusal logs and returns before any field changes, so a running
// cycle keeps its pair and tile.
void UnitTransport::startUnloadingCycle(Unit* carrier, Unit* carried, int x, int y) {
  HexTile* tile = map ? map->getTile(x, y) : nullptr;
  if (!carrier || !carried || !tile || carried->getTransportingUnit() != carrier) {
    // Recorded turns come from another player's device: only cargo this carrier holds goes out,
    // and only onto a tile of the map.
    cocos2d::log("Unit %d: refused an unload of unit %d onto tile (%d, %d)", unit->getID(),
                 carried ? carried->getID() : -1, x, y);
    return;
  }
  if (loading || unloading) {
    cocos2d::log("Unit %d: refused an unload while another transport cycle runs", unit->getID());
    return;
  }
  unloading = true;
  unloadAnimationStarted = false;
  transporter = carrier;
  cargo = carried;
  targetTile = tile;
  startUnloading();
}

// Needs transporter, cargo and targetTile to be set, which startUnloadingCycle does just before
// calling it.
void UnitTransport::startUnloading() {
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  transporter->scheduleTask(TaskData(TASK_CARGO_UNLOADING_STARTED));
  cargo->scheduleTask(TaskData(TASK_UNLOADING_STARTED));
  const int x = targetTile->getMapPositionX();
  const int y = targetTile->getMapPositionY();
  sendEvent(TargetedUnitInteractionMessage(EVENT_UNLOADING_STARTED, transporter, cargo, x, y, 1));
  bool visible = true;
  // The target tile's fog matters only when both units are hidden: the unload is then shown if the
  // watching player can see the tile.
  if (transporter->getIsHidden() && cargo->getIsHidden()) {
    visible = !targetTile->getHasFogOfWar(contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str()), nullptr);
  }
  UnitTransport* carrierSide = transporterSideOf(transporter);
  UnitTransport* cargoSide = cargoSideOf(cargo);
  // The carrier's half runs before the cargo's, the reverse of startLoading.
  const float d1 = carrierSide ? carrierSide->unloadUnit(visible, cargo, targetTile) : 0.0f;
  const float d2 = cargoSide ? cargoSide->unloadUnit(visible, transporter, targetTile) : 0.0f;
  unloadAnimationStarted = true;
  runCycleTimer(visible ? std::max(d1, d2) : 0.0f, &UnitTransport::finishedUnloading);
}

// Ends an unload for both units. The pair is copied and held first, since the fields are cleared
// before the finish event is sent.
void UnitTransport::finishedUnloading() {
  Held heldTransporter(transporter);
  Held heldCargo(cargo);
  Unit* carrier = transporter;
  Unit* carried = cargo;
  if (carrier) carrier->setIsVisibleForTask(false, animationSpeed() * kFadeSeconds, nullptr);
  unloadingFinished();
  if (UnitTransport* side = cargoSideOf(carried)) side->unloadingFinished();
  if (carrier) carrier->scheduleTask(TaskData(TASK_CARGO_UNLOADING_FINISHED));
  if (carried) carried->scheduleTask(TaskData(TASK_UNLOADING_FINISHED));
  unloading = false;
  transporter = nullptr;
  cargo = nullptr;
  const int x = targetTile ? targetTile->getMapPositionX() : -1;
  const int y = targetTile ? targetTile->getMapPositionY() : -1;
  sendEvent(TargetedUnitInteractionMessage(EVENT_UNLOADING_FINISHED, carrier, carried, x, y, 1));
  // Comes last because it may destroy this component's own unit; nothing after it touches a
  // member.
  if (destroysAfterUnloading()) destroyAfterUnloading();
}

// Only the first transport entry of the unit's data decides; a unit without data or without
// entries is kept.
bool UnitTransport::destroysAfterUnloading() const {
  const dunefront::UnitData* data = unit->getUnitData();
  return data && !data->transportData.empty() && data->transportData.front().destroyAfterUnloading;
}

// The unit leaves its tile before its map position becomes (-1, -1) and before it is destroyed, so
// the tile keeps no pointer to it. The hold lets the remaining calls use the unit until the
// function returns.
void UnitTransport::destroyAfterUnloading() {
  Held held(unit);
  if (unit->getIsSelected()) unit->scheduleTask(TaskData(TASK_TAP, -1, -1));
  unit->stopAllActions();
  if (HexTile* tile = unit->getCurrentTile()) {
    tile->removeObjectShadow();
    tile->removeUnit(unit);
  }
  unit->setMapPosition(-1, -1);
  UnitFactory::sharedInstance()->destroyUnit(unit);
}

// Brings a running cycle to its end state at once. The timer is stopped first, so that its
// completion cannot run a second time later.
void UnitTransport::skip() {
  Held self(unit);
  if (loading) {
    cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(UnitTransport::startLoading),
                                                                 this);
    if (unit->getParent()) unit->stopAllActionsByTag(kCycleActionTag);
    if (blockRaised) {
      dunefront::Utility::decrementBlockCount();
      blockRaised = false;
    }
    Held heldCargo(cargo);
    Unit* carried = cargo;
    // If the load was still waiting, neither half has run. Both are played unseen here, because
    // loadUnit is what takes the cargo off its tile and puts it into the transporter; finishing
    // alone would leave it on the map.
    if (!loadAnimationStarted && transporter && cargo) {
      if (UnitTransport* side = transporterSideOf(transporter)) side->loadUnit(false, cargo);
      if (UnitTransport* side = cargoSideOf(cargo)) side->loadUnit(false, transporter);
      loadAnimationStarted = true;
    }
    waitingForMove = false;
    finishedLoading();
    // finishedLoading returns early when there is no transporter, so the flag is cleared here too.
    loading = false;
    if (carried) carried->scheduleTask(TaskData(OBJECT_TASK_SKIP, 1));
  }
  if (unloading) {
    if (unit->getParent()) unit->stopAllActionsByTag(kCycleActionTag);
    Held heldCargo(cargo);
    Unit* carried = cargo;
    finishedUnloading();
    // Sent after finishedUnloading, whose cargo half saves the tile's position: the cargo then
    // stops its move and jumps to that position.
    if (carried) carried->scheduleTask(TaskData(OBJECT_TASK_SKIP, 1));
  }
}
