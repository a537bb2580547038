#pragma once

#include <functional>

namespace cocos2d {

// The game's application delegate derives from this. There is one instance; the engine never
// creates it: the program gets it from create_application_instance(), which the game defines.
//
// The program's start, in this order:
//   Application* app = create_application_instance();
//   app->initGLContextAttrs();               // the game calls GLView::setGLContextAttrs here
//   create a view from GLView::getGLContextAttrs(); Director::getInstance()->setOpenGLView(view);
//   app->run();
// run(): the start-up hook (the framework's one-time start-up), the test hook, the launch
// handler, and the main loop only when the launch handler returned true.
class Application {
 public:
  using Hook = std::function<void()>;
  using OrientationHook = std::function<void(int)>;
  // Runs the frames until the view closes; the default loop uses the wall clock.
  using LoopRunner = std::function<void()>;

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The live instance, null before one is constructed.
  static Application* getInstance();

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void applicationScreenSizeChanged(int /*newWidth*/, int /*newHeight*/) {}
  // Hands the orientation to the framework through its hook.
  virtual void applicationOrientationChanged(int orientation);

  int run();

  static void setStartupHook(Hook hook);
  static void setTestSuiteHook(Hook hook);
  static void setOrientationHook(OrientationHook hook);
  static void setLoopRunner(LoopRunner runner);
  // Forgets every hook (between tests).
  static void resetHooks();

  // Until the director ends or the view asks to close: one frame, then wait for the next.
  static void runDefaultLoop();
};

}  // namespace cocos2d

// Defined by the game: makes the application delegate.
cocos2d::Application* create_application_instance();
