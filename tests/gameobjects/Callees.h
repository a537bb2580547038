/*
 * Handlers and catchers for the task tests that write each call to a shared log, so one comparison
 * shows who was called and in what order, and for the counted ones also when they were freed.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/ITaskHandler.h"

namespace objecttest {

using Log = std::vector<std::string>;

// A counted handler that logs its calls and its death, then runs its reaction.
class LoggingHandler : public cocos2d::Ref, public ITaskHandler {
 public:
  LoggingHandler(std::string name, int priority, Log& log) : name_(std::move(name)), priority_(priority), log_(log) {}
  ~LoggingHandler() override { log_.push_back(name_ + " freed"); }

  void handleTask(const TaskData& task) override {
    log_.push_back(name_ + ":" + std::to_string(task.getTaskIdentifier()));
    // A copy is run, so a reaction may clear itself while it executes.
    if (auto react = reaction) {
      react();
    }
  }
  int getPriority() override { return priority_; }

  std::function<void()> reaction;

 private:
  std::string name_;
  int priority_;
  // Also written by the destructor, so the log must outlive the last reference to the handler.
  Log& log_;
};

// A plain (not counted) handler: registered as a bare pointer.
class PlainHandler : public ITaskHandler {
 public:
  PlainHandler(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void handleTask(const TaskData&) override { log_.push_back(name_); }
  int getPriority() override { return 0; }

 private:
  std::string name_;
  Log& log_;
};

// Logs its name, runs its reaction and then gives a fixed answer; true keeps the task from the
// handlers.
class LoggingCatcher : public cocos2d::Ref, public ITaskCatcher {
 public:
  LoggingCatcher(std::string name, bool swallows, Log& log) : name_(std::move(name)), swallows_(swallows), log_(log) {}
  ~LoggingCatcher() override { log_.push_back(name_ + " freed"); }

  bool catchTask(const TaskData&, GameObject*) override {
    log_.push_back(name_);
    if (auto react = reaction) {
      react();
    }
    return swallows_;
  }

  std::function<void()> reaction;

 private:
  std::string name_;
  bool swallows_;
  Log& log_;
};

}  // namespace objecttest
