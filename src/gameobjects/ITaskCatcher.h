#pragma once

class GameObject;
class TaskData;

// Sees a game object's tasks before its handlers and may swallow them.
class ITaskCatcher {
 public:
  virtual ~ITaskCatcher() = default;
  // True swallows the task: no handler sees it.
  virtual bool catchTask(const TaskData& task, GameObject* object) = 0;
};
