#pragma once

#include "controller/AppController.h"

namespace cocos2d {
class Application;
}

namespace dfplatform {

// The window's root view: asks the application for its context attributes, makes the GL view
// with them, gives it to the director and runs the application.
class RootView {
 public:
  // False when the factory made no view; the application is not run then.
  static bool loadView(cocos2d::Application* application, const AppController::ViewFactory& createView);
};

}  // namespace dfplatform
