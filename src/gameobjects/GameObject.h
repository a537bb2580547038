#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "gamedata/tasks/TaskIdentifier.h"
#include "gameevents/IGameEventReceiver.h"

class BaseVisualComponent;
class Context;
class ITaskCatcher;
class ITaskHandler;
class ObjectComponent;
class TaskData;

// Everything that takes part in the game logic on the map: the map itself, units, abilities.
// It owns a context below the one it was given, a list of components, and the two task
// registries through which those components talk: scheduleTask shows a task to every catcher
// of its id, and unless one of them swallows it, to the handlers in ascending priority.
//
// Handlers and catchers that are engine objects are retained while registered, and again for
// the length of any dispatch they take part in, so one that is removed and released by an
// earlier callee is still alive when its own turn comes.
class GameObject : public cocos2d::Node, public IGameEventReceiver {
 public:
  // Autoreleased; for objects that need no behaviour of their own.
  static GameObject* createWithContext(Context* parent);

  ~GameObject() override;

  virtual bool initWithContext(Context* parent);
  void handleEvent(const Message&) override {}
  virtual void setPrimaryDrawable(BaseVisualComponent* drawable);
  virtual BaseVisualComponent* getPrimaryDrawable() const { return primaryDrawable_; }

  void addObjectComponent(ObjectComponent* component);
  ObjectComponent* getObjectComponent(const std::string& name) const;
  std::vector<ObjectComponent*> getObjectComponents() const { return objectComponents_; }
  void removeObjectComponentByName(const std::string& name);
  void removeObjectComponent(ObjectComponent* component);

  void addTaskHandler(TaskIdentifier task, ITaskHandler* handler);
  void removeTaskHandler(ITaskHandler* handler, TaskIdentifier task);
  void removeTaskHandler(ITaskHandler* handler);
  void addTaskCatcher(TaskIdentifier task, ITaskCatcher* catcher);
  void removeTaskCatcher(ITaskCatcher* catcher, TaskIdentifier task);
  void removeTaskCatcher(ITaskCatcher* catcher);

  void scheduleTask(const TaskData& task);

  // Takes the components, handlers, event registrations and context down. Catchers stay
  // registered until the object is destroyed.
  void dispose();

  Context* getContext() const { return context_; }
  int getLayer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  int getBlockMovementValue() const { return blockMovementValue_; }
  void setBlockMovementValue(int value) { blockMovementValue_ = value; }
  int getMapPositionX() const { return mapPositionX_; }
  int getMapPositionY() const { return mapPositionY_; }
  void setMapPosition(int x, int y) {
    mapPositionX_ = x;
    mapPositionY_ = y;
  }
  void setMapPositionX(int x) { mapPositionX_ = x; }
  void setMapPositionY(int y) { mapPositionY_ = y; }

 protected:
  GameObject() = default;

 private:
  using HandlerList = std::vector<ITaskHandler*>;
  using CatcherList = std::vector<ITaskCatcher*>;

  void unlinkComponent(ObjectComponent* component);
  void releaseCatchers();

  Context* context_ = nullptr;
  int blockMovementValue_ = 0;
  int layer_ = 0;
  int mapPositionX_ = 0;
  int mapPositionY_ = 0;
  std::vector<ObjectComponent*> objectComponents_;
  BaseVisualComponent* primaryDrawable_ = nullptr;
  std::map<std::string, ObjectComponent*> componentsByName_;
  std::map<TaskIdentifier, std::unique_ptr<HandlerList>> taskHandlers_;
  std::map<TaskIdentifier, std::unique_ptr<CatcherList>> taskCatchers_;
};
