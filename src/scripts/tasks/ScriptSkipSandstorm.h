#pragma once

#include "scripts/tasks/ScriptEventTask.h"

// Raises a sandstorm around a tile and ends when it stands; skipping puts it in place at once.
class ScriptSkipSandstorm : public ScriptEventTask {
 public:
  using Report = void (ScriptManager::*)(int sandstormId, int x, int y);

  // Autoreleased, or null for a tile off the map or a storm the handler refuses.
  static ScriptSkipSandstorm* createWithUnitId(int sandstormId, int x, int y, int size, ScriptManager* host,
                                               Report report, const std::string& callbackName, int handle);

  void handleEvent(const Message& message) override;

 private:
  using ScriptEventTask::ScriptEventTask;
  bool initWithUnitId(int sandstormId, int x, int y, int size, Report report);
  void skipAction() override;
  void report() override;

  Report report_ = nullptr;
  int sandstormId_ = 0;
  int x_ = 0;
  int y_ = 0;
  int size_ = 0;
};
