/*
 * Launches the application on a headless 960 by 640 screen and checks what the launch left in
 * shared state: graphics set, font factor, content scale, search paths and design size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "ios/DeviceUtils.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "qzutil/Framework.h"

namespace {

// A 640-unit-high screen takes the high-definition route of the launch (its own process: the
// framework starts once per process).
TEST(HdLaunchTest, TallScreenGetsTheHighDefinitionSet) {
  const uint64_t mebibytes = dunefront::physicalMemoryBytes() >> 20;
  // The shift above drops the remainder, so 512.5 MiB counts as 512 and skips, while a reading
  // below 11 does not.
  if (mebibytes >= 11 && mebibytes <= 512) GTEST_SKIP() << "this machine is too small for high definition";
  cocos2d::HeadlessDriver driver(960.0f, 640.0f, 1.0f / 60.0f, false);
  qzutil::Framework::startup();
  std::unique_ptr<cocos2d::Application> app(create_application_instance());
  ASSERT_TRUE(app->applicationDidFinishLaunching());

  EXPECT_EQ(AppDelegate::graphicsSet_, 2);
  EXPECT_FLOAT_EQ(velmora::FONT_SIZE_FACTOR_NUMBER, 1.0f);
  EXPECT_FLOAT_EQ(cocos2d::Director::getInstance()->getContentScaleFactor(), 2.0f);
  const auto& paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
  // This has to stop the test, since the loop below indexes the first three paths.
  ASSERT_GE(paths.size(), 3u);
  const std::vector<std::string> endings = {"/shared/", "/shared/gfx-hd/", "/gfx-hd/"};
  for (size_t i = 0; i < endings.size(); ++i) {
    // With a path shorter than its ending, the subtraction below would wrap and substr would
    // throw.
    ASSERT_GE(paths[i].size(), endings[i].size());
    EXPECT_EQ(paths[i].substr(paths[i].size() - endings[i].size()), endings[i]) << paths[i];
  }
  EXPECT_EQ(cocos2d::Director::getInstance()->getOpenGLView()->getDesignResolutionSize(), cocos2d::Size(480, 320));
}

}  // namespace
