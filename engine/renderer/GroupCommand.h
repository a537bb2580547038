#pragma once

#include "renderer/RenderCommand.h"

namespace cocos2d {

class Renderer;

// Places a whole sub-queue at one position of its parent queue: commands
// added while the group is open are sorted among themselves and run together.
// Usage: group.init(z); renderer->addCommand(&group); renderer->pushGroup(group.getRenderQueueID());
// ... add commands ...; renderer->popGroup();
class GroupCommand : public RenderCommand {
 public:
  GroupCommand() : RenderCommand(Type::GROUP) {}

  // Allocates a fresh sub-queue in the director's renderer.
  void init(float globalOrder);
  // Same, for a specific renderer (tests, offscreen work).
  void init(Renderer* renderer, float globalOrder);

  int getRenderQueueID() const { return _queueId; }

 private:
  int _queueId = -1;
};

}  // namespace cocos2d
