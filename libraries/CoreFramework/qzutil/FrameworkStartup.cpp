#include <string>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "platform/Application.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/Platform.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/QzFileUtils.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"

namespace qzutil {

bool Framework::isInitialized = false;

namespace {

std::function<void(const char*)>& startupObserver() {
  static std::function<void(const char*)> observer;
  return observer;
}

void beginStep(const char* step) {
  if (startupObserver()) startupObserver()(step);
}

}  // namespace

void Framework::setStartupObserver(const std::function<void(const char* step)>& observer) {
  startupObserver() = observer;
}

void Framework::startup() {
  if (isInitialized) return;
  beginStep("file utilities");
  qzinternal::installQzFileUtils();
  beginStep("platform");
  qzinternal::Platform::onStartApplication();
  // The two queues are ready from load on (what was posted before now waits for the first
  // frame); this step connects them to the frame.
  beginStep("queues");
  // Queued functions run at the head of every unpaused frame, before the scheduler.
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  cocos2d::Application::setOrientationHook(&Framework::applicationOrientationChanged);
  beginStep("plug-ins");
  qzinternal::registerPlugins();
  beginStep("native messages");
  qzinternal::NativeMessageHandler::startup();
  isInitialized = true;
}

void Framework::applicationOrientationChanged(int orientation) {
  std::string text = std::to_string(orientation);
  cocos2d::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
      FrameworkConstants::ORIENTATION_CHANGED_EVENT, &text);
}

}  // namespace qzutil
