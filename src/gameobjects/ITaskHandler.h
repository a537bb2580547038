#pragma once

class TaskData;

// A receiver of one game object's tasks, called in ascending priority.
class ITaskHandler {
 public:
  virtual ~ITaskHandler() = default;
  virtual void handleTask(const TaskData& task) = 0;
  virtual int getPriority() = 0;
};
