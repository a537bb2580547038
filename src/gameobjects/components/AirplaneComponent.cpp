/*
 * Keeps an aircraft's turn count and landed flag in step with its unit's tasks and with game
 * events about bases. Initialising registers the component for both. Movement and value changes
 * then lead to fuel checks, which schedule warning tasks on the same unit, while landing and
 * take-off are scheduled as tasks that come back through handleTask and change the state there.
 * The warning tests run airfield searches that overwrite the stored distance, so that field
 * reflects the latest search.
 */
#include "gameobjects/components/AirplaneComponent.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/visual/AirplaneAnimation.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {
    OBJECT_TASK_OBJECT_SELECTED, OBJECT_TASK_MOVEMENT_STARTED, TASK_ENTERED_TILE,      OBJECT_TASK_MOVEMENT_FINISHED,
    OBJECT_TASK_CHANGE_VALUES,   TASK_AIRPLANE_LAND,           TASK_AIRPLANE_TAKE_OFF, TASK_UNLOADING_FINISHED,
    TASK_SAVE_UNIT_STATE,        TASK_LOAD_UNIT_STATE};
// A destroyed or removed base must leave the airfield lists before its unit is freed.
constexpr GameEvent kEvents[] = {EVENT_CAPTURE_FINISHED, EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED};
constexpr int kLandingMarker = 28;

bool replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

}  // namespace

AirplaneComponent* AirplaneComponent::createAirplaneComponentForUnit(Unit* unit, int priority, const char* name) {
  return createComponentForObject<AirplaneComponent>(unit, priority, name, 0);
}

AirplaneComponent::~AirplaneComponent() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

bool AirplaneComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  const auto* movement = templateRecord(owner, &dunefront::UnitData::movementData, 0);
  // Without a movement record the maximum is 0, which counts neither as unlimited (below 0) nor as
  // a limit that can mark the unit for self-destruction (1 or more).
  maxTurns_ = movement ? movement->maxFuel : 0;
  map_ = HexMap::currentMap;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  for (GameEvent event : kEvents) GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
  // Comes after unit_ is set, since the search compares each base's player with the unit's.
  calculateFriendlyAirfields();
  return true;
}

void AirplaneComponent::land() {
  landed_ = true;
  getOwner()->setLayer(kLandedLayer);
}

void AirplaneComponent::takeOff() {
  landed_ = false;
  getOwner()->setLayer(kFlyingLayer);
}

void AirplaneComponent::fillTurnsLeft() {
  turnsLeft_ = maxTurns_;
  if (unit_ && unit_->getPlayer()) unit_->getPlayer()->unmarkUnitForSelfdestroy(unit_);
}

// Only a free flight costs a turn: a landed plane and one carried by another unit keep theirs.
// Computer players and unlimited planes never run dry.
void AirplaneComponent::reduceTurnsLeft(int n) {
  Player* player = unit_->getPlayer();
  if ((player && player->getIsAI()) || maxTurns_ < 0) {
    // For an unlimited plane this stores the negative maximum in turnsLeft_, a value for which
    // shouldWarn returns false.
    fillTurnsLeft();
    return;
  }
  if (!landed_ && !unit_->getTransportingUnit()) turnsLeft_ -= n;
  // Reaching 0 is not yet fatal: with maxTurns_ 3, a count going from 1 to 0 in the air brings a
  // warning, and the next reduction to -1 marks the unit.
  if (turnsLeft_ < 0 && maxTurns_ >= 1) {
    if (player) player->markUnitForSelfdestroy(unit_);
    return;
  }
  if ((isPointOfNoReturn() || turnsLeft_ == 0) && !landed_) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_ON, 0, 0));
  }
}

// The first search lets the plane's own tile count as free and just proves that some landing tile
// exists; the second counts that tile as taken and adds one. With 1 turn left and 10 points per
// turn, a tile 11 away gives 12, and 12 - 2 >= 10 warns, while one 10 away gives 11 and does not.
// Two or more turns left do not warn here.
bool AirplaneComponent::shouldWarn() {
  if (!calculateNearestFriendlyAirfield(nullptr, true) || turnsLeft_ < 0) return false;
  const int distance = calculateNearestFriendlyAirfieldDistance(nullptr);
  const int maxPoints = unit_->getMaxActionPoints();
  return distance - 2 >= turnsLeft_ * maxPoints && maxPoints >= 1 && turnsLeft_ < 2;
}

// Compares the distance, already one too high, with all the points still to come. With 1 turn
// left, 10 points per turn and 4 points now, the reach is 14, so a tile 13 away counts as 14 and
// is past the point, while one 12 away is not. No free tile gives 501.
bool AirplaneComponent::isPointOfNoReturn() {
  const int distance = calculateNearestFriendlyAirfieldDistance(nullptr);
  return distance >= turnsLeft_ * unit_->getMaxActionPoints() + unit_->getCurrentActionPoints();
}

void AirplaneComponent::resetWarnings() {
  unit_->scheduleTask(TaskData(unit_->checkForAlert() ? TASK_AIRPLANE_WARNING_ON : TASK_AIRPLANE_WARNING_OFF, 0, 0));
}

// The warning is switched off only if checkForAlert is false too; if it is true, no task is sent
// and the shown state stays as it was.
void AirplaneComponent::warningCheck() {
  if (shouldWarn()) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_ON, 0, 0));
  } else if (!unit_->checkForAlert()) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
  }
}

float AirplaneComponent::getHoverSpeed() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::airplaneData, 0);
  return record ? record->hoverSpeed : 0.0f;
}

int AirplaneComponent::getLandedCat() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::airplaneData, 0);
  return record ? record->landedCategory : 0;
}

void AirplaneComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
    case TASK_UNLOADING_FINISHED:
      // Called for its side effects: it rebuilds the airfield list and refreshes nearestAirfield_
      // for later readers.
      calculateNearestFriendlyAirfield(nullptr, true);
      break;
    case OBJECT_TASK_MOVEMENT_STARTED: {
      HexTile* tile = unit_->getCurrentTile();
      // Leaving any other kind of tile sends no take-off task, so landed_ stays set there.
      if (landed_ && tile && tile->getTileData() && tile->getTileData()->isAirfield) {
        unit_->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF, 0, 0));
      }
      break;
    }
    case TASK_ENTERED_TILE:
      if (!replaying()) warningCheck();
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      onMovementFinished();
      break;
    case OBJECT_TASK_CHANGE_VALUES:
      // A plane hidden inside a transport gets no fuel check, matching reduceTurnsLeft, which
      // costs it no turn.
      if (!replaying() && !landed_ && !unit_->getIsHiddenBy(HIDDEN_BY_TRANSPORT)) warningCheck();
      break;
    case TASK_AIRPLANE_LAND:
      resetWarnings();
      if (HexTile* tile = unit_->getCurrentTile()) tile->deselect(kLandingMarker);
      land();
      break;
    case TASK_AIRPLANE_TAKE_OFF:
      takeOff();
      break;
    case TASK_SAVE_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) save(storage->getSerializableUnit());
      break;
    case TASK_LOAD_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) load(storage->getSerializableUnit());
      break;
    default:
      break;
  }
}

void AirplaneComponent::onMovementFinished() {
  calculateNearestFriendlyAirfield(nullptr, true);
  HexTile* tile = unit_->getCurrentTile();
  bool alone = false;
  if (tile) {
    const std::vector<Unit*>& occupying = tile->getUnitsOccupyingTile();
    bool livingOccupant = false;
    for (const Unit* occupant : occupying) livingOccupant = livingOccupant || (occupant && !occupant->isDestroied());
    // One destroyed occupant does not block the landing by itself, but a living one does, as do
    // two entries of any kind in either list.
    alone = tile->getUnits().size() <= 1 && occupying.size() <= 1 && !livingOccupant;
  }
  // A plane that cannot land, or is already landed, falls through to the fuel check, which a
  // replay skips.
  if (tile && tile->isFriendlyAirfield(unit_) && !landed_ && unit_->getMaxActionPoints() != 0 && alone) {
    unit_->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
  } else if (!replaying()) {
    warningCheck();
  }
}

void AirplaneComponent::save(SerializableUnit* snapshot) const {
  if (!snapshot) return;
  snapshot->airplaneTurnsLeft = turnsLeft_;
  snapshot->airplaneLanded = landed_ ? 1 : 0;
}

void AirplaneComponent::load(const SerializableUnit* snapshot) {
  if (!snapshot) return;
  // Taken over as stored, without a comparison with maxTurns_.
  turnsLeft_ = snapshot->airplaneTurnsLeft;
  // The layer follows the state, or a restored landed plane would still block like a flying one.
  if (snapshot->airplaneLanded == 1) {
    // Called directly instead of through TASK_AIRPLANE_LAND, so loading neither resets the
    // warnings nor deselects the tile.
    land();
  } else {
    takeOff();
  }
  if (auto* animation = dynamic_cast<AirplaneAnimation*>(unit_->getObjectComponent("airplane_animation"))) {
    animation->setLandedInstantly(landed_);
  }
}

void AirplaneComponent::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_CAPTURE_FINISHED:
      if (const auto* capture = dynamic_cast<const UnitInteractionMessage*>(&message)) {
        onCaptureFinished(capture->getPassiveUnit());
      }
      break;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
      // The unit in the message serves just as a pointer to look up in the airfield list.
      if (const auto* gone = dynamic_cast<const UnitMessage*>(&message)) forgetAirfield(gone->getUnit());
      break;
    default:
      break;
  }
}
