/*
 * Each init takes a fresh sub-queue id, or -1 without a renderer, and that id lapses when the
 * renderer is cleaned.
 */
#include "renderer/GroupCommand.h"

#include "base/Director.h"
#include "renderer/Renderer.h"

namespace cocos2d {

void GroupCommand::init(float globalOrder) { init(Director::getInstance()->getRenderer(), globalOrder); }

void GroupCommand::init(Renderer* renderer, float globalOrder) {
  initBase(globalOrder, Mat4(), 0);
  _queueId = renderer ? renderer->createRenderQueue() : -1;
}

}  // namespace cocos2d
