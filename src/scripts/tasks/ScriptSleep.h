#pragma once

#include <string>

#include "scripts/tasks/AbstractScriptTask.h"

namespace cocos2d {
class Action;
class Node;
}  // namespace cocos2d

class ScriptManager;

// A delay of unpaused play: it runs as an action on the host's node, which the host pauses while
// the game is paused.
class ScriptSleep : public AbstractScriptTask {
 public:
  using Report = void (ScriptManager::*)(int delayNumber);

  // Autoreleased; never fails.
  static ScriptSleep* createWithDuration(float seconds, ScriptManager* host, Report report,
                                         const std::string& callbackName, int delayNumber, int handle);
  ~ScriptSleep() override;

  void runSleepAction(cocos2d::Node* node);
  void onActionFinished();
  // Nothing when the delay never started; other delays on the node run on.
  void instantFinish() override;

 private:
  ScriptSleep(ScriptManager* host, const std::string& callbackName, int handle)
      : AbstractScriptTask(callbackName, handle), host_(host) {}

  cocos2d::Action* sequence_ = nullptr;
  ScriptManager* host_;
  Report report_ = nullptr;
  int delayNumber_ = 0;
  cocos2d::Node* node_ = nullptr;
};
