/*
 * Checks the order in which Application::run starts things up, and how the loop, the orientation
 * hook and the GL context attributes behave. ScriptedApp and the static hooks write into one
 * shared list of calls, which is compared with the expected order. Each test that runs or makes an
 * app first creates a HeadlessDriver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/Application.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;
using Calls = std::vector<std::string>;

class ScriptedApp : public Application {
 public:
  // The list is borrowed and must outlive the app.
  ScriptedApp(Calls* calls, bool launches) : _calls(calls), _launches(launches) {}
  bool applicationDidFinishLaunching() override {
    _calls->push_back("launch");
    // run enters the loop only when this is true.
    return _launches;
  }
  void applicationDidEnterBackground() override { _calls->push_back("background"); }
  void applicationWillEnterForeground() override { _calls->push_back("foreground"); }

 private:
  Calls* _calls;
  bool _launches;
};

TEST(Application, RunStartsTheFrameworkThenLaunchesThenLoopsOnlyWhenLaunched) {
  struct Case {
    bool launches;
    Calls expected;
  };
  const Case cases[] = {
      {true, {"startup", "test suite", "launch", "loop"}},
      {false, {"startup", "test suite", "launch"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launches);
    HeadlessDriver driver;
    Calls calls;
    ScriptedApp app(&calls, c.launches);
    Application::setStartupHook([&] { calls.push_back("startup"); });
    Application::setTestSuiteHook([&] { calls.push_back("test suite"); });
    Application::setLoopRunner([&] { calls.push_back("loop"); });
    // A refused launch skips the loop, yet run still returns 0.
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(Application::getInstance(), &app);
  }
  // Each app went out of scope at the end of its pass, and its destruction must clear the
  // instance.
  EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, OrientationGoesToTheFrameworkHook) {
  HeadlessDriver driver;
  Calls calls;
  ScriptedApp app(&calls, true);
  std::vector<int> orientations;
  // Sent before the hook is set, so the 3 must not turn up in the list; only the later 4 does.
  app.applicationOrientationChanged(3);
  Application::setOrientationHook([&](int orientation) { orientations.push_back(orientation); });
  app.applicationOrientationChanged(4);
  EXPECT_EQ(orientations, std::vector<int>{4});
}

TEST(Application, DefaultLoopRunsUntilTheViewCloses) {
  HeadlessDriver driver;
  Calls calls;
  ScriptedApp app(&calls, true);
  Director::getInstance()->setFrameworkUpdateHook([&] {
    // The hook sees the number of frames finished so far, so the first frame sees 0. Frames 0 to 5
    // run, which makes a total of 6.
    if (Director::getInstance()->getTotalFrames() == 4) driver.quit();
  });
  app.run();
  // Frame 4 queues the quit, frame 5 delivers it, and the loop stops before frame 6.
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 6u);
}

TEST(Application, ContextAttributesAreKeptForTheView) {
  // The attributes are static and would carry over into later tests, so they are saved here and
  // put back at the end. A failed EXPECT does not leave the test, so the restore still runs.
  const GLContextAttrs saved = GLView::getGLContextAttrs();
  GLView::setGLContextAttrs(GLContextAttrs{5, 6, 5, 0, 0, 0, 0});
  const GLContextAttrs attrs = GLView::getGLContextAttrs();
  EXPECT_EQ(attrs.redBits, 5);
  EXPECT_EQ(attrs.greenBits, 6);
  EXPECT_EQ(attrs.alphaBits, 0);
  EXPECT_EQ(attrs.depthBits, 0);
  GLView::setGLContextAttrs(saved);
}

}  // namespace
