/*
 * Forwards a view's background and foreground events to the controller through one hook.
 */
#include "app/LifecycleRoute.h"

#include "controller/AppController.h"
#include "platform/GLView.h"

namespace dunefront {

void routeLifecycleToController(cocos2d::GLView* view, dfplatform::AppController* controller) {
  if (!view || !controller) return;
  // Captures the bare pointer, so the controller must outlive the hook's last call.
  view->setLifecycleHook([controller](cocos2d::InputEvent::Kind kind) {
    if (kind == cocos2d::InputEvent::Kind::ENTER_BACKGROUND) controller->didEnterBackground();
    if (kind == cocos2d::InputEvent::Kind::ENTER_FOREGROUND) controller->willEnterForeground();
  });
}

}  // namespace dunefront
