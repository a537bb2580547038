#include "controller/RootView.h"

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"

namespace dfplatform {

bool RootView::loadView(cocos2d::Application* application, const AppController::ViewFactory& createView) {
  application->initGLContextAttrs();
  if (!createView) {
    cocos2d::log("Error: no GL view for the application");
    return false;
  }
  // A factory that makes no view has said why; a second line would only mislead.
  cocos2d::GLView* view = createView(cocos2d::GLView::getGLContextAttrs());
  if (!view) return false;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  if (director->getOpenGLView() != view) director->setOpenGLView(view);
  application->run();
  return true;
}

}  // namespace dfplatform
