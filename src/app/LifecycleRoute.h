#pragma once

namespace cocos2d {
class GLView;
}
namespace dfplatform {
class AppController;
}

namespace dunefront {

// Sends the view's background and foreground notices to the controller, which pauses the
// platform before the game hears of them. Device events and replayed ones take this same path.
void routeLifecycleToController(cocos2d::GLView* view, dfplatform::AppController* controller);

}  // namespace dunefront
