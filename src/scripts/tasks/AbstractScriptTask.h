#pragma once

#include <string>

#include "base/Ref.h"

// A script action that takes time on screen: it starts the action, watches for its end and then
// reports to the script host, which runs the script's callback or releases the waiting handle.
// The host keeps each running task in its table under the task id (see ScriptManager).
class AbstractScriptTask : public cocos2d::Ref {
 public:
  ~AbstractScriptTask() override = default;

  // Ends the action at once (its participants skip to the end state) and reports.
  virtual void instantFinish() = 0;
  virtual std::string getScriptCallbackName() const { return callbackName_; }
  // 0 when no coroutine waits on the task.
  virtual int getTaskHandle() const { return handle_; }

  // Once set, every later end signal of the task is ignored.
  bool isFinished() const { return finished; }

 protected:
  AbstractScriptTask(const std::string& callbackName, int handle) : callbackName_(callbackName), handle_(handle) {}

  bool finished = false;

 private:
  std::string callbackName_;
  int handle_;
};
