/*
 * Glides the camera to a tile and reports the camera number when it arrives. Creation only
 * prepares the action; runCameraAction must be called to take the input block and start it. The
 * sequence's last step or instantFinish then leads to onActionFinished, which gives the block back
 * and reports once.
 */
#include "scripts/tasks/ScriptMoveCamera.h"

#include "BackgroundMap/HexMap.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "gamedata/Utility.h"
#include "scripts/ScriptManager.h"

ScriptMoveCamera* ScriptMoveCamera::createWithCoords(int x, int y, float zoom, float duration, ScriptManager* host,
                                                     Report report, const std::string& callbackName,
                                                     int cameraNumber, int handle) {
  auto* task = new ScriptMoveCamera(host, callbackName, handle);
  if (!task->initWithCoords(x, y, zoom, duration, report, cameraNumber)) {
    delete task;
    return nullptr;
  }
  task->autorelease();
  return task;
}

ScriptMoveCamera::~ScriptMoveCamera() {
  if (sequence_ != nullptr) {
    // The sequence's callback captures this task, so it must not run after the task is gone.
    if (!finished && map_ != nullptr) map_->stopAction(sequence_);
    sequence_->release();
  }
  if (blockHeld_ && !finished) dunefront::Utility::decrementBlockCount();
  if (map_ != nullptr) map_->release();
}

bool ScriptMoveCamera::initWithCoords(int x, int y, float zoom, float duration, Report report, int cameraNumber) {
  HexMap* map = HexMap::currentMap;
  tile_ = map != nullptr ? map->getTile(x, y) : nullptr;
  if (tile_ == nullptr) {
    cocos2d::log("Warning: script task moveCamera to %d,%d not started: no tile there", x, y);
    return false;
  }
  map_ = map;
  map_->retain();
  report_ = report;
  zoom_ = zoom;
  cameraNumber_ = cameraNumber;
  auto* glide = dynamic_cast<cocos2d::FiniteTimeAction*>(map_->moveCameraToTile(tile_, duration, zoom));
  if (glide == nullptr) return false;
  // The call follows the glide in the sequence, so the finish runs after the full duration.
  sequence_ = cocos2d::Sequence::createWithTwoActions(glide, cocos2d::CallFunc::create([this] { onActionFinished(); }));
  sequence_->retain();
  return true;
}

void ScriptMoveCamera::runCameraAction() {
  // The task stays unfinished here until instantFinish or onActionFinished is called; blockHeld_
  // stays false, so no block is given back that was never taken.
  if (host_->isSkippingCutscene()) return;
  dunefront::Utility::incrementBlockCount();
  blockHeld_ = true;
  map_->runAction(sequence_);
}

void ScriptMoveCamera::onActionFinished() {
  if (finished) return;
  finished = true;
  if (blockHeld_) dunefront::Utility::decrementBlockCount();
  (host_->*report_)(cameraNumber_);
}

void ScriptMoveCamera::instantFinish() {
  if (finished) return;
  retain();
  map_->stopAllActions();
  map_->runAction(map_->moveCameraToTile(tile_, 0, zoom_));
  // Called directly, since the stopped sequence no longer will. The surrounding retain keeps the
  // task alive if the report drops the host's reference.
  onActionFinished();
  release();
}
