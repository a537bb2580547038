/*
 * Counts the charge steps a unit has taken this turn and derives from the template's charge record
 * how many remain. Tasks drive the count: a new turn resets it, a finished capture uses up the
 * rest, and saving and loading carry it through the unit snapshot. The overcharge tiles are handed
 * in from outside and only looked up here.
 */
#include "gameobjects/components/ChargeComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace {

// Enabling and disabling walk this same list, so a task added here is both registered and removed.
constexpr TaskIdentifier kHandledTasks[] = {TASK_NEW_TURN, TASK_CAPTURE_FINISHED, TASK_SAVE_UNIT_STATE,
                                            TASK_SAVEGAME_LOADED};
constexpr int kShowRangesWithCharge = 3;
constexpr int kShowRangesWithoutCharge = 4;

}  // namespace

ChargeComponent::ChargeComponent() { setType(COMPONENT_TYPE_CHARGE); }

ChargeComponent::~ChargeComponent() { map_ = nullptr; }

ChargeComponent* ChargeComponent::createChargeComponent(Unit* unit, int priority, const char* name, int unitDataIndex) {
  auto* component = new ChargeComponent();
  if (!component->initChargeComponent(unit, priority, name, unitDataIndex)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

bool ChargeComponent::initChargeComponent(Unit* unit, int priority, const char* name, int unitDataIndex) {
  if (!initForObject(unit, priority, name, unitDataIndex)) return false;
  // Has to be set before enableComponent, which does nothing while parent_ is null.
  parent_ = unit;
  map_ = HexMap::currentMap;
  enableComponent();
  return true;
}

float ChargeComponent::getCostMultiplier() const {
  const dunefront::UnitData* data = dunefront::UnitData::get(parent_->getTemplateID());
  // The template is looked up on each call, and at() throws std::out_of_range if it has no charge
  // record at this index.
  return data->chargeData.at(static_cast<size_t>(getUnitDataIndex())).costMultiplier;
}

int ChargeComponent::getAdditionalRange() const {
  const dunefront::UnitData* data = dunefront::UnitData::get(parent_->getTemplateID());
  // With a record of 3 steps and 1 taken, 2 are left; with 4 counted the result is -1, so callers
  // must expect negative values.
  return data->chargeData.at(static_cast<size_t>(getUnitDataIndex())).additionalRange - usesThisTurn_;
}

void ChargeComponent::enableComponent() {
  if (IsActivated() || parent_ == nullptr) return;
  ObjectComponent::enableComponent();
  for (TaskIdentifier task : kHandledTasks) parent_->addTaskHandler(task, this);
  // A unit that is already selected gets its ranges redrawn, as they were shown without the charge
  // steps.
  if (parent_->getIsSelected()) parent_->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesWithCharge, 0));
}

void ChargeComponent::disableComponent() {
  if (!IsActivated() || parent_ == nullptr) return;
  for (TaskIdentifier task : kHandledTasks) parent_->removeTaskHandler(this, task);
  ObjectComponent::disableComponent();
  // Disabled from the owner's teardown, the unit part is already gone and nothing is selected.
  Unit* unit = dynamic_cast<Unit*>(getOwner());
  if (unit && unit->getIsSelected()) unit->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesWithoutCharge, 0));
}

void ChargeComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case TASK_NEW_TURN:
      // The first new-turn task after a load keeps the restored count and only clears the flag. A
      // saved count of 2 is still 2 after that task and becomes 0 with the next one.
      if (!isLoadedFromSave_) usesThisTurn_ = 0;
      isLoadedFromSave_ = false;
      break;
    case TASK_SAVE_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (storage->getSerializableUnit() != nullptr)
          storage->getSerializableUnit()->chargeUsesThisTurn = usesThisTurn_;
      }
      break;
    case TASK_SAVEGAME_LOADED:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (storage->getSerializableUnit() != nullptr)
          usesThisTurn_ = storage->getSerializableUnit()->chargeUsesThisTurn;
        isLoadedFromSave_ = true;
      }
      break;
    case TASK_CAPTURE_FINISHED: {
      // A capture uses the turn's charge up: no overcharge step is left after it.
      const auto* interaction = dynamic_cast<const UnitInteractionTaskData*>(&task);
      // Adding what is left brings the count to the record's full value: with 3 steps and 1 used,
      // 1 + (3 - 1) = 3 and nothing remains. Captures by other units are ignored.
      if (interaction != nullptr && interaction->getActiveUnit() == parent_) usesThisTurn_ += getAdditionalRange();
      break;
    }
    default:
      break;
  }
}

void ChargeComponent::setOverchargeTiles(const std::vector<HexTile*>& tiles) {
  if (&tiles == &overchargeTiles_) return;
  overchargeTiles_ = tiles;
}

bool ChargeComponent::getHasOverchargeTile(HexTile* tile) const {
  if (tile == nullptr) return false;
  return std::find(overchargeTiles_.begin(), overchargeTiles_.end(), tile) != overchargeTiles_.end();
}

bool ChargeComponent::getHasOverchargeTile(int x, int y) const {
  // Asks the current map, not map_, which may already be cleared; a null tile for coordinates off
  // the map ends as false in the overload above.
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) return false;
  return getHasOverchargeTile(map->getTile(x, y));
}
