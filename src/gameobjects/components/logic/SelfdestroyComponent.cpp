/*
 * Listens on its owner for a change of interaction mode while enabled, and turns the self-destroy
 * mode into TASK_SELF_DESTROY on the unit. The countdown and the removal that follow are carried
 * out by UnitDeath.
 */
#include "gameobjects/components/logic/SelfdestroyComponent.h"

#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

bool SelfdestroyComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_SELFDESTROY);
  // Has to follow the base initialisation, because enableComponent does nothing without an owner.
  enableComponent();
  return true;
}

void SelfdestroyComponent::enableComponent() {
  // An enabled component returns here, so repeated calls do not register the handler twice.
  if (IsActivated() || !getOwner()) return;
  getOwner()->addTaskHandler(OBJECT_TASK_ENABLE_INTERACTION_MODE, this);
  ObjectComponent::enableComponent();
}

void SelfdestroyComponent::disableComponent() {
  if (!IsActivated() || !getOwner()) return;
  getOwner()->removeTaskHandler(this, OBJECT_TASK_ENABLE_INTERACTION_MODE);
  ObjectComponent::disableComponent();
}

void SelfdestroyComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  // The task announces other modes too; only param1 21 goes further.
  if (task.getTaskIdentifier() != OBJECT_TASK_ENABLE_INTERACTION_MODE || task.getParam1() != kSelfDestroyMode) return;
  auto* unit = dynamic_cast<Unit*>(getOwner());
  if (!unit) return;
  Player* player = unit->getPlayer();
  if (player && player->getIsAI()) {
    const auto mode = static_cast<dunefront::GameMode>(unit->getContext()->getInt("game.mode"));
    dunefront::Analytics::logAbilityUse(mode, false, "Selfdestroy", 0);
  }
  unit->scheduleTask(TaskData(TASK_SELF_DESTROY, 0, 0));
}
