/*
 * Fades a unit out, then removes it and its cargo from the map. The initialiser blocks input,
 * hides the unit and starts a delay on it whose callback is instantFinish, so a normal end and an
 * early one share the same clean-up. The finished flag lets that clean-up run once, and the unit
 * is held throughout so its id can still be reported after removal.
 */
#include "scripts/tasks/ScriptRemoveUnit.h"

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "scripts/ScriptManager.h"

ScriptRemoveUnit* ScriptRemoveUnit::createWithUnitTarget(int unitId, bool leaveDecoy, ScriptManager* host,
                                                         Report report, const std::string& callbackName, int handle) {
  auto* task = new ScriptRemoveUnit(host, callbackName, handle);
  if (!task->initWithUnitTarget(unitId, leaveDecoy, report)) {
    delete task;
    return nullptr;
  }
  task->autorelease();
  return task;
}

ScriptRemoveUnit::~ScriptRemoveUnit() {
  // delay_ is set only after unit_ was found and retained, so the unit is valid here.
  if (delay_ != nullptr) {
    // A host that goes mid-removal leaves no call behind on the unit.
    if (!finished) unit_->stopAction(delay_);
    delay_->release();
  }
  if (unit_ != nullptr) unit_->release();
  if (map_ != nullptr) map_->release();
}

bool ScriptRemoveUnit::initWithUnitTarget(int unitId, bool leaveDecoy, Report report) {
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) {
    cocos2d::log("Warning: script task removeUnit %d not started: no unit of that id", unitId);
    return false;
  }
  unit_->retain();
  map_ = HexMap::currentMap;
  if (map_ != nullptr) map_->retain();
  report_ = report;
  leaveDecoy_ = leaveDecoy;
  // Taken after the last failing return, so a refused task never blocks input; instantFinish gives
  // it back before reporting.
  dunefront::Utility::incrementBlockCount();
  if (unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == unit_)
    unit_->scheduleTask(TaskData(TASK_TAP, -1, -1));
  unit_->setIsHiddenBy(HIDDEN_BY_SCRIPT, true, kFadeSeconds);
  // The delay equals the fade, so after 0.3 seconds the callback finds the unit faded out.
  delay_ = cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(kFadeSeconds),
                                                   cocos2d::CallFunc::create([this] {
                                                     // Tells instantFinish that the sequence has reached
                                                     // its own last step and need not be stopped.
                                                     delayRan_ = true;
                                                     instantFinish();
                                                   }));
  delay_->retain();
  unit_->runAction(delay_);
  return true;
}

void ScriptRemoveUnit::instantFinish() {
  if (finished) return;
  finished = true;
  retain();
  // Ending before the delay ran out (a computer turn, a skip) cancels the delayed call.
  if (!delayRan_) unit_->stopAction(delay_);
  // An early end can come mid-fade, so the drawable is hidden outright.
  if (BaseVisualComponent* drawable = unit_->getPrimaryDrawable()) {
    if (cocos2d::Node* node = drawable->getDrawable()) node->setVisible(false);
  }
  if (map_ != nullptr) {
    if (HexTile* tile = map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY())) tile->removeObjectShadow();
  }
  UnitFactory* factory = UnitFactory::sharedInstance();
  if (TransportComponent* hold = unit_->getTransportComp()) {
    // A copy, because destroying a loaded unit may change the hold's own list.
    const std::vector<Unit*> cargo = hold->getLoadedUnits();
    for (Unit* loaded : cargo) {
      loaded->setCurrentHealth(0, false);
      factory->destroyUnit(loaded);
    }
  }
  // The carrier goes after its cargo, while the hold could still be read.
  factory->removeUnit(unit_, leaveDecoy_);
  if (map_ != nullptr) map_->resetMarkers(true, false);
  dunefront::Utility::decrementBlockCount();
  (host_->*report_)(unit_->getID());
  release();
}
