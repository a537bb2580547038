#include "scripts/tasks/ScriptSleep.h"

#include "2d/Node.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "scripts/ScriptManager.h"

ScriptSleep* ScriptSleep::createWithDuration(float seconds, ScriptManager* host, Report report,
                                             const std::string& callbackName, int delayNumber, int handle) {
  auto* task = new ScriptSleep(host, callbackName, handle);
  task->report_ = report;
  task->delayNumber_ = delayNumber;
  task->sequence_ = cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(seconds), cocos2d::CallFunc::create([task] { task->onActionFinished(); }));
  task->sequence_->retain();
  task->autorelease();
  return task;
}

// The node is the host, which holds this task and takes its actions with it when it goes; the
// task may outlive it (autoreleased), so the node is not touched here.
ScriptSleep::~ScriptSleep() { sequence_->release(); }

void ScriptSleep::runSleepAction(cocos2d::Node* node) {
  node_ = node;
  node_->runAction(sequence_);
}

void ScriptSleep::onActionFinished() {
  if (finished) return;
  finished = true;
  (host_->*report_)(delayNumber_);
}

void ScriptSleep::instantFinish() {
  if (node_ == nullptr || finished) return;
  retain();
  node_->stopAction(sequence_);
  onActionFinished();
  release();
}
