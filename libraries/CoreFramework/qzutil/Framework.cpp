#include "qzutil/Framework.h"

#include "base/Log.h"
#include "qzinternal/SingletonRegistry.h"

namespace qzutil {

std::mutex Framework::selectorBufferLock;
std::vector<Framework::Function> Framework::selectorBuffer01;
std::vector<Framework::Function> Framework::selectorBuffer02;
// Both queues exist from load on, so a post that arrives before start-up waits for the first
// frame instead of writing through a null pointer.
std::vector<Framework::Function>* Framework::selectorQueryBuffer = &Framework::selectorBuffer01;
std::vector<Framework::Function>* Framework::selectorPushBuffer = &Framework::selectorBuffer02;
Framework::Function Framework::sSoundUpdateFunc;
Framework::Function Framework::sInputUpdateFunc;

void Framework::runOnGLThread(const Function& function) {
  if (!function) {
    cocos2d::log("Warning: %s", "runOnGLThread was given an empty function");
    return;
  }
  // At exit the managers let go of their modules after these queues may be gone, and no frame
  // would run what they post.
  if (qzinternal::SingletonRegistry::isExiting()) return;
  std::lock_guard<std::mutex> lock(selectorBufferLock);
  selectorPushBuffer->push_back(function);
}

void Framework::processFrameworkUpdates() {
  // A nested pass would swap the queue that is being run into the posting side.
  static bool inProgress = false;
  if (inProgress) {
    cocos2d::log("Warning: %s", "processFrameworkUpdates called from inside a queued function; ignored");
    return;
  }
  inProgress = true;
  std::vector<Function>* running = nullptr;
  {
    std::lock_guard<std::mutex> lock(selectorBufferLock);
    std::swap(selectorQueryBuffer, selectorPushBuffer);
    running = selectorQueryBuffer;
  }
  // No lock while the functions run: they may post again, and those posts land in the other
  // queue for the next frame. Only this thread touches the running queue until the next swap.
  for (size_t i = 0; i < running->size(); ++i) (*running)[i]();
  while (!running->empty()) running->pop_back();

  if (sInputUpdateFunc) sInputUpdateFunc();
  if (sSoundUpdateFunc) sSoundUpdateFunc();
  inProgress = false;
}

void Framework::setSoundUpdateFunction(const Function& function) { sSoundUpdateFunc = function; }

void Framework::setInputUpdateFunction(const Function& function) { sInputUpdateFunc = function; }

size_t Framework::getPendingFunctionCount() {
  std::lock_guard<std::mutex> lock(selectorBufferLock);
  return selectorPushBuffer->size();
}

}  // namespace qzutil

void qzutil_process_framework_updates() { qzutil::Framework::processFrameworkUpdates(); }
