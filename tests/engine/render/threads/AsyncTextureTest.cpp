/*
 * Exercises background image loading: requests go to the texture cache, and results come back as
 * callbacks while the test advances the scheduler by hand. The cache singleton is destroyed after
 * a test, so the next one starts with an unarmed update timer, which the frame counts below depend
 * on. Callbacks write to plain local variables, which must outlive the delivery.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/Types.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace cocos2d;

namespace {

class AsyncTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    // Widths run from 4 to 9, so a width identifies the tile it came from.
    for (int i = 0; i < 6; ++i) writePng("tile" + std::to_string(i) + ".png", 4 + i, 4);
  }
  void TearDown() override {
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
  }

  void writePng(const std::string& name, int w, int h) {
    std::vector<unsigned char> px(static_cast<size_t>(w * h) * 4, 200);
    auto* image = new Image();
    image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), w, h, 8, false);
    image->saveToFile(dir.file(name), false);
    image->release();
  }

  // Advances timers by one 60 Hz step without drawing anything.
  void frame() { Director::getInstance()->getScheduler()->update(1.0f / 60.0f); }

  dftest::TempDir dir;
};

// There is no sleep in this test, so the second step has to deliver all six results even if a
// decode is still running when it begins.
TEST_F(AsyncTextureTest, CallbacksArriveInTheNextFrameInRequestOrder) {
  TextureCache* cache = TextureCache::getInstance();
  std::vector<std::string> arrived;
  std::vector<int> widths;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "tile" + std::to_string(i) + ".png";
    // The name is captured by value because the loop's string is gone when the callback runs. -1
    // marks a failed load.
    cache->addImageAsync(name, [&arrived, &widths, name](Texture2D* t) {
      arrived.push_back(name);
      widths.push_back(t ? t->getPixelsWide() : -1);
    });
  }
  EXPECT_TRUE(arrived.empty());
  // The cache's update timer arms in the first step and runs from the second.
  frame();
  EXPECT_TRUE(arrived.empty());
  frame();
  ASSERT_EQ(arrived.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(arrived[static_cast<size_t>(i)], "tile" + std::to_string(i) + ".png");
    EXPECT_EQ(widths[static_cast<size_t>(i)], 4 + i);
  }
  Texture2D* cached = cache->getTextureForKey("tile3.png");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->getReferenceCount(), 1u);

  // From then on a request is answered in the very next step, cached or not.
  arrived.clear();
  // One file is new to the cache and the other already in it. The cached one must not overtake the
  // earlier request.
  writePng("late.png", 2, 2);
  cache->addImageAsync("late.png", [&arrived](Texture2D* t) { arrived.push_back(t ? "late" : "null"); });
  cache->addImageAsync("tile0.png", [&arrived](Texture2D* t) { arrived.push_back(t ? "tile0" : "null"); });
  frame();
  EXPECT_EQ(arrived, (std::vector<std::string>{"late", "tile0"}));
}

// Unbinding drops the callback and not the load. Two steps are needed because the first one arms
// the timer.
TEST_F(AsyncTextureTest, MissingFilesAnswerNullAndUnboundCallbacksStaySilent) {
  dftest::LogCapture logs;
  TextureCache* cache = TextureCache::getInstance();
  int nulls = 0;
  int calls = 0;
  cache->addImageAsync("absent.png", [&nulls](Texture2D* t) { nulls += t == nullptr; });
  cache->addImageAsync("tile1.png", [&calls](Texture2D*) { ++calls; });
  cache->unbindImageAsync("tile1.png");
  frame();
  frame();
  EXPECT_EQ(nulls, 1);
  EXPECT_EQ(calls, 0);
  // The unbound load still fills the cache.
  EXPECT_NE(cache->getTextureForKey("tile1.png"), nullptr);
  EXPECT_TRUE(logs.contains("absent.png"));
}

// The path was resolved while it was a picture; by the time the worker reads it, something
// that is not a file stands there. The load answers null instead of throwing in the thread.
TEST_F(AsyncTextureTest, AnImageReplacedByADirectoryOrPipeAnswersNull) {
  dftest::LogCapture logs;
  for (const char* name : {"swap_dir.png", "swap_pipe.png"}) writePng(name, 4, 4);
  // Resolves both names while they are still regular files, which is the state the swap below has
  // to betray.
  ASSERT_FALSE(FileUtils::getInstance()->fullPathForFilename("swap_dir.png").empty());
  ASSERT_FALSE(FileUtils::getInstance()->fullPathForFilename("swap_pipe.png").empty());
  std::filesystem::remove(dir.file("swap_dir.png"));
  std::filesystem::create_directory(dir.file("swap_dir.png"));
  std::filesystem::remove(dir.file("swap_pipe.png"));
  // A pipe without a writer blocks a plain open for reading, so a loader that simply opened the
  // path would hang here.
  ASSERT_EQ(::mkfifo(dir.file("swap_pipe.png").c_str(), 0600), 0);

  TextureCache* cache = TextureCache::getInstance();
  int nulls = 0;
  for (const char* name : {"swap_dir.png", "swap_pipe.png"})
    cache->addImageAsync(name, [&nulls](Texture2D* t) { nulls += t == nullptr; });
  // Up to 100 rounds with 5 ms pauses give the loads at least half a second, and the loop stops
  // early once both have answered.
  for (int i = 0; i < 100 && nulls < 2; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(nulls, 2);
}

// Destroys the cache with six requests undelivered. The step afterwards would reach a timer left
// in the scheduler, and no callback may run. TearDown then calls destroyInstance() a second time,
// so that call must accept a cache that is already gone.
TEST_F(AsyncTextureTest, DestroyingTheCacheWithLoadsInFlightIsSafe) {
  TextureCache* cache = TextureCache::getInstance();
  int calls = 0;
  for (int i = 0; i < 6; ++i)
    cache->addImageAsync("tile" + std::to_string(i) + ".png", [&calls](Texture2D*) { ++calls; });
  TextureCache::destroyInstance();
  frame();
  EXPECT_EQ(calls, 0);
}

}  // namespace
