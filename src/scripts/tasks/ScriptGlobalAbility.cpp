/*
 * Runs a global ability from the HUD's ability menu at a map tile and waits for the finish event
 * of that run. The initialiser resolves the tile and the ability, passes in the target and four
 * parameters, and starts it. The handler matches a finish event by ability id and aimed tile, and
 * the host is told the ability id.
 */
#include "scripts/tasks/ScriptGlobalAbility.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/system/abilities/DropUnitAbility.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

namespace {

GlobalAbilityManager* abilityManager() {
  // The HUD or its menu can be absent; the null result then makes init refuse the task.
  GlobalHud* hud = GameScene::globalHud_;
  GlobalAbilitiesMenu* menu = hud != nullptr ? hud->getGlobalAbilityMenu() : nullptr;
  return menu != nullptr ? menu->getGlobalAbilityManager() : nullptr;
}

}  // namespace

ScriptGlobalAbility* ScriptGlobalAbility::create(int abilityId, int x, int y, int param1, int param2, int param3,
                                                 int param4, ScriptManager* host, Report report,
                                                 const std::string& callbackName, int handle) {
  auto* task = new ScriptGlobalAbility(host, callbackName, handle);
  return keepIf(task, task->init(abilityId, x, y, param1, param2, param3, param4, report));
}

ScriptGlobalAbility::~ScriptGlobalAbility() {
  if (ability_ != nullptr) ability_->release();
}

bool ScriptGlobalAbility::init(int abilityId, int x, int y, int param1, int param2, int param3, int param4,
                               Report report) {
  const std::string action =
      "runGlobalAbility " + std::to_string(abilityId) + " at " + std::to_string(x) + "," + std::to_string(y);
  tile_ = map_ != nullptr ? map_->getTile(x, y) : nullptr;
  if (tile_ == nullptr) return refuse(action, "no tile there");
  GlobalAbilityManager* manager = abilityManager();
  if (manager == nullptr) return refuse(action, "the match has no ability menu");
  ability_ = manager->getAbilityById(abilityId);
  if (ability_ == nullptr) return refuse(action, "the match has no ability of that id");
  // Paired with the release in the destructor. The ability is not a unit, so units_ stays empty
  // and cannot hold it.
  ability_->retain();
  report_ = report;
  listen({EVENT_GLOBAL_ABILITY_FINISHED});
  ability_->setTargetTile(tile_);
  ability_->setParam1(param1);
  ability_->setParam2(param2);
  ability_->setParam3(param3);
  ability_->setParam4(param4);
  // Comes last: the listener, the target tile and all four parameters must be in place before the
  // ability runs.
  ability_->abilityStart();
  return true;
}

void ScriptGlobalAbility::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_GLOBAL_ABILITY_FINISHED) return;
  const auto* run = dynamic_cast<const GlobalAbilityMessage*>(&message);
  if (run == nullptr || run->getAbilityID() != ability_->getIdentifier()) return;
  // A drop names where the unit landed, which may be beside the aimed tile; its second and third
  // arguments keep the aimed one.
  const bool drop = dynamic_cast<DropUnitAbility*>(ability_) != nullptr;
  // For a drop aimed at 10,12 that lands on 11,12, the message's tile is 11,12 but its arguments
  // give 10,12, so the comparison still matches.
  const int x = drop ? run->getArg2() : run->getTileX();
  const int y = drop ? run->getArg3() : run->getTileY();
  if (x == tile_->getMapPositionX() && y == tile_->getMapPositionY()) end();
}

void ScriptGlobalAbility::skipAction() {
  // Replaces the base skip, which would loop over an empty unit list. The markers are reset here
  // because this class has no end steps, so a normal end leaves them alone.
  ability_->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  if (map_ != nullptr) map_->resetMarkers(true, true);
}

void ScriptGlobalAbility::report() { (host_->*report_)(ability_->getIdentifier()); }
