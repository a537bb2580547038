#include <gtest/gtest.h>

#include <vector>

#include "base/Director.h"
#include "qzutil/Framework.h"

namespace {

using qzutil::Framework;

// The director calls the framework's pass once per frame before its scheduler, and not at all
// while it is paused, so queued platform answers wait until the game runs again.
TEST(DirectorHookTest, QueueRunsOnlyInUnpausedFrames) {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->setFrameworkUpdateHook(qzutil_process_framework_updates);
  int sound = 0;
  Framework::setSoundUpdateFunction([&sound] { ++sound; });
  std::vector<int> ran;

  Framework::runOnGLThread([&ran] { ran.push_back(1); });
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(ran, std::vector<int>{1});

  director->pause();
  Framework::runOnGLThread([&ran] { ran.push_back(2); });
  director->mainLoop(1.0f / 60);
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(sound, 1);

  director->resume();
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(sound, 2);

  Framework::setSoundUpdateFunction(nullptr);
  director->setFrameworkUpdateHook(nullptr);
  cocos2d::Director::destroyInstance();
}

}  // namespace
